#!/usr/bin/python3
"""Reads and presses the program's controls through AT-SPI, for the end-to-end tests.

Every reading waits and tries again for up to WAIT_SECONDS (30 by default) before it gives up,
since the program and the accessibility bus answer asynchronously, the more slowly on a busy
machine.

  atspi.py domanda                 the question on the equivalence window ("km 3,5 = m")
  atspi.py risposta                the answer to it, as a learner types it ("3500")
  atspi.py centro NAME [X Y W H]   the middle of the first showing control called NAME: "X Y";
                                   with a rectangle of the screen, the first whose middle is in it
  atspi.py etichetta TEXT          succeeds once a showing label reads TEXT
  atspi.py chiede                  succeeds once the answer box is empty, enabled and focused
                                   and "avanti" is showing but disabled
  atspi.py testo TITLE             the text of the first text box of the window TITLE
  atspi.py chiave QUESTION         the answer to a length question as the answer key writes it
  atspi.py misure N                the measures ("km 3,5") of the window that shows N of them,
                                   one per line
"""
import os
import re
import sys
import time
from decimal import Decimal

import pyatspi

QUESTION = re.compile(r"^(\S+) ([\d.,]+) = (\S+)$")
MEASURE = re.compile(r"^\S+ [\d.,]+ *$")
FACTORS = {
    "km": 3, "hm": 2, "dam": 1, "m": 0, "dm": -1, "cm": -2, "mm": -3,
}


def nodes():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "orvanta":
            continue
        stack = [app]
        while stack:
            a = stack.pop()
            if a is None:
                continue
            yield a
            stack.extend(a.getChildAtIndex(j) for j in range(a.childCount - 1, -1, -1))


def showing(a):
    return a.getState().contains(pyatspi.STATE_SHOWING)


def retry(find):
    end = time.monotonic() + float(os.environ.get("WAIT_SECONDS", "30"))
    while True:
        try:
            found = find()
        except Exception:
            found = None
        if found is not None:
            return found
        if time.monotonic() > end:
            return None
        time.sleep(0.1)


def question():
    for a in nodes():
        if a.getRoleName() == "label" and showing(a) and QUESTION.match(a.name):
            return a.name
    return None


def answer(text):
    source, number, target = QUESTION.match(text).groups()
    value = Decimal(number.replace(".", "").replace(",", "."))
    value = value.scaleb(FACTORS[source] - FACTORS[target])
    typed = format(value.normalize(), "f")
    return typed.replace(".", ",")


def key(text):
    source, number, target = QUESTION.match(text).groups()
    value = Decimal(number.replace(".", "").replace(",", ".")).scaleb(FACTORS[source] - FACTORS[target])
    whole, _, decimals = format(value.normalize(), "f").partition(".")
    grouped = format(int(whole), ",").replace(",", ".")
    return grouped + ("," + decimals if decimals else "")


def centre(name, area=None):
    for a in nodes():
        if a.name == name and showing(a):
            e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = e.x + e.width // 2, e.y + e.height // 2
            if e.width > 0 and (area is None or inside(x, y, area)):
                return f"{x} {y}"
    return None


def inside(x, y, area):
    left, top, width, height = area
    return left <= x < left + width and top <= y < top + height


def label(text):
    for a in nodes():
        if a.getRoleName() == "label" and showing(a) and a.name == text:
            return True
    return None


def asking():
    box = avanti = None
    for a in nodes():
        if not showing(a):
            continue
        if a.getRoleName() == "text" and a.parent.parent.getRoleName() == "frame" and box is None:
            box = a
        if a.getRoleName() == "push button" and a.name == "avanti":
            avanti = a
    if box is None or avanti is None:
        return None
    st, sa = box.getState(), avanti.getState()
    ok = (st.contains(pyatspi.STATE_ENABLED) and st.contains(pyatspi.STATE_FOCUSED)
          and box.queryText().characterCount == 0 and not sa.contains(pyatspi.STATE_ENABLED))
    return True if ok else None


def text_of(title):
    for a in nodes():
        if a.getRoleName() == "frame" and a.name == title and showing(a):
            for b in nodes():
                if b.getRoleName() == "text" and showing(b):
                    w = b
                    while w is not None and w.getRoleName() != "frame":
                        w = w.parent
                    if w == a:
                        t = b.queryText()
                        return t.getText(0, t.characterCount)
    return None


def frame_of(a):
    while a is not None and a.getRoleName() != "frame":
        a = a.parent
    return a


def measures(count):
    by_frame = {}
    for a in nodes():
        if a.getRoleName() == "label" and showing(a) and MEASURE.match(a.name):
            f = frame_of(a)
            by_frame.setdefault(f.getIndexInParent() if f is not None else -1, []).append(a.name)
    for found in by_frame.values():
        if len(found) == count:
            return "\n".join(found)
    return None


def main(argv):
    command = argv[1]
    if command == "domanda":
        found = retry(question)
    elif command == "risposta":
        q = retry(question)
        found = answer(q) if q else None
    elif command == "centro":
        area = [int(n) for n in argv[3:7]] if len(argv) >= 7 else None
        found = retry(lambda: centre(argv[2], area))
    elif command == "etichetta":
        found = retry(lambda: label(argv[2]))
    elif command == "chiede":
        found = retry(asking)
    elif command == "chiave":
        found = key(argv[2])
    elif command == "misure":
        found = retry(lambda: measures(int(argv[2])))
    elif command == "testo":
        found = retry(lambda: text_of(argv[2]))
    else:
        sys.exit(f"unknown command {command}")
    if found is None:
        sys.exit(1)
    if found is not True:
        print(found)


if __name__ == "__main__":
    main(sys.argv)
