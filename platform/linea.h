#pragma once

#include <QWidget>

// A drawn line of the design, horizontal or vertical, from (x1, y1) to (x2, y2) in twips and
// spessore pixels wide, centred on its coordinate. It takes no mouse input.
class Linea final : public QWidget {
    Q_OBJECT
public:
    Linea(int x1, int y1, int x2, int y2, int spessore, QWidget* parent);

    int Spessore() const { return spessore_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int spessore_;
};
