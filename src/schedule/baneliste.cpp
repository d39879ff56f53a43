#include "schedule/baneliste.h"

#include <QList>

namespace kv {

Baneliste lesBaneliste(const QString& bane, int maksBaner, bool kuttSiste)
{
    Baneliste ut;
    QString t = bane;
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);

    QList<qsizetype> komma;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char(','))
            komma.append(i);
    }
    if (komma.isEmpty()) {
        ut.AntallBaner = 1;
        ut.Banenavn[0] = t;
        ut.Bane = t;
        return ut;
    }

    ut.Banenavn[0] = t.left(komma[0]).trimmed();
    int k = 2;
    qsizetype ki = 0;
    for (;;) {
        if (k < maksBaner && ki + 1 < komma.size()) {
            ut.Banenavn[static_cast<size_t>(k - 1)] = t.mid(komma[ki] + 1, komma[ki + 1] - komma[ki] - 1).trimmed();
            ++ki;
            ++k;
            continue;
        }
        QString siste = t.mid(komma[ki] + 1, 10).trimmed();
        if (kuttSiste) {
            const qsizetype i = siste.indexOf(QLatin1Char(','));
            if (i >= 0)
                siste.truncate(i);
        }
        ut.Banenavn[static_cast<size_t>(k - 1)] = siste;
        ut.AntallBaner = k;
        break;
    }

    ut.Bane = ut.Banenavn[0];
    for (int c = 2; c <= ut.AntallBaner; ++c)
        ut.Bane += QLatin1Char(',') + ut.Banenavn[static_cast<size_t>(c - 1)];
    if (ut.Banenavn[static_cast<size_t>(ut.AntallBaner - 1)].isEmpty())
        ut.Bane += QLatin1Char(',');
    return ut;
}

} // namespace kv
