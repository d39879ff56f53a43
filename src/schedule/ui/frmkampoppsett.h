#pragma once

// The match-setup window: the current pool's times, courts, type of game and
// class, the normal and the return setup over one or two days, and the
// computed schedule of the pool or cup round. It edits the schedule settings
// (`AppState::schedule.Innstillinger`) that the schedule drivers read, and it
// is where the drivers hand their listing over.
//
// The window loads when it is made and runs its activation each time it
// becomes the active work window: the normal setup of the pool is loaded
// again and the schedule computed ("Vis Kampoppsett"). The main window's pool
// change stores the fields of the pool being left and loads the new pool.
// The window keeps the pool its fields were loaded from and stores them there
// and nowhere else.

#include "schedule/kampoppsettutdata.h"
#include "schedule/puljefelt.h"
#include "shell/ui/puljevindu.h"
#include "shell/ui/vinduhjelp.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <memory>

class QBoxLayout;
class QButtonGroup;
class QPrinter;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class QToolButton;

namespace kv {

struct AppState;
class Canvas;
struct ScheduleSettings;
class Canvas;
class Hovedmeny2;
class MessageService;

// A pair of arrows that step a box: each click of `opp` or `ned` is one step.
class Spinner : public QWidget {
public:
    Spinner(const QString& navn, const QString& etikett, QWidget* parent);
    QToolButton* opp = nullptr;
    QToolButton* ned = nullptr;
};

class frmKampOppsett : public QWidget, public PuljeVindu, public KampoppsettUtdata {
    Q_OBJECT
public:
    frmKampOppsett(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~frmKampOppsett() override;

    // Activation: caption, class options, the normal setup loaded, then "Vis
    // Kampoppsett".
    void aktiver();
    // "Vis Kampoppsett": from another tab it only makes the schedule tab
    // current, whose preparation computes and lists; on the schedule tab it
    // empties the schedule tables, computes, and for one day stores the match
    // list of a schedule made now.
    void SSCommand1_Click();
    // Fills the timing boxes of the shown setup and the free text from the
    // current pool's row.
    void Laster_PuljeData();
    // "Lagre Puljedata".
    void lagrePuljedata();

    void forlaterPulje() override;
    void puljeByttet() override;

    // Where the drivers hand over: `List1` and the caption above it. The
    // listings and the printed match order of the setup are not part of this
    // window.
    void tomListe() override;
    void leggTilLinje(const QString& linje) override;
    void settOppsettdata(const QString& tekst) override;
    void Vis_Kampoppsett_FlereBaner() override;
    void Vis_Kampoppsett_TiLag_FemBaner() override;
    void Vis_Kampoppsett_En_Bane(int antallLag) override;
    void Print_Kamprekkefolge(int antallLag) override;

    // ---- The listing, its checks and copy (tab 0), the manual setup (tab 4)
    // and the game plan (tab 5); in frmkampoppsett_liste.cpp.
    // The missing-match check after a one-day setup is stored.
    void Sjekk_ManglendeKamper();
    // "Kamp kollisjon?".
    void SSCommand4_Click();
    // The day report in `List2`.
    void SSCommand2_Click();
    // The game plan in `List3`.
    void SSCommand6_Click();
    // Fills the manual-setup grid from the stored schedule: every court cell
    // with the first court of the setup, or (`lagretBane`) the stored court.
    void Laster_Kampoppsett(bool lagretBane = false);
    // "Lagre Kampoppsett".
    void C_LagreOppsett_Click();
    // The right-click copy of the listing.
    void Kopier_Til_Utklippstavla();

    QPushButton* SSCommand4 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label55 = nullptr;
    QTableWidget* G_KampOppSett = nullptr;
    QPushButton* C_LagreOppsett = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label54 = nullptr;
    QPushButton* SSCommand6 = nullptr;
    QListWidget* List3 = nullptr;

    // The top band.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    Spinner* Spin1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    Spinner* Spin2 = nullptr;
    QGroupBox* F_Pause1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text5 = nullptr;
    Spinner* Spin3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text6 = nullptr;
    Spinner* Spin4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* T_TypeSpill = nullptr;
    QLabel* L_Bane = nullptr;
    QLineEdit* Bane = nullptr;
    QRadioButton* O_Normaloppsett = nullptr;
    QRadioButton* O_Returoppsett = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* L_Klasse = nullptr;
    QLineEdit* Klasse = nullptr;
    QGroupBox* SSFrame4 = nullptr;
    QGroupBox* SSFrame9 = nullptr;
    std::array<QRadioButton*, 5> Option{}; // Option1 .. Option5
    QPushButton* SSCommand1 = nullptr;
    // The command column.
    QPushButton* SSCommand5 = nullptr;
    QPushButton* C_Avbryt = nullptr;

    QTabWidget* SSTab2 = nullptr;
    // Tab 0, the schedule.
    QLabel* Oppsettdata = nullptr;
    QLabel* Panel1 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QListWidget* List2 = nullptr;
    QGroupBox* F_Fleredager = nullptr;
    QRadioButton* SSOption1 = nullptr;
    QRadioButton* SSOption2 = nullptr;
    QLabel* Label30 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label29 = nullptr;
    QLineEdit* Text7 = nullptr;
    Spinner* Spin5 = nullptr;
    QGroupBox* F_Pause2 = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* Text9 = nullptr;
    Spinner* Spin7 = nullptr;
    QLabel* Label32 = nullptr;
    QLineEdit* Text10 = nullptr;
    Spinner* Spin8 = nullptr;
    QLabel* Label52 = nullptr;
    // Tab 1, the referee sheets (refsheets/ui/frmkampoppsett_dommerskjema.cpp).
    QLabel* Label35 = nullptr;
    QLabel* Label27 = nullptr;
    QGroupBox* F_MangeLag = nullptr;
    QCheckBox* S_EnkelUtskrift = nullptr;
    QGroupBox* Frame5 = nullptr;           // the range: first and last match
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QPushButton* C_Allekamper = nullptr;
    QGroupBox* Frame4 = nullptr;           // one court or all
    std::array<QRadioButton*, 6> SSOptionBane{}; // SSOption13 .. SSOption18: courts 1 to 6
    QRadioButton* SSOption19 = nullptr;
    QGroupBox* Frame3 = nullptr;           // the order of the sheets
    QRadioButton* SSOption12 = nullptr;
    QRadioButton* SSOption11 = nullptr;
    QCheckBox* C_Deltakernavn = nullptr;
    QCheckBox* C_TomtDommerSkjema = nullptr;
    QGroupBox* SSFrame8 = nullptr;         // Boccia colours
    QGroupBox* SSFrame3 = nullptr;
    QRadioButton* SSOption5 = nullptr;
    QRadioButton* SSOption6 = nullptr;
    QGroupBox* SSFrame2 = nullptr;         // Curling colours
    QGroupBox* SSFrame6 = nullptr;
    QRadioButton* O_Yellowblue = nullptr;
    QRadioButton* O_RedWhite = nullptr;
    QGroupBox* SSFrame5 = nullptr;         // Boccia ends
    QRadioButton* SSOption7 = nullptr;
    QRadioButton* SSOption8 = nullptr;
    QGroupBox* SSFrame7 = nullptr;         // Curling ends
    QRadioButton* SSOption10 = nullptr;
    QRadioButton* SSOption9 = nullptr;
    QCheckBox* S_UtenExtraOmgang = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QCheckBox* SSCheck2 = nullptr;
    QPushButton* C_Skriv_Dommerkort = nullptr;
    QRadioButton* O_Boccia = nullptr;      // never shown
    QRadioButton* O_Curling = nullptr;
    QFrame* Picture1 = nullptr;            // the preview
    QLabel* Label8 = nullptr;
    QLabel* Forhandsvisning = nullptr;
    // The match the preview shows; none for a blank sheet.
    const std::optional<int>& forhandsvistKamp() const { return m_forhandsvistKamp; }
    // "Skriv Dommerkort".
    void C_Skriv_Dommerkort_Click();
    // Tab 2, options.
    QGroupBox* SSFrame1 = nullptr;
    QRadioButton* A4 = nullptr;
    QRadioButton* A5 = nullptr;
    QGroupBox* F_FriTekst = nullptr;
    QPlainTextEdit* T_FriTekst = nullptr;
    QCheckBox* Check2 = nullptr;
    QGroupBox* F_baner = nullptr;
    QComboBox* C_Baner = nullptr;
    QPushButton* C_ResetBaneValg = nullptr;
    QLabel* Label33 = nullptr;
    QLineEdit* Text11 = nullptr;
    Spinner* Spin6 = nullptr;
    // Tab 3, two pools on three courts.
    QGroupBox* F_Opsjoner = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Kamper1 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label39 = nullptr;
    QLineEdit* T_PuljeValg = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* T_2puljer = nullptr;
    QPushButton* C_OppdaterPuljer = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label36 = nullptr;

    // ---- Printing: the print button, the printer choice, the PDF help
    // (frmkampoppsett_utskrift.cpp).
    QPushButton* SSCommand3 = nullptr;
    QPushButton* C_HjelpomPDF = nullptr;
    QPushButton* C_OK = nullptr;
    QPushButton* SSCommand8 = nullptr;        // prints the day report (while its frame is enabled)
    QPushButton* C_Print_LagretKO = nullptr;  // tab 4: prints the stored setup
    QPushButton* SSCommand7 = nullptr;        // tab 5: prints the game plan
    // "Utskrift Kampoppsett": stores the free text and prints the match order.
    void C_OK_Click();
    // The day report listed, then printed.
    void SSCommand8_Click();
    void C_Print_LagretKO_Click();
    void SSCommand7_Click();
    // "Velg alternativ PDF-Printer": the printer of every printout.
    void SSCommand3_Click();
    void C_HjelpomPDF_Click();
    // Where a printout of this window goes: the main window's printer in the
    // printer font. A test puts its own canvas here.
    std::function<void(const std::function<void(Canvas&)>&)> skrivUt;
    // Whether the printer can take a job (the orientation can be set).
    std::function<bool()> skriverKlar;
    // The main window's print dialog on the program's printer; true when a
    // printer or a PDF file was chosen.
    std::function<bool(QPrinter&)> skrivervalg;
    // The name the next printout proposes for its PDF file ("Spilleplan pulje 2").
    QString m_utskriftsnavn;
    // Tab 3's buttons and the joint schedule of two pools on three courts
    // (frmkampoppsett_topuljer.cpp).
    QPushButton* C_Utskrift1 = nullptr;
    QPushButton* P_Dommerkort2_3 = nullptr;
    // Builds, repairs and prints the joint schedule (also run by the referee
    // tab for the joint sheets, which prints nothing).
    void C_Utskrift1_Click();
    // The output of the printed joint schedule, one document per pool marker
    // (1, 2): the program's printer, or a PDF file of its own per pool when the
    // printer writes to a file. Tests put a recorder here.
    std::function<std::shared_ptr<Canvas>(int d)> toPuljerFlate;
    // On the referee tab while the sheets are for the joint schedule: the two
    // pools to choose between ("2 puljer 3 baner").
    QGroupBox* Frame_2_3 = nullptr;
    QRadioButton* SSOption3 = nullptr;
    QRadioButton* SSOption4 = nullptr;
    // The referee tab opened for the joint schedule: rebuilds it without
    // printing and offers its two pools; false when there is nothing to offer.
    bool dommerkortToPuljer();
    // The number of matches of the pool chosen in Frame_2_3: the most the
    // range of sheets can reach.
    int toPuljerKampMaks() const;

Q_SIGNALS:
    // The chosen pool of the joint sheets changed its most reachable match.
    void toPuljerKampMaksEndret(int maks);

public:

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tidies the break time, the type of game or the court box as leaving it
    // does: o is the box (or the type's text field).
    void ryddBoks(QObject* o);
    // Before a store or a schedule reads the boxes: the box that still has the
    // focus (a button pressed by the keyboard takes none) is tidied as if left.
    void ryddBoksMedFokus();
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void lagUtskriftsknapper(QBoxLayout* kolonne);
    void lagUtskriftsknapperPaFaner();
    void utskriftsstandard();

    enum Boks { B1, B2, B5, B6, B7, B11, B9, B10 }; // the timing boxes in load order

    void lagKontroller();
    void kobleKontroller();
    // Tab goes through the window in the order it is read.
    void ordneTabRekke();
    void innstillingerFraKontroller();
    void lastInn();
    void settTekster();
    ScheduleSettings& inn() const;
    Oppsettvalg vistOppsett() const;
    Tidsfelt tider() const;
    Puljefelt puljefelt() const;
    void settTider(const LesteTidsfelt& verdier);
    void fyllTommeTider(Standardtider standard);
    void visPulje();
    void visKlasse(const std::optional<Puljerad>& p);
    QLineEdit* boks(int i) const { return m_bokser[i]; }
    void tidEndret(int i);
    void tidSteg(int i, bool opp);
    void minuttSteg(int i, bool opp);
    void byttOppsett(Oppsettvalg til);
    void check1Endret(bool pa);
    void enDag();
    void toDager();
    void tabByttet(int tab);
    void generer();
    void visKlassevalg(const QString& typeSpill, bool skjulAndre);
    void typeSpillValgt();
    void velgBaneFraListe(int indeks);
    void settTittel(const QString& puljetekst);
    bool lagreVedLukking();
    void fyllVersjonvalg();
    Hovedmeny2* hovedmeny() const;
    void settHovedkontroller(std::initializer_list<const char*> navn, bool aktiv);
    void lukkUtenLagring();
    // Tab 1.
    void lagDommerskjemaFane(QWidget* tab);
    void kobleDommerskjemaFane();
    void dommerskjemaFaneValgt();
    void lastDommerskjemavalg(const QString& typeSpill);
    void settLagfarger();
    void visDommerskjemavalg();
    void omfangEndret(bool vertikal, bool forste);
    void baneValgt(int bane);
    void fargeValgt(QRadioButton* valg);
    void omgangerValgt();
    void visFargeOgOmgangsrammer(bool farger, bool pa);
    void tomtDommerskjema(bool pa);
    void Allekamper();
    void visForhandsvisning();
    void lagToPuljerFane();
    std::shared_ptr<Canvas> skriverflateToPuljer(int d);
    std::shared_ptr<Canvas> m_toPuljerSkriver;
    // Tabs 0, 4 and 5 (frmkampoppsett_liste.cpp).
    void lagListeKontroller(QWidget* tab4, QWidget* tab5, QVBoxLayout* kommandoer);
    void kobleListeKontroller();
    void visListe();
    int listePulje() const;
    void kampOppsettEndret(QTableWidgetItem* celle);

    AppState& m_state;
    MessageService& m_meldinger;
    std::array<QLineEdit*, 8> m_bokser{};
    std::array<Spinner*, 8> m_spinnere{};
    QButtonGroup* m_oppsett = nullptr;
    QButtonGroup* m_dager = nullptr;
    qint64 m_startPause = 0;     // the pause starts the time steps start from
    qint64 m_startPauseDag2 = 0;
    bool m_byttLaast = false;    // the shown setup is chosen by code: no switch
    bool m_lukkes = false;       // closing stores nothing more
    bool m_ikkeLastet = false;   // the load as the window was made failed: activation loads
    // The pool whose fields the window shows: set where they are loaded, and
    // the one pool every store of the window writes to.
    int m_pulje = 0;
    Aktivering m_aktivering;
    std::optional<int> m_forhandsvistKamp;
};

} // namespace kv
