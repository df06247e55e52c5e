"""Every road of the menu, taken as a person would: xdotool moves the mouse, clicks, drags and
types; AT-SPI only reads (texts, and where the controls stand on the screen). From the start
screen to the menu, then each exercise opened from its menu button: one wrong and one right
move, "Azzera conteggio", one more wrong move, "Esci" answered No and then "Sì", and the next
window opens with both counters at 0. Last, the menu's "Esci" answered "Sì" ends the program.
Where a printing window is part of the road, it is opened and printed once. A picture of every
window is kept in the folder given.

    /usr/bin/python3 percorsi.py PICTURES_FOLDER SCRATCH_FOLDER

Run by e2e_percorsi.sh."""
import decimal
import os
import re
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True
from lettore import MENU, attendi, contatore, estensioni, fail, letto, programma, visibili  # noqa: E402

FOTO, TMP = sys.argv[1], sys.argv[2]
STAMPE = os.path.join(TMP, "stampe")
GIUSTA, SBAGLIATA = "giusta", "sbagliata"


# What a person does: every move, click, drag and key goes through the X server.

def xdotool(*argomenti):
    subprocess.run(["xdotool", *map(str, argomenti)], check=True)


def centro(acc):
    x, y, w, h = estensioni(acc)
    return x + w // 2, y + h // 2


def clic(acc):
    xdotool("mousemove", *centro(acc), "click", "1")


def trascina(sorgente, bersaglio):
    sx, sy = centro(sorgente)
    bx, by = centro(bersaglio)
    xdotool("mousemove", sx, sy, "mousedown", "1", "mousemove", sx, sy - 30,
            "mousemove", bx, by, "mouseup", "1")


def scrivi(testo):
    """Replaces the text of the box that has the focus, then Enter."""
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", testo)
    xdotool("key", "Return")


# Pictures of the screen.

def foto(percorso, acc):
    x, y, w, h = estensioni(acc)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                    "+repage", percorso], check=True)


# The program's windows, read afresh.

def mostrato(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def finestre(app, ruolo=pyatspi.ROLE_FRAME):
    app.clearCache()
    return [f for f in app if f is not None and f.getRole() == ruolo and mostrato(f)]


def bottoni(radice):
    return visibili(radice, pyatspi.ROLE_PUSH_BUTTON)


def solo(trovati):
    """The one thing found, or None: none, or more than one."""
    return trovati[0] if len(trovati) == 1 else None


def bottone(radice, nome):
    """The button of this caption in one read, or None; for the waits."""
    return solo([b for b in bottoni(radice) if b.name == nome])


def attendi_bottone(radice, nome, dove):
    """The button of this caption in the window dove names, read again until found: a read of
    a busy program can miss controls."""
    return attendi(lambda: bottone(radice, nome), lambda: "no button %r in %s: buttons read %r"
                   % (nome, dove, [b.name for b in bottoni(radice)]))


def abilitato(acc, dove):
    return letto(lambda: acc.getState().contains(pyatspi.STATE_ENABLED), "%s: avanti's state not read" % dove)


def etichette(radice):
    return visibili(radice, pyatspi.ROLE_LABEL)


def menu_principale(app):
    return solo([f for f in finestre(app) if set(MENU) <= {b.name for b in bottoni(f)}])


def finestre_esercizio(app):
    return [f for f in finestre(app) if "Esatti" in [e.name for e in etichette(f)]]


def voce(finestra, testo):
    """A menu bar item by its caption, without the blanks that widen it, in one read, or None."""
    return solo([v for v in visibili(finestra, pyatspi.ROLE_MENU_ITEM) if v.name.rstrip() == testo])


def voce_menu(finestra, testo, dove):
    """The menu bar item in the window dove names, read again until found."""
    return attendi(lambda: voce(finestra, testo), lambda: "no menu item %r in %s: items read %r"
                   % (testo, dove, [v.name for v in visibili(finestra, pyatspi.ROLE_MENU_ITEM)]))


def rispondi(app, domanda, risposta, foto_come=None, chiude=True):
    """Waits for the Yes/No box that asks domanda, and presses risposta ("Sì" or "No"); unless
    the answer ends the program, the box must go."""
    def scatola():
        for b in finestre(app, pyatspi.ROLE_ALERT):
            testi = [e.name for e in etichette(b)]
            tasti = {n: bottone(b, n) for n in ("Sì", "No")}
            if b.name == "Orvanta" and domanda in testi and all(tasti.values()):
                return b, tasti
        return None

    b, tasti = attendi(scatola, "no box asking %r with Sì and No" % domanda)
    if foto_come:
        foto(os.path.join(FOTO, foto_come + ".png"), b)
    clic(tasti[risposta])
    if chiude:
        attendi(lambda: not finestre(app, pyatspi.ROLE_ALERT), "the box %r stays after %r" % (domanda, risposta))


def piu_uno(testo):
    return " %d" % (int(testo) + 1)


class Esercizio:
    """One exercise window on screen, and what the learner expects of it."""

    def __init__(self, app, nome, finestra):
        self.app, self.nome, self.f = app, nome, finestra

        def facce():
            return [b for b in bottoni(finestra) if b.name == ""]

        faccia = attendi(lambda: solo(facce()),
                         lambda: "%s: %d faces shown on opening" % (nome, len(facce())))
        # The two faces stand at one place; the sad one shows on opening.
        self.zona_volto = estensioni(faccia)
        self.triste = faccia.getIndexInParent()

    def esatti(self):
        return contatore(self.f, "Esatti")

    def errati(self):
        return contatore(self.f, "Errati")

    def contatori(self):
        return self.esatti(), self.errati()

    def attendi_letti(self, quando):
        """Both counters, once one read has both: a short read gives None."""
        def letti():
            c = self.contatori()
            return None if None in c else c

        return attendi(letti, lambda: "%s %s: counters read as %r" % (self.nome, quando, self.contatori()))

    def attendi_contatori(self, esatti, errati, quando):
        attendi(lambda: self.contatori() == (esatti, errati),
                lambda: "%s %s: counters read as %r, not %r" % (self.nome, quando, self.contatori(), (esatti, errati)))

    def avanti(self):
        """In wait mode "avanti" is always there, enabled or not."""
        return attendi_bottone(self.f, "avanti", self.nome)

    def avanti_abilitato(self):
        return abilitato(self.avanti(), self.nome)

    def volto(self, quando):
        """Which face is on screen, where exactly one must stand, once a read finds one."""
        def lettura():
            qui = solo([b for b in bottoni(self.f) if b.name == "" and estensioni(b) == self.zona_volto])
            return [qui.getIndexInParent()] if qui else None

        return attendi(lettura, "%s %s: no face read" % (self.nome, quando))[0]

    def attendi_volto(self, felice, quando):
        attendi(lambda: (self.volto(quando) != self.triste) == felice,
                "%s %s: no %s face" % (self.nome, quando, "happy" if felice else "sad"))

    def giudica(self, mossa, bersaglio=None):
        """Makes one move and waits for its verdict: a wrong move raises "Errati" only; a right
        one shows the happy face and raises "Esatti" when it finishes the item, or changes the
        text of the control it was dropped on. In wait mode a finished item is followed by
        "avanti"."""
        testo = (lambda: bersaglio.name) if bersaglio is not None else (lambda: None)
        esatti, errati = self.attendi_letti("before a move")
        prima = letto(testo, "%s: the text of the target not read" % self.nome)
        self.finito = False
        mossa()

        def esito():
            # A counter missed by a read is no change.
            ora_esatti, ora_errati = self.contatori()
            if ora_errati is not None and ora_errati != errati:
                return SBAGLIATA
            if (ora_esatti is not None and ora_esatti != esatti) or testo() != prima:
                return GIUSTA
            return None

        verdetto = attendi(esito, "%s: the move changed nothing" % self.nome)
        if verdetto == SBAGLIATA:
            self.attendi_contatori(esatti, piu_uno(errati), "after a wrong move")
            if testo() != prima:
                fail("%s: a wrong drop changed %r to %r" % (self.nome, prima, testo()))
            self.attendi_volto(False, "after a wrong move")
            return verdetto
        self.attendi_volto(True, "after a right move")
        avanti = self.avanti()
        self.finito = finito = abilitato(avanti, self.nome)
        self.attendi_contatori(piu_uno(esatti) if finito else esatti, errati, "after a right move")
        if finito:
            clic(avanti)
            attendi(lambda: not self.avanti_abilitato(), "%s: avanti stays enabled" % self.nome)
        return verdetto


# The families: how one move is made, and how to look for a right or a wrong one.

class Equivalenze:
    """The question "km 3,5 = m" is read, and its answer computed and typed with a decimal
    comma; the wrong answer is the right one plus one."""
    DOMANDA = re.compile(r"^(\S+) ([0-9.,]+) = (\S+)$")

    def __init__(self, simboli, passo):
        self.simboli, self.passo = simboli, passo

    def risposta(self, w):
        def domanda():
            for e in etichette(w.f):
                m = self.DOMANDA.match(e.name)
                if m:
                    return m.groups()
            return None

        da, numero, a = attendi(domanda, "%s: no question read" % w.nome)
        dato = decimal.Decimal(numero.replace(".", "").replace(",", "."))
        esponente = self.simboli.index(a) - self.simboli.index(da)
        return dato * decimal.Decimal(self.passo) ** esponente

    def cerca(self, w, voluta):
        r = self.risposta(w) + (0 if voluta == GIUSTA else 1)
        testo = format(r.normalize(), "f").replace(".", ",")
        if w.giudica(lambda: scrivi(testo)) != voluta:
            fail("%s: %r typed was not judged %s" % (w.nome, testo, voluta))


class Trascinamento:
    """The first tile left (a digit, or a unit symbol) is dragged onto the columns of the abacus,
    the row of like labels, from the left until one takes it; dropped again on the column that
    took the last one, it is wrong."""

    def __init__(self, n):
        self.n = n  # the columns of the abacus

    def tessere(self, w):
        t = [b for b in bottoni(w.f) if b.name not in ("", "avanti")]
        return sorted(t, key=lambda b: estensioni(b)[0])

    def colonne(self, w):
        """The columns from the left, once one read has all of them: a short one would shift
        the places."""
        def riga():
            gruppi = {}
            for e in etichette(w.f):
                x, y, larghezza, altezza = estensioni(e)
                gruppi.setdefault((y, larghezza, altezza), []).append((x, e))
            r = max(gruppi.values(), key=len, default=[])
            return [e for _, e in sorted(r, key=lambda p: p[0])] if len(r) == self.n else None

        return attendi(riga, "%s: no row of %d columns read" % (w.nome, self.n))

    def cerca(self, w, voluta):
        j = 0
        for _ in range(3 * self.n):
            tessere = attendi(lambda: self.tessere(w), "%s: no tile to drag" % w.nome)
            colonna = self.colonne(w)[j]
            verdetto = w.giudica(lambda: trascina(tessere[0], colonna), colonna)
            if verdetto == voluta:
                return
            # Looking for a wrong drop, the column that just took a tile is the place to try,
            # unless that finished the item.
            if voluta == GIUSTA or w.finito:
                j = (j + 1) % self.n
        fail("%s: no %s drop found" % (w.nome, voluta))


class Simboli:
    """The unit's name is read, and the symbol buttons, one per unit from the largest, are
    pressed from the left until one is judged as wanted; the right one must be the button of
    the name's unit."""

    def __init__(self, nomi):
        self.nomi = nomi

    def cerca(self, w, voluta):
        def tutti():
            # The symbol buttons from the left, once one read has all: a short one would shift
            # the places.
            s = sorted((b for b in bottoni(w.f) if b.name not in ("", "avanti")),
                       key=lambda b: estensioni(b)[0])
            return s if len(s) == len(self.nomi) else None

        for _ in range(3):
            nome = attendi(lambda: [e.name for e in etichette(w.f) if e.name in self.nomi],
                           "%s: no unit name read" % w.nome)[0]
            simboli = attendi(tutti, "%s: not all %d symbol buttons read" % (w.nome, len(self.nomi)))
            for i, b in enumerate(simboli):
                verdetto = w.giudica(lambda: clic(b))
                if verdetto == GIUSTA and i != self.nomi.index(nome):
                    fail("%s: %r taken as the symbol of %r" % (w.nome, b.name, nome))
                if verdetto == voluta:
                    return
                if w.finito:
                    break
        fail("%s: no %s press found" % (w.nome, voluta))


class Stampa:
    """The printing window that "Stampa scheda" opens over the exercise window: shown, printed
    once and closed, back to the exercise window. Each print is written to the jobs list
    (STAMPE) with a text that the printed job must hold, for the caller to check on the queue.
    stampa(f) is the window's print control in one read, or None; esci(f) waits for its Esci."""

    def __init__(self, nome, stampa, esci, testo=""):
        self.nome, self.stampa, self.esci, self.testo = nome, stampa, esci, testo

    @staticmethod
    def finestra(app):
        return [f for f in finestre(app) if "Esatti" not in [e.name for e in etichette(f)]]

    def percorri(self, app, w):
        def aperta():
            # Told by its print control: a short read of the exercise window lacks "Esatti" too.
            for f in self.finestra(app):
                c = self.stampa(f)
                if c:
                    return f, c
            return None

        clic(voce_menu(w.f, "Stampa scheda", w.nome))
        f, stampa = attendi(aperta, "%s: no %s with its print control read after Stampa scheda"
                            % (w.nome, self.nome))
        foto(os.path.join(FOTO, self.nome + ".png"), f)
        clic(stampa)
        with open(STAMPE, "a", encoding="utf-8") as lavori:
            lavori.write(self.testo + "\n")
        clic(self.esci(f))
        attendi(lambda: not self.finestra(app) and mostrato(w.f),
                "%s: Esci of %s did not lead back to the exercise window" % (w.nome, self.nome))


# The equivalence worksheet and the abacus sheets, by the window's kind of measure.
def scheda_equivalenze(misura):
    return Stampa("formStampa", lambda f: bottone(f, "Stampa scheda"),
                  lambda f: attendi_bottone(f, "Esci", "formStampa"),
                  "Esegui le equivalenze: misure di %s." % misura)


def foglio_abaco(nome):
    return Stampa(nome, lambda f: voce(f, "Stampa"), lambda f: voce_menu(f, "Esci", nome))


LUNGHEZZA = ["km", "hm", "dam", "m", "dm", "cm", "mm"]
CAPACITA = ["kl", "hl", "dal", "l", "dl", "cl", "ml"]
PESO = ["t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"]
SUPERFICIE = ["kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"]
NOMI_LUNGHEZZA = ["chilometro", "ettometro", "decametro", "metro", "decimetro", "centimetro", "millimetro"]
NOMI_CAPACITA = ["ettolitro", "decalitro", "litro", "decilitro", "centilitro", "millilitro"]
NOMI_PESO = ["tonnellata", "quintale", "miriagrammo", "chilogrammo", "ettogrammo", "decagrammo",
             "grammo", "decigrammo", "centigrammo", "milligrammo"]
NOMI_SUPERFICIE = [n + " quadrato" for n in NOMI_LUNGHEZZA]

# The roads taken, in this order: (the window, its family[, its printing window]).
PERCORSO = [
    ("FormeqL", Equivalenze(LUNGHEZZA, 10), scheda_equivalenze("lunghezza")),
    ("FormeqC", Equivalenze(CAPACITA, 10)),
    ("Formeqp", Equivalenze(PESO, 10)),
    ("FormeqS", Equivalenze(SUPERFICIE, 100)),
    ("FormInsL", Trascinamento(7), foglio_abaco("formStampa3")),
    ("FormInsC", Trascinamento(7)),
    ("FormInsP", Trascinamento(10)),
    ("FormInsS", Trascinamento(7)),
    ("FormOrdl", Trascinamento(7)),
    ("FormOrdc", Trascinamento(6)),
    ("FormOrdp", Trascinamento(10)),
    ("FormOrds", Trascinamento(7)),
    ("FormSimL", Simboli(NOMI_LUNGHEZZA)),
    ("FormSimC", Simboli(NOMI_CAPACITA)),
    ("FormSimP", Simboli(NOMI_PESO)),
    ("FormSimS", Simboli(NOMI_SUPERFICIE)),
]


def apri(app, nome):
    """Presses the menu button of the window, which must replace the menu."""
    didascalia = [d for d, n in MENU.items() if n == nome][0]
    menu = attendi(lambda: menu_principale(app), "no main menu before %s" % nome)
    clic(attendi_bottone(menu, didascalia, "FormMenu"))
    attendi(lambda: finestre_esercizio(app), "%s not shown from the menu" % nome)
    attendi(lambda: menu_principale(app) is None, "the menu stays after opening %s" % nome)
    # A short read has fewer windows, never more.
    f = attendi(lambda: finestre_esercizio(app), "%s went from the screen" % nome)
    if len(f) != 1:
        fail("%d exercise windows open with %s" % (len(f), nome))
    return Esercizio(app, nome, f[0])


def esercizio(app, nome, famiglia, stampa, primo):
    w = apri(app, nome)
    w.attendi_contatori("0", "0", "on opening")
    if w.avanti_abilitato():
        fail("%s: avanti enabled on opening" % nome)

    famiglia.cerca(w, SBAGLIATA)
    famiglia.cerca(w, GIUSTA)
    foto(os.path.join(FOTO, nome + ".png"), w.f)
    if stampa:
        stampa.percorri(app, w)

    volto = w.volto("before Azzera conteggio")
    clic(voce_menu(w.f, "Azzera conteggio", nome))
    w.attendi_contatori("0", "0", "after Azzera conteggio")
    if w.volto("after Azzera conteggio") != volto:
        fail("%s: Azzera conteggio changed the face" % nome)

    # Counters that are not 0 when leaving: the menu's return must clear them.
    famiglia.cerca(w, SBAGLIATA)
    contatori = w.attendi_letti("before Esci")
    clic(voce_menu(w.f, "Esci", nome))
    rispondi(app, "Vuoi tornare al menù?", "No", "MsgBox_torna" if primo else None)
    attendi(lambda: mostrato(w.f) and w.contatori() == contatori and menu_principale(app) is None,
            "%s: Esci answered No did not leave the window as it was" % nome)
    clic(voce_menu(w.f, "Esci", nome))
    rispondi(app, "Vuoi tornare al menù?", "Sì")
    attendi(lambda: menu_principale(app) and not finestre_esercizio(app),
            "%s: Esci answered Sì did not lead back to the menu alone" % nome)


def main():
    app = attendi(programma, "orvanta not on the accessibility bus")
    avvio = attendi(lambda: [f for f in finestre(app) if bottone(f, "Avvio")], "no start screen")[0]
    foto(os.path.join(FOTO, "FormAvvio.png"), avvio)
    clic(attendi_bottone(avvio, "Avvio", "FormAvvio"))
    menu = attendi(lambda: menu_principale(app), "no menu after Avvio")
    attendi(lambda: not mostrato(avvio) or not [f for f in finestre(app) if bottone(f, "Avvio")],
            "the start screen stays after Avvio")
    foto(os.path.join(FOTO, "FormMenu.png"), menu)

    open(STAMPE, "w").close()
    for i, (nome, famiglia, *stampa) in enumerate(PERCORSO):
        esercizio(app, nome, famiglia, stampa[0] if stampa else None, i == 0)

    menu = attendi(lambda: menu_principale(app), "no menu at the end")
    clic(attendi_bottone(menu, "Esci", "FormMenu"))
    rispondi(app, "Vuoi uscire dal programma?", "No", "MsgBox_esci")
    menu = attendi(lambda: menu_principale(app), "the menu went after Esci answered No")
    clic(attendi_bottone(menu, "Esci", "FormMenu"))
    rispondi(app, "Vuoi uscire dal programma?", "Sì", chiude=False)


main()
