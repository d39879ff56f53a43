#pragma once

// The two number conventions of the program's texts.

#include <QDate>
#include <QString>

namespace kv {

// A number put into a text: a blank before a non-negative number (" 5", "-5").
QString Str(qint64 n);
// A typed number: blanks skipped, read from the start up to the first character
// that cannot continue it; a text that does not begin with a number reads 0.
double Val(QStringView text);
// Val() for whole numbers, cut towards zero and held within qint64.
qint64 ValInt(QStringView text);

// Dates as the program writes them: "12. desember 2026" and "12-12-2026"; an
// invalid date gives the empty text.
QString langDato(const QDate& d);
QString kortDato(const QDate& d);

} // namespace kv
