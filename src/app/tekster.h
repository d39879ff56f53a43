#pragma once

// The shared text tables: grid headings, result-entry messages and the
// open-a-tournament refusal, each set for the interface language `Sprak`.

#include <QString>

namespace kv {

struct AppState;

struct Tabelltekster {
    QString TekstPuljeNr = QStringLiteral("Pulje nr.");
    QString TekstKlasse = QStringLiteral("Klasse");
    QString TekstSpillere = QStringLiteral("Spillere");
    QString TekstLag = QStringLiteral("Lag");
    QString TekstKamper = QStringLiteral("Kamper");
    QString TekstSeire = QStringLiteral("Seire");
    QString TekstUavgjort = QStringLiteral("Uavgjort");
    QString TekstTap = QStringLiteral("Tap");
    QString TekstPoeng = QStringLiteral("Poeng");
    QString TekstTBS = QStringLiteral("TB_S");
    QString TekstTBT = QStringLiteral("TB_T");
    QString TekstPlussPoeng = QStringLiteral("+P");
    QString TekstMinusPoeng = QStringLiteral("-P");
    QString TekstInnleggingResultater = QStringLiteral("Innlegging Kamp Resultater");
    QString TekstInnleggingResultater2 = QStringLiteral("Innlegging Kamp Resultater");
    QString TekstKampresultater = QStringLiteral("Kampresultater");
    QString TekstVisKampresultater = QStringLiteral("Vis Kamp Resultater");
    QString TekstLeggInnResultater = QStringLiteral("Legg inn Kamp Resultater   ");
    QString TekstIndividuelt = QStringLiteral("Individuelt spill");
    QString TekstLagspill = QStringLiteral("Lag spill");
    QString TekstResultatlinjeTB;  // heading of the results list with a tie-break column
    QString TekstResultatlinje;    // the same without it
};

struct Resultatmeldinger {
    QString MeldingIngenResultater;
    QString MeldingLagIkkeKorrekt;
    QString MeldingKunEttLag;
    QString MeldingProvIgjen;
    QString MeldingSammeLag;
    QString MeldingHjemmelagIkkeFunnet;
    QString MeldingBortelagIkkeFunnet;
    QString MeldingTittelInnlegging;
    QString MeldingIngenLag;
};

// The grid texts for `Sprak`; a language outside the six leaves them as they are.
void Sett_Tabelltekster(AppState& state);
// The same for a table of its own, for a read model that names its language.
void Sett_Tabelltekster(Tabelltekster& t, const QString& sprak);
// The nine result-entry messages for `Sprak`; a language outside the six leaves them.
void Sett_Resultatmeldinger(AppState& state);
// `TekstApneTurnering` for `Sprak`.
void Melding_Apne_Turnering(AppState& state);

// The part of a text before its first blank (the whole text without one); also
// kept in state.ForsteOrd.
QString Hent_Forste_Ord(AppState& state, const QString& tekst);
// The part before the second blank (the whole text without one).
QString Hent_To_Forste_Ord(AppState& state, const QString& tekst);
// The same without the state, for callers that only want the words.
QString forsteOrd(const QString& tekst);
QString toForsteOrd(const QString& tekst);

// A heading line with its words placed at fixed character positions.
QString linjeMedKolonner(int lengde, std::initializer_list<std::pair<int, const char*>> ord);

} // namespace kv
