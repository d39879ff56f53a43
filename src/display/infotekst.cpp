/*
 * Reads and writes the three information texts of the first Versjon row by rowid, and picks the
 * text a display tick shows, going round 1, 2, 3 and back to 1.
 */
#include "display/infotekst.h"

#include "database/database.h"

namespace kv {

namespace {

const char* const Memofelt[] = {"Memo1", "Memo2", "Memo3"};

} // namespace

Infotekster lesInfotekster(const Database& db)
{
    // one() throws NoCurrentRecord when Versjon is empty. This reads the same row that
    // lagreInfotekst updates.
    const Row r = db.one(QStringLiteral("SELECT Memo1, Memo2, Memo3 FROM Versjon ORDER BY rowid"));
    Infotekster t;
    for (int i = 0; i < 3; ++i) {
        const QString felt = QLatin1String(Memofelt[i]);
        // A Null column stays without a value, which infotekstVedTikk treats differently from an
        // empty text.
        if (!r.isNull(felt))
            t[std::size_t(i)] = r.text(felt);
    }
    return t;
}

void lagreInfotekst(Database& db, int n, const QString& tekst)
{
    static const char* const sql[] = {
        "UPDATE Versjon SET Memo1=? WHERE rowid=(SELECT min(rowid) FROM Versjon)",
        "UPDATE Versjon SET Memo2=? WHERE rowid=(SELECT min(rowid) FROM Versjon)",
        "UPDATE Versjon SET Memo3=? WHERE rowid=(SELECT min(rowid) FROM Versjon)",
    };
    // Any other n writes nothing.
    if (n >= 1 && n <= 3)
        db.exec(QString::fromLatin1(sql[n - 1]), {tekst});
}

bool harInnhold(const std::optional<QString>& tekst)
{
    return tekst && !tekst->trimmed().isEmpty();
}

int nesteTekstNr(int tekstNr)
{
    const int n = tekstNr + 1;
    // Example: 3 gives 4, which wraps to 1.
    return n == 4 ? 1 : n;
}

std::optional<QString> infotekstVedTikk(int n, const Infotekster& tekster)
{
    if (n < 1 || n > 3)
        return QString();
    if (!tekster[std::size_t(n - 1)])
        return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        // Example: with n 3 the candidates are texts 3, 1 and 2 in that order.
        const auto& t = tekster[std::size_t((n - 1 + i) % 3)];
        if (harInnhold(t))
            return *t;
    }
    return std::nullopt;
}

} // namespace kv
