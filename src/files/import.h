#pragma once

// Imports into the open tournament: the federation's referee list and another
// tournament's data. Each checks its source before it asks and before it
// deletes anything, and writes everything in one transaction.

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

namespace kv {

struct AppState;
class MessageService;

enum class ImportUtfall {
    Ferdig,     // imported; the done message was shown
    Avvist,     // the file name was refused (the open-file window stays open)
    Kansellert, // the user said no; nothing changed
    Feilet,     // nothing changed; the failure was shown
};

// The referee list named by state.Katalog and state.Filnavn ("KV_Dommere.rst")
// replaces every referee of the open tournament; the latest date of the list
// goes into Versjon.PHON. visDommere runs after the import and before the done
// message (the referee window shows the new list).
ImportUtfall Importer_Dommerliste(AppState& state, MessageService& msg, const std::function<void()>& visDommere = {});

// The teams, pool settings, participants, schedules, ranking lists and number
// of pools of the tournament named by state.Katalog and state.Filnavn replace
// those of the open one; standings start from zero, results are emptied. The
// change of every pool is announced through state.tournament before the done
// message.
ImportUtfall Importer_Data_AnnenDB(AppState& state, MessageService& msg);

// A date as the older files and our own keep it (a date value, or a text such
// as "2024-01-05", "2024-01-05 00:00:00" or "05.01.2024"); invalid when none.
QDate lesDato(const QVariant& v);

// The form of a date in Versjon.PHON.
QString kortDatoTekst(const QDate& d);

} // namespace kv
