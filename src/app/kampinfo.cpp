/*
 * Implements the schedule engine's numbered exception, the fixed-width 30-character text and the
 * range-checked match list.
 */
#include "app/kampinfo.h"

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
    // Reached only for a value outside the three enumerators.
    return "Schedule error";
}

Tekst30& Tekst30::operator=(const QString& s)
{
    // "abc" is stored as "abc" followed by 27 blanks; a 40-character text keeps only its first 30
    // characters.
    m_text = s.left(Lengde).leftJustified(Lengde, QLatin1Char(' '));
    return *this;
}

KampInfo& KampInfoListe::operator[](int i)
{
    // Valid indexes are 0..110; for example, 111 or -1 throws error 9.
    if (i < 0 || i > Siste)
        throw ScheduleException(ScheduleError::SubscriptOutOfRange);
    return m_entries[static_cast<size_t>(i)];
}

const KampInfo& KampInfoListe::operator[](int i) const
{
    // Goes through the non-const operator so that both share the one range check.
    return const_cast<KampInfoListe&>(*this)[i];
}

void KampInfoListe::tom(bool medKampTid)
{
    // A default Tekst30 is 30 blanks.
    const Tekst30 blank;
    // Starts at 1, so entry 0 is never touched.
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

} // namespace kv
