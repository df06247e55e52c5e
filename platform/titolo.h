#pragma once

class QWidget;

// Qt writes the program's name into an empty window title; this writes a blank title, one
// space, as the name that the window manager reads, where there is one (X11): the window's own
// title stays empty. Elsewhere it does nothing.
void MostraTitoloVuoto(QWidget* finestra);
