/*
 * Replaces the open tournament's Ranking and Ranking_KlData tables with rows from an import
 * source. Importer_Rankinglister reads both tables, asks the user, and sets the state's folder and
 * file fields. Then, in one transaction, it deletes the local rows and runs kopier once per table.
 * kopier builds one INSERT from a field map, fits each value with tilpass, and counts misfit
 * values and refused rows in a shared Telling that the final report reads.
 */
#include "ranking/rankingimport.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "database/schema.h"
#include "files/importkilde.h"

#include <QFileInfo>

#include <cmath>

namespace kv {

namespace {

const QString Tittel = QStringLiteral("Slette Rankinglister");

// Local field and the source's field it is filled from; a local field the
// source does not fill is left out (a yes/no field then reads no).
struct Felt {
    const char* lokal;
    const char* kilde;
};

// Federation files carry no Opt1, Opt2, Pulje1 or Pulje2 and add Klasse_Type, while tournament
// files copy each field under the same name.
const std::vector<Felt>& rankingfelt(Rankingkilde k)
{
    static const std::vector<Felt> annen{{"Nr", "Nr"},           {"ForNavn", "ForNavn"}, {"EtterNavn", "EtterNavn"},
                                         {"Klubb", "Klubb"},     {"Rank_Nr", "Rank_Nr"}, {"Trukket", "Trukket"},
                                         {"KlasseNr", "KlasseNr"}, {"Klasse_Navn", "Klasse_Navn"}, {"Opt1", "Opt1"},
                                         {"Opt2", "Opt2"},       {"Pulje1", "Pulje1"},   {"Pulje2", "Pulje2"}};
    static const std::vector<Felt> forbundet{
        {"Nr", "Nr"},          {"ForNavn", "Fornavn"},     {"EtterNavn", "Etternavn"},
        {"Klubb", "Klubb"},    {"Rank_Nr", "RankingNr"},   {"Trukket", "TrukketNr"},
        {"KlasseNr", "KlasseNr"}, {"Klasse_Navn", "KlasseNavn"}, {"Klasse_Type", "KlasseType"}};
    return k == Rankingkilde::AnnenTurnering ? annen : forbundet;
}

const std::vector<Felt>& klassefelt()
{
    static const std::vector<Felt> felt{{"KlasseNr", "KlasseNr"},     {"TypeSpill", "TypeSpill"},
                                        {"KlasseType", "KlasseType"}, {"KlasseNavn", "KlasseNavn"},
                                        {"SpillOpsjon", "SpillOpsjon"}, {"Lagspill", "Lagspill"},
                                        {"Indispill", "Indispill"},   {"TieBreak", "TieBreak"}};
    return felt;
}

// Reads a value as a number for the Int16 and yes/no checks. A boolean true becomes -1 and false
// becomes 0. A text counts only if it parses after trimming, so " 7 " gives 7 and "7a" gives none;
// other types give none.
std::optional<double> somTall(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A source value made to fit its local field, or none when it does not fit.
std::optional<QVariant> tilpass(const FieldDef& f, const QVariant& v)
{
    // A null value, or a blank text for any field but Text, counts as empty. The text cases ignore
    // this flag and keep blank texts as they are.
    const bool tom = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()
                                     && f.type != FieldType::Text);
    switch (f.type) {
    case FieldType::Int16: {
        if (tom)
            return QVariant();
        const auto d = somTall(v);
        if (!d)
            return std::nullopt;
        // Rounds half to even under the default rounding mode, then checks the 16-bit range: 2.5
        // gives 2, 32767.4 gives 32767, and 32768 gives none.
        const double hel = std::nearbyint(*d);
        if (hel < -32768 || hel > 32767)
            return std::nullopt;
        return QVariant(int(hel));
    }
    case FieldType::YesNo: {
        if (tom)
            return QVariant(false);
        // The texts true and false, in any letter case, are read first because somTall would
        // reject them. Any other text must be a number, where nonzero means yes; for example, "-1"
        // gives yes.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return QVariant(false);
        }
        const auto d = somTall(v);
        if (!d)
            return std::nullopt;
        return QVariant(*d != 0);
    }
    case FieldType::Text:
    case FieldType::Memo: {
        if (v.isNull())
            return QVariant();
        const QString s = v.toString();
        // Only Text has a size limit: a text longer than f.size does not fit, while Memo takes any
        // length.
        if (f.type == FieldType::Text && s.size() > f.size)
            return std::nullopt;
        return QVariant(s);
    }
    case FieldType::Date:
        break;
    }
    return std::nullopt;
}

struct Telling {
    int tommeFelt = 0;
    int utelatteRader = 0;
};

void kopier(Database& db, const char* tabell, const std::vector<Felt>& felt, const Rows& rader, Telling& t)
{
    const TableDef* def = &schemaTable(tabell);
    QString kolonner, plasser;
    for (const Felt& f : felt) {
        kolonner += (kolonner.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(f.lokal);
        plasser += plasser.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    }
    // Yes/no fields the source does not fill are written no.
    for (const FieldDef& fd : def->fields) {
        bool fylt = false;
        for (const Felt& f : felt)
            fylt = fylt || QLatin1String(f.lokal) == QLatin1String(fd.name);
        if (!fylt && fd.type == FieldType::YesNo) {
            kolonner += QStringLiteral(", ") + QLatin1String(fd.name);
            plasser += QStringLiteral(", 0");
        }
    }
    // One statement serves every row. The padded yes/no columns take the literal 0 instead of a
    // parameter, so verdier holds one value per mapped field.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tabell), kolonner, plasser);
    for (const Row& r : rader) {
        QVariantList verdier;
        for (const Felt& f : felt) {
            const QString navn = QLatin1String(f.kilde);
            // A source row without the field gives a null value, which tilpass treats as empty
            // rather than as a misfit.
            const QVariant v = r.has(navn) ? r.value(navn) : QVariant();
            const FieldDef* fd = def->field(QString::fromLatin1(f.lokal));
            const auto passet = tilpass(*fd, v);
            if (!passet) {
                ++t.tommeFelt;
                // A value that does not fit is counted and stored as no for a yes/no field, or as
                // null otherwise, so the row is still added.
                verdier.append(fd->type == FieldType::YesNo ? QVariant(false) : QVariant());
            } else {
                verdier.append(*passet);
            }
        }
        try {
            db.exec(sql, verdier);
        } catch (const DbException& e) {
            // A row whose values the table refuses is left out and counted; any
            // other failure ends the import.
            if (e.error() != DbError::TextTooLong && e.error() != DbError::NumericOverflow)
                throw;
            ++t.utelatteRader;
        }
    }
}

void visFeil(MessageService& msg)
{
    msg.show(MsgIcon::Information, Tittel,
             QStringLiteral("Mislykket import av rankinglister.\nIngen rankinglister er endret."));
}

} // namespace

Importutfall Importer_Rankinglister(AppState& state, MessageService& msg, Rankingkilde kilde, const QString& mappe,
                                    const QString& filnavn)
{
    // The folder and file become the program's choice only when the import goes ahead.
    const QString katalog = mappe.endsWith(QLatin1Char('/')) ? mappe : mappe + QLatin1Char('/');
    const QString importfil = katalog + filnavn;

    Rows ranking, klasser;
    try {
        const QFileInfo fil(importfil);
        // An empty file name, or a path that is a folder, is treated as a missing file and takes
        // the same failure path as a missing table.
        if (filnavn.isEmpty() || !fil.exists() || !fil.isFile())
            throw DbException(DbError::FileNotFound, QStringLiteral("No such file: ") + importfil);
        const auto k = apneImportKilde(fil.absoluteFilePath());
        if (!k->harTabell(QStringLiteral("Ranking")) || !k->harTabell(QStringLiteral("Ranking_KlData")))
            throw DbException(DbError::TableMissing, QStringLiteral("The ranking tables are missing"));
        ranking = k->rader(QStringLiteral("Ranking"));
        klasser = k->rader(QStringLiteral("Ranking_KlData"));
    } catch (const DbException&) {
        visFeil(msg);
        return Importutfall::Feilet;
    }

    // Asks whether to go on, since the existing lists are deleted. A No returns before the state
    // or the database changes.
    if (!msg.ask(Tittel, QString::fromUtf8("Dersom du fortsetter vil eksisterende rankinglister slettes,\r"
                                           "Ønsker du å fortsette?")))
        return Importutfall::Avbrutt;
    state.Katalog = katalog;
    state.Filnavn = filnavn;
    state.files.Importfil = importfil;

    Telling telling;
    try {
        Database& db = state.db();
        // The deletes and both copies run in one transaction. A DbException from any of them,
        // including one that kopier rethrows, reaches the catch below.
        db.transaction([&] {
            db.exec(QStringLiteral("DELETE FROM Ranking"));
            db.exec(QStringLiteral("DELETE FROM Ranking_KlData"));
            kopier(db, "Ranking", rankingfelt(kilde), ranking, telling);
            kopier(db, "Ranking_KlData", klassefelt(), klasser, telling);
        });
    } catch (const DbException&) {
        visFeil(msg);
        return Importutfall::Feilet;
    }
    // The summary message appears only when something was lost; a clean import shows nothing.
    if (telling.tommeFelt > 0 || telling.utelatteRader > 0)
        msg.show(MsgIcon::Information, Tittel,
                 QString::fromUtf8("Import ferdig, men %1 felt står tomme og %2 rader er utelatt.")
                     .arg(telling.tommeFelt)
                     .arg(telling.utelatteRader));
    return Importutfall::Importert;
}

} // namespace kv
