/*
 * Finds the first index where two line lists differ and builds a report of that index with a
 * window of lines from both sides. sammeLinjer turns a non-empty report into a QtTest failure at
 * the caller's file and line.
 */
#include "support/opptak.h"

#include <QTest>

#include <algorithm>

namespace kvtest {

namespace {

// Prints one side's window and marks the differing index with >, adding a "(no line)" entry when
// that index lies past this side's end.
void side(QStringList& ut, const char* navn, const QStringList& linjer, int fra, int til, int ulik)
{
    ut.append(QStringLiteral("%1 (%2 lines):").arg(QLatin1String(navn)).arg(linjer.size()));
    for (int i = fra; i <= til && i < linjer.size(); ++i)
        ut.append(QStringLiteral("%1 %2: %3").arg(i == ulik ? QStringLiteral(">") : QStringLiteral(" ")).arg(i).arg(linjer[i]));
    if (ulik >= linjer.size())
        ut.append(QStringLiteral("> %1: (no line)").arg(ulik));
}

} // namespace

QString linjeforskjell(const QStringList& faktisk, const QStringList& forventet, int kontekst)
{
    const int felles = static_cast<int>(std::min(faktisk.size(), forventet.size()));
    int ulik = 0;
    while (ulik < felles && faktisk[ulik] == forventet[ulik])
        ++ulik;
    if (ulik == felles && faktisk.size() == forventet.size())
        return {};
    const int fra = std::max(0, ulik - kontekst);
    const int til = ulik + kontekst;
    QStringList ut{QStringLiteral("first difference at line %1").arg(ulik)};
    side(ut, "actual", faktisk, fra, til, ulik);
    side(ut, "expected", forventet, fra, til, ulik);
    return ut.join(QLatin1Char('\n'));
}

bool sammeLinjer(const QStringList& faktisk, const QStringList& forventet, const char* faktiskUttrykk,
                 const char* forventetUttrykk, const char* fil, int linje)
{
    const QString forskjell = linjeforskjell(faktisk, forventet);
    if (forskjell.isEmpty())
        return true;
    const QString melding = QStringLiteral("Recorded lines differ: %1 vs %2, %3")
                                .arg(QLatin1String(faktiskUttrykk), QLatin1String(forventetUttrykk), forskjell);
    QTest::qFail(qPrintable(melding), fil, linje);
    return false;
}

} // namespace kvtest
