#pragma once

// The main window: a multiple-document window that holds the work windows, with
// the menus, the two tool bars and the current pool.
//
// Every command is a QAction found with kommando(name); it stays disabled until
// the subsystem that owns its window connects it (see kommandoer.h) and enables
// it. The names:
//
// Menu "&Fil" (mnuFil):
//   FilNyTurnering "&Ny Turnering"            FilHentFil "&Hent Fil / Turnering (egen PC)" (hidden)
//   FilImporter "Importèr data fra annen Turnering"
//   FilLagreFilSom "Lagre Turnering Som"      LagreDommerfilSom "Lagre Turneringsrapport Som"
//   LagreTurneringsrapportDesktop "Lagre Turneringsrapport på ~/Kvelmora7"
//   HentServerdatabase "Hent Fil/Turnering"   FilAvsluttCup "Avslutt &Cup" (cup mode only)
//   SkriverFontOppsett "Skriver&FontOppsett"  SkriverOppsett "Skriver&Oppsett"
//   FilAvslutt "&Avslutt"                     (the shell's own)
// Menu "&Turneringsdata" (mnuTdata):
//   TdataGrunndata "&Grunndata for Turnering" TdataInnleggingLag "Innlegging &Lag/Puljedata"
//   TdataInnleggRes "Innlegging &Resultater"  Def_baner "Innlegging &Baner" (hidden)
// Top-level commands on the menu bar:
//   EndringTurneringsdata "&Endring Turneringsdata"
//   Cupspill "&CupSpill", ReturSeriespill "&Seriespill", HentCupLag "&HentCupLag",
//   Cup_Res "&Cup Resultater", Cup_PuljeData "PuljeData CupSpill", CupOppsett "Cup&oppsett" (hidden),
//   Mellom_Spill "&MellomSpill/SluttSpill"
// Menu "&VisTabeller" (VisTabeller):
//   VisKampOppsett "&Kampoppsett/Dommerkort"  VisTab_Skjerm "&Skjerm"  VisTab_Printer "&Printer"
//   Elektronisk_Rapport "Elektronisk Resultatrapport" (hidden)
// Menu "&Dommere" (mnuDommere, Norwegian only): Dommere "Administrasjon av Turneringsdommere"
// Menu "&Oppsett" (mnuOppsett): OppsettKonfig "&Konfigurasjon", OppsettSprak "&Språk / Language"
// Menu "&Hjelp" (mnuHjelp): HjelpInnhold "&Innhold", HjelpSystemdata "&Systemdata",
//   HjelpTestStrekkode "Test av &strekkodeleser", HjelpOm "&Om Kvelmora", Test_Dommer "Test" (hidden)
// Small tool bar Picture1: Ny, Fil, Disk, Printer, Res, Kampopp, VisRes, VPIL, Combo1, HPil,
//   Combo2, FSize, Hjelp
// Large tool bar Picture2: G_Fil, G_Printer, G_Res, G_Kampopp, G_VisRes, G_Ranking, G_Dommere,
//   G_VPIL, G_Combo1, G_HPIL, SSFrame1 (holding T_TypeSpill, T_TypeSpill2), G_Hjelp
// The menus themselves are found with kommando() too (their menuAction()), the
// combo boxes and text boxes with kontroll().

#include "app/appstate.h"
#include "app/messageservice.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QMenu;
class QPrinter;
class QToolBar;

#include <functional>
#include <memory>
#include <optional>

namespace kv {

class POPUP;
class Konfig;
class Hjelpevindu;
class PrinterService;

class Hovedmeny2 : public QMainWindow {
    Q_OBJECT
public:
    Hovedmeny2(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~Hovedmeny2() override;

    AppState& state() { return m_state; }
    MessageService& meldinger() { return m_meldinger; }

    // The command with that objectName (a menu entry, a menu or a tool-bar button).
    // Never null: an unknown name gives an inert action that is in no menu.
    QAction* kommando(const QString& navn) const;
    // The tool-bar controls that are not buttons: Combo1, G_Combo1, Combo2, FSize,
    // T_TypeSpill, T_TypeSpill2, their frame SSFrame1, and the tool bars Picture1
    // and Picture2.
    QWidget* kontroll(const QString& navn) const;
    // Enables or disables tool-bar controls and commands by name; the work
    // windows set the pool arrows, pool lists and print buttons this way.
    void settAktive(std::initializer_list<const char*> navn, bool aktiv);
    QComboBox* combo1() const { return m_combo1; }
    QComboBox* gCombo1() const { return m_gCombo1; }
    QMdiArea* mdiArea() const { return m_mdi; }

    // False, after the refusal "Du må åpne en Turnering først!", when no
    // tournament is open.
    bool sjekkTurnering();
    // The same refusal under the name the display and schedule windows know it by.
    bool Krev_Apen_Turnering() { return sjekkTurnering(); }

    // Closes the other work windows and shows w as a work window. When w is
    // already shown it is only brought forward.
    QMdiSubWindow* visArbeidsvindu(QWidget* w);

    // The open work window of type W, or nullptr.
    template <class W>
    W* finnVindu() const
    {
        for (QMdiSubWindow* sw : m_mdi->subWindowList())
            if (auto* w = dynamic_cast<W*>(sw->widget()))
                return w;
        return nullptr;
    }
    // Closes the open work windows of type W.
    template <class W>
    void lukkVindu()
    {
        for (QMdiSubWindow* sw : m_mdi->subWindowList())
            if (dynamic_cast<W*>(sw->widget()))
                sw->close();
    }

    // After a tournament was opened or created: texts, pool lists, pool 1.
    void turneringApnet();
    // Makes pool a the current pool: the open pool windows write back the pool
    // they leave, the pool's settings are loaded and the pool windows refreshed.
    void byttPulje(int pulje);
    // Rebuilds both pool lists for AntallPuljer and shows AktivPulje.
    void fyllPuljelister();
    // Shows the type of game of the current pool in T_TypeSpill and T_TypeSpill2.
    void visTypeSpill();

    // Menu and tool-bar texts and visibility for Sprak.
    void Sett_Menytekster();
    // The properties of cup mode or series mode (colours, shown controls and menus).
    void settModusEgenskaper(bool cup);
    // Shows the large or the small tool bar as configured (the small one in cup mode).
    void visVerktoylinje();
    // The information pop-up with the given text (lines separated by "\n").
    void visPopup(const QString& tekst);

    // Closes the open databases and the program's windows.
    void Avslutt();

    // The configuration window (made hidden on first use; it keeps state.konfig).
    Konfig* konfigVindu();
    // The settings file the language window writes into.
    void settInnstillingsfil(const QString& path) { m_innstillingsfil = path; }
    QString innstillingsfil() const { return m_innstillingsfil; }
    // Applies a changed Sprak to the text tables, the menus and the tool bars.
    void sprakEndret();
    // Shows the help page at the section of a help topic.
    void visHjelp(int helpContextId = 0);

    // The printer whose set-up "Skriver&Oppsett" edits and the printouts use.
    QPrinter& skriver();
    // The system's printers and print dialog as the printouts see them; tests
    // install their own.
    PrinterService& skrivere();
    void settSkrivere(PrinterService& s) { m_skrivere = &s; }
    // The PDF files the printouts of this session have written: none is
    // written again without the user's say.
    QStringList& skrevneUtskrifter() { return m_skrevneUtskrifter; }
    // Opens the tournament a file name given on the command line names, and
    // says whether it is open; the files subsystem provides it when it
    // connects its commands.
    std::function<bool(const QString& argument)> apneKommandolinjefil;
    // The dialogs of "Skriver&FontOppsett" and "Skriver&Oppsett"; tests replace them.
    std::function<std::optional<QFont>(const QFont&)> skriftdialog;
    std::function<bool(QPrinter&)> skriveroppsettdialog;
    // "Skriver&FontOppsett": a printer font of 8 to 12 points; Cancel changes nothing.
    void velgSkrift();
    // "Skriver&Oppsett": the printer set-up, then the font name box is emptied.
    void velgSkriveroppsett();

signals:
    // The program is ending: whoever holds a database or a device closes it now.
    void avslutter();
    // The interface language has changed (texts of the shell already set).
    void sprakByttet();
    // The current pool has changed (after the pool windows were refreshed).
    void puljeEndret(int pulje);
    // In cup mode an arrow first tells the cup windows that the cup pool is being
    // left (they close the cup table and the setup window now, while
    // AktivCupPulje is still the old pool), then steps AktivCupPulje round
    // 1..AntallCupPuljer (ByttetMedPil set), writes it into both pool lists and
    // signals the new cup pool, for which the cup windows reload and show
    // themselves. A pool list choice clears ByttetMedPil, takes the chosen cup
    // pool and signals it, without the leaving step.
    void cupPuljeForlates();
    void cupPuljeEndret(int cupPulje);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAction* lagKommando(const QString& navn, const QString& tekst, bool aktiv = false);
    QMenu* lagMeny(const QString& navn, const QString& tekst);
    void lagMenyer();
    void lagVerktoylinjer();
    void kobleEgneKommandoer();
    void pil(bool neste);
    void velgFraListe(int index);
    void settListeTekst();
    QList<QObject*> apneVinduer() const;
    void visKonfig();
    void visSprakvalg();
    void visOm();
    void visSystemdata();
    void visStrekkodetest();

    AppState& m_state;
    MessageService& m_meldinger;
    QMdiArea* m_mdi = nullptr;
    QToolBar* m_picture1 = nullptr;
    QToolBar* m_picture2 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_gCombo1 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QLineEdit* m_fsize = nullptr;
    QLineEdit* m_tTypeSpill = nullptr;
    QLineEdit* m_tTypeSpill2 = nullptr;
    QWidget* m_ssFrame1 = nullptr;
    QHash<QString, QAction*> m_kommandoer;
    mutable QAction* m_ingenKommando = nullptr;
    QHash<QString, QWidget*> m_kontroller;
    QHash<QObject*, QString> m_hjelpetekster;
    POPUP* m_popup = nullptr;
    Konfig* m_konfig = nullptr;
    Hjelpevindu* m_hjelp = nullptr;
    std::unique_ptr<QPrinter> m_skriver;
    std::unique_ptr<PrinterService> m_systemskrivere;
    PrinterService* m_skrivere = nullptr;
    QStringList m_skrevneUtskrifter;
    QString m_innstillingsfil;
    bool m_fyller = false;
};

} // namespace kv
