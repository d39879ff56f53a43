#include "app/sammenligning.h"

#include "database/database.h"

namespace kv {

namespace {

// The characters QString::trimmed() takes away, as an SQL text: SQL trims
// exactly what the C++ code trims.
const QString& blanke()
{
    static const QString sql = [] {
        QStringList koder;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (QChar::isSpace(c))
                koder.append(QString::number(uint(c)));
        }
        return QStringLiteral("char(%1)").arg(koder.join(QLatin1Char(',')));
    }();
    return sql;
}

} // namespace

QString navn(const QString& tekst)
{
    return tekst.trimmed();
}

bool sammeNavn(const QString& a, const QString& b)
{
    return compareNorsk(navn(a), navn(b)) == 0;
}

QString sqlSammeNavn(QStringView kolonne)
{
    return norsk(QStringLiteral("trim(%1, %2)").arg(kolonne, blanke()))
        + QStringLiteral(" = trim(?, %1)").arg(blanke());
}

QString sport(const QString& typeSpill)
{
    return typeSpill.trimmed().toUpper();
}

bool erVolleyball(const QString& typeSpill)
{
    return sport(typeSpill) == QLatin1String("VOLLEYBALL");
}

} // namespace kv
