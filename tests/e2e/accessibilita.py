"""Reads the running program over AT-SPI, as a screen reader does: the main menu's controls
by their own texts, then the length equivalences' counters before and after a wrong answer.
Run by e2e_accessibilita.sh with /usr/bin/python3 (pyatspi)."""
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True
from lettore import MENU, attendi, contatore, fail, nomi, premi, programma  # noqa: E402

OPZIONI = [
    "prosegue automaticamente  negli esercizi",
    "attende la pressione del bottone per proseguire",
]


def letti(app, ruolo, attesi, cosa):
    """The texts of a role on screen, read again until all of attesi are among them: a read of
    a busy program can miss controls."""
    def lettura():
        n = nomi(app, ruolo)
        return n if set(attesi) <= set(n) else None

    return attendi(lettura, lambda: "%s: %r" % (cosa, nomi(app, ruolo)))


def main():
    app = attendi(programma, "orvanta not on the accessibility bus")

    attendi(lambda: "Avvio" in nomi(app, pyatspi.ROLE_PUSH_BUTTON), "no Avvio button")
    premi(app, pyatspi.ROLE_PUSH_BUTTON, "Avvio")

    bottoni = letti(app, pyatspi.ROLE_PUSH_BUTTON, list(MENU) + ["Esci"],
                    "the menu's sixteen buttons and Esci are not read by their texts")
    if sorted(bottoni) != sorted(list(MENU) + ["Esci"]):
        fail("menu buttons read as %r" % bottoni)
    opzioni = letti(app, pyatspi.ROLE_RADIO_BUTTON, OPZIONI, "the options are not read")
    if sorted(opzioni) != sorted(OPZIONI):
        fail("options read as %r" % opzioni)

    premi(app, pyatspi.ROLE_PUSH_BUTTON, " Equivalenze con misure di lunghezza")
    attendi(lambda: contatore(app, "Esatti") == "0" and contatore(app, "Errati") == "0",
            lambda: "counters of the equivalence window not read as 0 and 0: %r, %r"
            % (contatore(app, "Esatti"), contatore(app, "Errati")))
    if any(n in MENU for n in nomi(app, pyatspi.ROLE_PUSH_BUTTON)):
        fail("the menu is still on screen")

    # "abc" reads as 0, never a length answer: a wrong move.
    subprocess.run(["xdotool", "type", "--delay", "20", "abc"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    attendi(lambda: contatore(app, "Errati") == " 1",
            lambda: "Errati not read as ' 1' after a wrong answer: %r" % contatore(app, "Errati"))
    esatti = attendi(lambda: contatore(app, "Esatti"), "Esatti not read after a wrong answer")
    if esatti != "0":
        fail("Esatti read as %r after a wrong answer" % esatti)


main()
