#pragma once

class QWidget;

// Qt writes the program's name into an empty window title; this writes the empty title that
// the window manager reads, where there is one (X11). Elsewhere it does nothing.
void MostraTitoloVuoto(QWidget* finestra);
