#pragma once

// The result window: the standings of the current pool, the entry of a match
// result with its referee and, in volleyball, its sets, and the results list.

#include "shell/ui/puljevindu.h"
#include "shell/ui/vinduhjelp.h"

#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace kv {

struct AppState;
struct DommerOppslag;
class Hovedmeny2;
class MessageService;
struct Kampresultat;
struct Resultatlinje;
struct SettResultat;

class frmSerieTabell : public QWidget, public PuljeVindu {
    Q_OBJECT
public:
    frmSerieTabell(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~frmSerieTabell() override;

    // Everything the window shows is read again from the database each time it
    // becomes the active window.
    void aktiver();
    void puljeByttet() override;

    // The standings grid and the pick list, after a stored result.
    void Fyll_SerieTabell();
    // The referee grid: its headings, and the referees of the pool's sport.
    void Sett_Dommerliste_Overskrift();
    void Fyll_Dommerliste();
    // The results list, newest first.
    void Vis_Resultatliste();
    // The referee typed by number or by name.
    void Hent_Dommer_Nummer();
    void Hent_Dommer_Navn();
    // The register button and the close button.
    void registrerResultat();
    void lukk();
    // The data the window shows changed elsewhere: it reads them again.
    void dataEndret(int pulje);

    // Standings and pick list.
    QTableWidget* MSFlexGrid1 = nullptr;
    QListWidget* List1 = nullptr;
    // Result entry.
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QScrollBar* FlatScrollBar1 = nullptr;
    QScrollBar* FlatScrollBar2 = nullptr;
    QPushButton* C_Resultat = nullptr;
    QPushButton* C_VisSetRes = nullptr;
    // Volleyball sets.
    QGroupBox* F_VolleyBall = nullptr;
    QLineEdit* Set_HLag = nullptr;
    QLineEdit* Set_BLag = nullptr;
    std::array<QLineEdit*, 5> H_Set{};
    std::array<QLineEdit*, 5> B_Set{};
    QLineEdit* T_ASet = nullptr;
    QLineEdit* T_KampNr = nullptr;
    QLineEdit* T_HSum = nullptr;
    QLineEdit* T_BSum = nullptr;
    QPushButton* C_LagSetRes = nullptr;
    QPushButton* C_VisKampres = nullptr;
    // Results list.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    std::array<QPushButton*, 2> C_KampRes{};
    // Referee.
    QLabel* Label9 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QCheckBox* Check1 = nullptr;
    QTableWidget* MSFlexGrid3 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QPushButton* SSCommand4 = nullptr;
    QPushButton* SSCommand5 = nullptr;
    // Close.
    QPushButton* SSCommand1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void lagKontroller();
    void lastInn();
    void velgLag(const QString& lag);
    void poengEndret(int side);
    void pilEndret(int side, int verdi);
    void settPiler(int side, int verdi);
    void nullstillPiler();
    void nullstillInnlegging();
    void tomSettFelt();
    void visVolleyball();
    void oppdaterOppsett();
    void visKonfigValg();
    void tellSett();
    void visResultatliste(bool vis);
    void fyllResultatgrid(const std::vector<Resultatlinje>& linjer, bool resultatliste);
    void settTabell(bool aktivering);
    void settTittel();
    void settTekstTabellTekster();
    void taDommer(int rad);
    // Shows what a look-up found; false when it found nobody (said in a message).
    bool visDommerOppslag(const DommerOppslag& o, bool tomNavnVedFeil);
    // The store button: a referee box that still has the focus is looked up
    // first, as leaving it would, so that the entry is stored with the referee
    // the box shows.
    void lagreKnapp();
    void sorterDommere(int kolonne);
    void kopier(QObject* kilde);
    void enter();
    void lukkUtenSporsmal();
    Kampresultat lesKamp() const;
    SettResultat lesSett() const;
    Hovedmeny2* hovedmeny() const;
    void settHovedkontroller(std::initializer_list<const char*> navn, bool aktiv);

    AppState& m_state;
    MessageService& m_meldinger;
    QButtonGroup* m_sider = nullptr;
    bool m_synk = false;
    bool m_oppslag = false;
    bool m_lagrer = false; // the window stores a result of its own
    Aktivering m_aktivering;
};

} // namespace kv
