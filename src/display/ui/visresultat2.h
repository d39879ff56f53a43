#pragma once

// The four-pool display with match results, laid out for a Full HD screen:
// each panel holds a pool's standings, its class and type of game and all its
// results, the latest first. Its buttons and interval choices lie below the
// visible area; its timer turns the pages.

#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"
#include "display/visningsside.h"

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class VisResultat2 : public Visningsvindu {
    Q_OBJECT
public:
    VisResultat2(AppState& state, MessageService& meldinger, Klokke& klokke);

    void Fyll_Seks_Puljer2();
    // The window's second page fill, which nothing calls: the same pages
    // without showing or hiding a panel, ordered without the running number.
    void Fyll_Seks_Puljer2_UtenPaneler();
    void SSCommand1_Click();
    void C_FlerePuljer_Click();
    // Sets the page timer to 65000 ms.
    void Start_Karusell_Standard();

    std::array<QFrame*, 4> SSPanel{}; // SSPanel1..SSPanel4
    std::array<QLineEdit*, 4> Text1{};
    std::array<QLineEdit*, 4> Text2{};
    std::array<QLineEdit*, 4> Text3{};
    std::array<Visningsgrid*, 4> MSFlexGrid1{};
    std::array<Visningsgrid*, 4> MSFlexGrid2{};
    std::array<QRadioButton*, 4> Option{};
    QPushButton* SSCommand1 = nullptr;
    QPushButton* C_FlerePuljer = nullptr;
    QPushButton* C_OK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void Form_Activate() override;
    void Timer1_Timer() override { C_FlerePuljer_Click(); }

private:
    void fyll(bool panelvisning, Tabellorden orden);
    void Fyll_Kampresultater(std::size_t i, const std::vector<QStringList>& resultater);

    Twipsoppsett m_oppsett;
    int m_sistePulje = 0;
};

} // namespace kv
