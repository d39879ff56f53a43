/*
 * Works on matches 1 to AntallKamper of s.Kampliste. It numbers the matches and deals them to
 * courts, either in turn or split by the count in Kamper1, which is read through strengtTall. It
 * also swaps home and away for a return setup.
 */
#include "schedule/kampliste.h"

#include "app/schedulestate.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace kv {

double strengtTall(QStringView text)
{
    // Accepts " 3,5 ", "5." and ".5", and rejects "", "1e3" and "3 5". The comma then becomes a
    // point, so " 3,5 " reads as 3.5.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = text.trimmed().toString();
    if (!number.match(t).hasMatch())
        throw ScheduleException(ScheduleError::TypeMismatch);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

void Fordel_Baner(ScheduleState& s)
{
    const int kamper = s.AntallKamper;
    if (s.Innstillinger.ToPuljerDelt) {
        // The court-1 share is read after match 1 is numbered, so a field that
        // is not a number stops here with only that number written.
        std::optional<double> forstePulje;
        for (int i = 1; i <= kamper; ++i) {
            KampInfo& k = s.Kampliste[i];
            k.KampNr = i;
            if (!forstePulje)
                forstePulje = strengtTall(s.Innstillinger.Kamper1);
            // With Kamper1 "3" and 5 matches, matches 1 to 3 go to court 1 and 4 to 5 to court 2.
            // A value of 2.5 puts only matches 1 and 2 on court 1.
            k.BaneNr = *forstePulje >= i ? 1 : 2;
        }
        return;
    }
    const int baner = s.AntallBaner;
    // A court count outside 1 to 6 leaves the list untouched, KampNr included.
    if (baner < 1 || baner > 6)
        return;
    for (int i = 1; i <= kamper; ++i) {
        KampInfo& k = s.Kampliste[i];
        k.KampNr = i;
        // Courts rotate in turn: with 3 courts, match 4 goes to court 1 and match 5 to court 2.
        k.BaneNr = (i - 1) % baner + 1;
    }
}

void Bytt_Hjemme_Borte(ScheduleState& s)
{
    for (int i = 1; i <= s.AntallKamper; ++i) {
        KampInfo& k = s.Kampliste[i];
        std::swap(k.HLag, k.BLag);
    }
}

} // namespace kv
