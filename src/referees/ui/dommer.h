#pragma once

// The referee register window: the referees of the open tournament with the
// matches each has judged, the counters, the matches of the picked referee,
// adding and deleting the organiser's own referees, the two referee
// printouts, fetching the federation's referee list, and saving (and, through
// a hidden button, mailing) the tournament report.

#include "referees/dommerregister.h"
#include "referees/utskrift.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv {

struct AppState;
class Epostklient;
class MessageService;

class Dommer : public QWidget {
    Q_OBJECT
public:
    Dommer(AppState& state, MessageService& meldinger, UtskriftFor skrivUt, QWidget* parent = nullptr);

    // The mail launcher of the hidden mail button (xdg-email unless replaced).
    std::function<std::unique_ptr<Epostklient>()> epostklient;

    // Each time the window becomes the active one: the list date.
    void aktiver();
    // The register read again: count, headings, referees.
    void oppdaterRegister();

    // The events, by control.
    void MSFlexGrid2_Click(int rad);
    void MSFlexGrid1_Click();
    void SSCommand2_Click();  // add
    void SSCommand3_Click();  // delete
    void SSCommand4_Click();  // the picked referee's match list
    void SSCommand7_Click();  // the report over all referees
    void SSCommand8_Click();  // the list date
    void SSCommand9_Click();  // match counts without value set to 0 (hidden)
    void Lagre_DommerFil_Click();
    void SSCommand12_Click(); // save and mail (hidden)
    void sorter(Registersortering s);

    QLabel* Label1 = nullptr;
    QLineEdit* Text4 = nullptr;  // number
    QLineEdit* Text1 = nullptr;  // first name
    QLineEdit* Text2 = nullptr;  // last name
    QCheckBox* SSCheck1 = nullptr; // Boccia
    QCheckBox* SSCheck2 = nullptr; // Curling
    QCheckBox* SSCheck3 = nullptr; // Fotball (hidden)
    QCheckBox* SSCheck4 = nullptr; // Håndball (hidden)
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QPushButton* SSCommand4 = nullptr;
    QPushButton* SSCommand7 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* ValgtDommer = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr; // matches of the picked referee
    QTableWidget* MSFlexGrid2 = nullptr; // the register
    QPushButton* SSCommand6 = nullptr;  // sort by number
    QPushButton* SSCommand10 = nullptr; // sort by name
    QPushButton* SSCommand11 = nullptr; // sort by matches
    QLabel* Label6 = nullptr;
    QPushButton* SSCommand1 = nullptr;  // close
    QPushButton* SSCommand8 = nullptr;
    QLineEdit* Text3 = nullptr;         // the list date
    QPushButton* SSCommand9 = nullptr;  // hidden
    QPushButton* Lagre_DommerFil = nullptr;
    QPushButton* SSCommand12 = nullptr; // hidden
    QPushButton* SSCommand5 = nullptr;  // fetch the federation's list
    QLineEdit* Text7 = nullptr;         // all referees
    QLineEdit* Text5 = nullptr;         // Boccia referees
    QLineEdit* Text6 = nullptr;         // Curling referees

signals:
    // "Hent forhåndsdefinerte Dommere fra forbundet": the file window for the
    // federation's list is to be shown.
    void hentDommerliste();

private:
    void lagKontroller();
    void lastInn();
    void fyllRegister();
    void settRegisterOverskrift();
    void settKampOverskrift();
    void visRegister(const std::vector<Registerrad>& rader);
    void visKamper(const std::vector<Kamprad>& rader);
    void tomFelter();
    void lukk();

    AppState& m_state;
    MessageService& m_meldinger;
    // The printer for the printout named navn; empty when there is none.
    Utskrift skriver(const QString& navn) const;

    UtskriftFor m_skrivUt;
    // The register grid's current column, where its sorts begin.
    int m_gjeldendeKolonne = 2;
};

} // namespace kv
