#pragma once

#include <QPicture>

class QWidget;

// A widget and its children as drawing commands, text kept as text and lines as lines, as the
// screen shows them, cut off where the screen cuts them off, but with no text cursor: a cursor
// blinks, so two prints of one window would differ by it. Its bounding rectangle is the
// widget's, and nothing is drawn outside it. Nothing else changes: the focus stays where it is.
QPicture DisegnoArea(QWidget* area);
