/*
 * Converts between numbers and the texts the program reads and writes, and writes dates in a long
 * Norwegian form and a short day-month-year form.
 */
#include "app/numtext.h"

#include <cmath>
#include <limits>

namespace kv {

QString Str(qint64 n)
{
    // Zero counts as non-negative and gets the blank too: Str(0) is " 0".
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

double Val(QStringView text)
{
    QString digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    // Blanks and tabs are dropped wherever they stand, so "1 2" reads 12. A sign counts only
    // before any digit or point, and a second point ends the number: " -3.5.1" collects "-3.5".
    // Only ASCII digits count.
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !seenDigit && !seenSign && !seenPoint) {
            digits += c;
            seenSign = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

qint64 ValInt(QStringView text)
{
    const double v = std::trunc(Val(text));
    // These bounds sit just under the qint64 limit of about 9.22e18, so the cast always stays in
    // range. "-3.9" truncates to -3.
    if (v >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(v);
}

QString langDato(const QDate& d)
{
    static const char* const months[] = {"januar", "februar", "mars", "april", "mai", "juni", "juli",
                                         "august", "september", "oktober", "november", "desember"};
    // No date is written as no text, as kortDato does.
    if (!d.isValid())
        return QString();
    return QStringLiteral("%1. %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[d.month() - 1]))
        .arg(d.year());
}

QString kortDato(const QDate& d)
{
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace kv
