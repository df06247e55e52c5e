#pragma once

#include <QByteArray>
#include <QtGlobal>

// A share of a slow test's data rows, so that it can run as several ctest tests at once:
// ORVANTA_PARTE=k/n keeps rows k, k + n, k + 2n... of each data function; every row when
// it is not set. Asked once for each row, in order.
class ParteDeiDati {
public:
    ParteDeiDati()
    {
        const QByteArray p = qgetenv("ORVANTA_PARTE");
        const auto barra = p.indexOf('/');
        bool okK = false, okN = false;
        if (barra > 0) {
            const int k = p.left(barra).toInt(&okK);
            const int n = p.mid(barra + 1).toInt(&okN);
            if (okK && okN && n > 0 && k >= 0 && k < n) {
                k_ = k;
                n_ = n;
                return;
            }
            qFatal("ORVANTA_PARTE must be k/n with 0 <= k < n, not %s", p.constData());
        }
    }
    bool Prendi() { return riga_++ % n_ == k_; }

private:
    int k_ = 0;
    int n_ = 1;
    int riga_ = 0;
};
