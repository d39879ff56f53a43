#include "schedule/kampliste.h"

#include "schedule/schedulestate.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace kv {

ScheduleException::ScheduleException(ScheduleError error) : m_error(error) {}

const char* ScheduleException::what() const noexcept
{
    switch (m_error) {
    case ScheduleError::SubscriptOutOfRange:
        return "Subscript out of range";
    case ScheduleError::TypeMismatch:
        return "Type mismatch";
    case ScheduleError::InvalidUseOfNull:
        return "Invalid use of Null";
    }
    return "Schedule error";
}

Tekst30& Tekst30::operator=(const QString& s)
{
    m_text = s.left(Lengde).leftJustified(Lengde, QLatin1Char(' '));
    return *this;
}

KampInfo& KampInfoListe::operator[](int i)
{
    if (i < 0 || i > Siste)
        throw ScheduleException(ScheduleError::SubscriptOutOfRange);
    return m_entries[static_cast<size_t>(i)];
}

const KampInfo& KampInfoListe::operator[](int i) const
{
    return const_cast<KampInfoListe&>(*this)[i];
}

void KampInfoListe::tom(bool medKampTid)
{
    const Tekst30 blank;
    for (int i = 1; i <= Siste; ++i) {
        KampInfo& k = m_entries[static_cast<size_t>(i)];
        k.KampNr = 0;
        k.HLag = blank;
        k.BLag = blank;
        k.Dag = 0;
        k.BaneNrManuell = 0;
        k.Ekstra.clear();
        k.EkstraNr = 0;
        if (medKampTid)
            k.KampTid.clear();
    }
}

double strengtTall(QStringView text)
{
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
            k.BaneNr = *forstePulje >= i ? 1 : 2;
        }
        return;
    }
    const int baner = s.AntallBaner;
    if (baner < 1 || baner > 6)
        return;
    for (int i = 1; i <= kamper; ++i) {
        KampInfo& k = s.Kampliste[i];
        k.KampNr = i;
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
