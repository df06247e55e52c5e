"""Reads the running program over AT-SPI, as a screen reader does: the main menu's controls
by their own texts, then the length equivalences' counters before and after a wrong answer.
Run by e2e_accessibilita.sh with /usr/bin/python3 (pyatspi)."""
import subprocess
import sys
import time

import pyatspi

MENU = [
    "              Ordinare l'abaco                 misure di lunghezza",
    "              Ordinare l'abaco                 misure di capacità ",
    "              Ordinare l'abaco                 misure di peso",
    "              Ordinare l'abaco                 misure di superficie",
    "    Abbinare il simbolo alla parola      misure di lunghezza",
    "    Abbinare il simbolo alla parola      misure di capacità",
    "    Abbinare il simbolo alla parola      misure di peso",
    "    Abbinare il simbolo alla parola      misure di superficie",
    "              Inserire nell'abaco                 misure di lunghezza",
    "              Inserire nell'abaco                 misure di capacità ",
    "              Inserire nell'abaco                 misure di peso",
    "              Inserire nell'abaco               misure di superficie",
    " Equivalenze con misure di lunghezza",
    " Equivalenze con misure di peso",
    " Equivalenze con misure di capacità",
    " Equivalenze con misure di superficie",
]
OPZIONI = [
    "prosegue automaticamente  negli esercizi",
    "attende la pressione del bottone per proseguire",
]


def fail(cosa):
    print("FAIL: " + cosa, file=sys.stderr)
    sys.exit(1)


def attendi(condizione, cosa, secondi=10.0):
    """Polls until condizione() gives something true, and returns it."""
    fine = time.monotonic() + secondi
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() > fine:
            fail(cosa)
        time.sleep(0.1)


def programma():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "orvanta":
            return app
    return None


def visibili(app, ruolo):
    """The controls of a role in the program's windows on screen, read afresh."""
    app.clearCache()
    trovati = []

    def scendi(acc):
        for figlio in acc:
            if figlio is None or not figlio.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if figlio.getRole() == ruolo:
                trovati.append(figlio)
            scendi(figlio)

    scendi(app)
    return trovati


def nomi(app, ruolo):
    return [c.name for c in visibili(app, ruolo)]


def premi(app, ruolo, nome):
    for c in visibili(app, ruolo):
        if c.name == nome:
            c.queryAction().doAction(0)
            return
    fail("no %r to press" % nome)


def contatore(app, didascalia):
    """The text of the counter label beside the caption "Esatti" or "Errati": the nearest
    label to the caption's right on the same row."""
    etichette = [(c, c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
                 for c in visibili(app, pyatspi.ROLE_LABEL)]
    testa = [e for c, e in etichette if c.name == didascalia]
    if len(testa) != 1:
        return None
    t = testa[0]
    accanto = [(e.x - t.x, c.name) for c, e in etichette
               if e.x > t.x + t.width // 2 and e.y < t.y + t.height and t.y < e.y + e.height]
    return min(accanto)[1] if accanto else None


def main():
    app = attendi(programma, "orvanta not on the accessibility bus")

    attendi(lambda: "Avvio" in nomi(app, pyatspi.ROLE_PUSH_BUTTON), "no Avvio button")
    premi(app, pyatspi.ROLE_PUSH_BUTTON, "Avvio")

    attendi(lambda: set(MENU) <= set(nomi(app, pyatspi.ROLE_PUSH_BUTTON)),
            "the menu's sixteen buttons are not read by their texts: %r"
            % nomi(app, pyatspi.ROLE_PUSH_BUTTON))
    bottoni = nomi(app, pyatspi.ROLE_PUSH_BUTTON)
    if sorted(bottoni) != sorted(MENU + ["Esci"]):
        fail("menu buttons read as %r" % bottoni)
    if sorted(nomi(app, pyatspi.ROLE_RADIO_BUTTON)) != sorted(OPZIONI):
        fail("options read as %r" % nomi(app, pyatspi.ROLE_RADIO_BUTTON))

    premi(app, pyatspi.ROLE_PUSH_BUTTON, " Equivalenze con misure di lunghezza")
    attendi(lambda: contatore(app, "Esatti") == "0" and contatore(app, "Errati") == "0",
            "counters of the equivalence window not read as 0 and 0: %r, %r"
            % (contatore(app, "Esatti"), contatore(app, "Errati")))
    if any(n in nomi(app, pyatspi.ROLE_PUSH_BUTTON) for n in MENU):
        fail("the menu is still on screen")

    # "abc" reads as 0, never a length answer: a wrong move.
    subprocess.run(["xdotool", "type", "--delay", "20", "abc"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    attendi(lambda: contatore(app, "Errati") == " 1",
            "Errati not read as ' 1' after a wrong answer: %r" % contatore(app, "Errati"))
    if contatore(app, "Esatti") != "0":
        fail("Esatti read as %r after a wrong answer" % contatore(app, "Esatti"))


main()
