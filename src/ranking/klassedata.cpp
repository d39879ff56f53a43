/*
 * Maps a class's Ranking_KlData row to Klassedata and back. Reads take the row with the lowest
 * rowid, the play-form helpers choose a text from the read values, and the writers store the play
 * form alone or together with the tie-break flag.
 */
#include "ranking/klassedata.h"

#include "database/database.h"

namespace kv {

std::optional<Klassedata> lesKlassedata(const Database& db, int klasseNr)
{
    // ORDER BY rowid LIMIT 1 makes the choice stable when a class has several rows, so reads and
    // lagreSpilleform touch the same row.
    const auto r = db.first(QStringLiteral("SELECT * FROM Ranking_KlData WHERE KlasseNr=? ORDER BY rowid LIMIT 1"),
                            {klasseNr});
    if (!r)
        return std::nullopt;
    Klassedata k;
    k.KlasseNr = r->toInt(u"KlasseNr");
    k.TypeSpill = r->text(u"TypeSpill");
    k.KlasseType = r->text(u"KlasseType");
    k.KlasseNavn = r->text(u"KlasseNavn");
    k.SpillOpsjon = r->text(u"SpillOpsjon");
    k.TieBreak = r->yes(u"TieBreak");
    k.Lagspill = r->yes(u"Lagspill");
    k.Indispill = r->yes(u"Indispill");
    return k;
}

QString klassenavn(const Database& db, int klasseNr)
{
    const auto k = lesKlassedata(db, klasseNr);
    return k ? k->KlasseNavn : QString();
}

QString lagretSpilleform(const Klassedata& k)
{
    return k.SpillOpsjon.isEmpty() ? IndividueltSpill : k.SpillOpsjon;
}

QString vistSpilleform(const Klassedata& k)
{
    // A stored option wins over the Lagspill flag, so the flag decides only for rows never given a
    // play form.
    if (!k.SpillOpsjon.isEmpty())
        return k.SpillOpsjon;
    return k.Lagspill ? Lagspillform : IndividueltSpill;
}

void lagreSpilleform(Database& db, int klasseNr, const QString& spilleform)
{
    db.exec(QStringLiteral("UPDATE Ranking_KlData SET SpillOpsjon=? WHERE rowid=(SELECT rowid FROM Ranking_KlData "
                           "WHERE KlasseNr=? ORDER BY rowid LIMIT 1)"),
            {spilleform, klasseNr});
}

bool Lagre_Klasseopsjoner(Database& db, int klasseNr, bool tieBreak, const QString& spilleform)
{
    return db.exec(QStringLiteral("UPDATE Ranking_KlData SET TieBreak=?, SpillOpsjon=? WHERE KlasseNr=?"),
                   {tieBreak, spilleform, klasseNr})
           > 0;
}

} // namespace kv
