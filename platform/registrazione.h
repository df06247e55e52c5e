#pragma once

#include <QPicture>

class QWidget;

// What a widget and its children paint, as drawing commands, with nothing outside the widget's
// rectangle. Qt cuts a child off at its parent's edge only on a device that keeps the clip it is
// given while painting (a screen, an image); a picture does not, and played back it would show
// a child wider than its parent whole, past the parent's edge.
QPicture RegistraRitagliato(QWidget* widget);
