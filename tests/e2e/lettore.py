"""Reading the running program over AT-SPI, as a screen reader does: its controls by role and
text, their places on the screen, and the counters beside "Esatti" and "Errati". Shared by the
end-to-end drivers run with /usr/bin/python3 (pyatspi)."""
import os
import sys
import time

import pyatspi

# The main menu's sixteen buttons by their captions, blanks included, with the window each opens.
MENU = {
    "              Ordinare l'abaco                 misure di lunghezza": "FormOrdl",
    "              Ordinare l'abaco                 misure di capacità ": "FormOrdc",
    "              Ordinare l'abaco                 misure di peso": "FormOrdp",
    "              Ordinare l'abaco                 misure di superficie": "FormOrds",
    "    Abbinare il simbolo alla parola      misure di lunghezza": "FormSimL",
    "    Abbinare il simbolo alla parola      misure di capacità": "FormSimC",
    "    Abbinare il simbolo alla parola      misure di peso": "FormSimP",
    "    Abbinare il simbolo alla parola      misure di superficie": "FormSimS",
    "              Inserire nell'abaco                 misure di lunghezza": "FormInsL",
    "              Inserire nell'abaco                 misure di capacità ": "FormInsC",
    "              Inserire nell'abaco                 misure di peso": "FormInsP",
    "              Inserire nell'abaco               misure di superficie": "FormInsS",
    " Equivalenze con misure di lunghezza": "FormeqL",
    " Equivalenze con misure di peso": "Formeqp",
    " Equivalenze con misure di capacità": "FormeqC",
    " Equivalenze con misure di superficie": "FormeqS",
}


def fail(cosa):
    print("FAIL: " + cosa, file=sys.stderr)
    sys.exit(1)


def attendi(condizione, cosa):
    """Polls until condizione() gives something true, for up to WAIT_SECONDS (30 by default:
    the program answers slowly on a busy machine), and returns it; cosa may be a callable,
    called only on failure, for a message that shows what was last read. A read that fails (a
    busy program that does not reply in time) is a read that found nothing yet."""
    fine = time.monotonic() + float(os.environ.get("WAIT_SECONDS", "30"))
    errore = None
    while True:
        try:
            valore = condizione()
        except Exception as e:  # noqa: BLE001 - any failed read is tried again
            valore, errore = None, e
        if valore:
            return valore
        if time.monotonic() > fine:
            try:
                messaggio = cosa() if callable(cosa) else cosa
            except Exception as e:  # noqa: BLE001
                messaggio = "%s (unreadable: %s)" % (cosa, e)
            fail(messaggio + ("; last read failed: %s" % errore if errore else ""))
        time.sleep(0.05)


def programma():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "orvanta":
            return app
    return None


def visibili(radice, ruolo):
    """The controls of a role on screen under radice (the program or one of its windows), read
    afresh."""
    radice.clearCache()
    trovati = []

    def scendi(acc):
        for figlio in acc:
            if figlio is None or not figlio.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if figlio.getRole() == ruolo:
                trovati.append(figlio)
            scendi(figlio)

    scendi(radice)
    return trovati


def nomi(radice, ruolo):
    return [c.name for c in visibili(radice, ruolo)]


def premi(radice, ruolo, nome):
    """Presses the control of this role and text, read again until found: a read of a busy
    program can miss controls."""
    c = attendi(lambda: next((c for c in visibili(radice, ruolo) if c.name == nome), None),
                lambda: "no %r to press among %r" % (nome, nomi(radice, ruolo)))
    c.queryAction().doAction(0)


def letto(leggi, cosa):
    """What one read of a control gives, whatever it is, read again while the busy program
    does not reply."""
    return attendi(lambda: [leggi()], cosa)[0]


def estensioni(acc):
    """The control's place on the screen: x, y, width, height."""
    e = letto(lambda: acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), "a control's place not read")
    return e.x, e.y, e.width, e.height


def contatore(radice, didascalia):
    """The text of the counter label beside the caption "Esatti" or "Errati": the nearest
    label to the caption's right on the same row. None unless the read has both captions and a
    count there: a read that misses the counter would find the next label on the row instead,
    "Errati" or, with that missed too, the other counter."""
    etichette = [(c, estensioni(c)) for c in visibili(radice, pyatspi.ROLE_LABEL)]
    teste = {n: [e for c, e in etichette if c.name == n] for n in ("Esatti", "Errati")}
    if any(len(t) != 1 for t in teste.values()):
        return None
    tx, ty, tw, th = teste[didascalia][0]
    accanto = [(x - tx, c.name) for c, (x, y, w, h) in etichette
               if x > tx + tw // 2 and y < ty + th and ty < y + h]
    testo = min(accanto)[1] if accanto else ""
    return testo if testo.strip().isdigit() else None
