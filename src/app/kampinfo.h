#pragma once

// The match list of one schedule while it is built and used: entries 1 to
// `AntallKamper` of `Kampliste` are the matches, each with both teams, its
// court, start time and day. Shared by the schedule engine, its listings and
// printouts and the referee sheets.

#include <QString>

#include <array>
#include <exception>

namespace kv {


// Run-time faults of the schedule engine that the drivers handle by number,
// beside the database's own errors (DbException, e.g. 3021 for a missing team).
enum class ScheduleError : int {
    SubscriptOutOfRange = 9, // an index outside the list
    TypeMismatch = 13,       // a field that must hold a number does not
    InvalidUseOfNull = 94,   // a team or cup row without a name
};

class ScheduleException : public std::exception {
public:
    explicit ScheduleException(ScheduleError error);
    ScheduleError error() const { return m_error; }
    int number() const { return static_cast<int>(m_error); }
    const char* what() const noexcept override;

private:
    ScheduleError m_error;
};

// A text field of fixed length 30: a value is stored left-aligned, cut to its
// first 30 characters or padded with blanks. Reading it gives all 30.
class Tekst30 {
public:
    static constexpr int Lengde = 30;
    Tekst30() : m_text(Lengde, QLatin1Char(' ')) {}
    Tekst30(const QString& s) { *this = s; } // NOLINT: stored as a fixed-length field
    Tekst30& operator=(const QString& s);

    const QString& text() const { return m_text; }
    operator const QString&() const { return m_text; } // NOLINT
    QString trimmed() const { return m_text.trimmed(); }
    bool operator==(const Tekst30& o) const { return m_text == o.m_text; }

private:
    QString m_text;
};

// One match of the list.
struct KampInfo {
    int KampNr = 0;        // equals the entry's index once the courts are dealt; 0 = no match
    int HLagNr = 0;        // running number `Nr` of the home team (tables for 10 teams and more)
    Tekst30 HLag;          // home team name
    int BLagNr = 0;
    Tekst30 BLag;          // away team name
    QString KampTid;       // start time "hhmm"; empty until timed
    int BaneNr = 0;        // court 1 to 6
    int Dag = 0;           // day 1 or 2
    int BaneNrManuell = 0; // court typed by hand in the manual setup grid
    QString Ekstra;        // spare fields, cleared with the entry
    int EkstraNr = 0;
};

// Entries 0 to 110; entry 0 never holds a match. Every access is checked, so
// nothing is ever written past the last entry.
class KampInfoListe {
public:
    static constexpr int Siste = 110;

    KampInfo& operator[](int i);
    const KampInfo& operator[](int i) const;

    // Clears entries 1 to 110 before a build: no match number, blank names,
    // day 0, the manual court and spare fields empty, and (unless told
    // otherwise) no time. Team numbers and courts keep their old values until
    // a table writes them anew.
    void tom(bool medKampTid = true);

private:
    std::array<KampInfo, Siste + 1> m_entries;
};

} // namespace kv
