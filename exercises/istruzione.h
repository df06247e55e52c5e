#pragma once

#include <QRect>

class QLabel;
class QString;
class QWidget;

// The instruction under an abacus: Label4, bold, wrapped, on the window's colour.
QLabel* CreaIstruzione(QWidget* area, const QString& testo, QRect posto);
