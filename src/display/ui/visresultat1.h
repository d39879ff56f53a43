#pragma once

// The three-pool display with match results, laid out for a 1920 x 1080
// screen: each panel holds a pool's standings and its results, the latest
// first, the 35th and later in a second grid. Its buttons and interval choices
// are hidden; its timer turns the pages.

#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"
#include "display/visningsside.h"

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class VisResultat1 : public Visningsvindu {
    Q_OBJECT
public:
    VisResultat1(AppState& state, MessageService& meldinger, Klokke& klokke);

    void Fyll_Seks_Puljer2();
    void SSCommand1_Click();
    void C_FlerePuljer_Click() { Fyll_Seks_Puljer2(); }

    std::array<QFrame*, 3> Panel{}; // SSPanel2, SSPanel1, SSPanel3: left, middle, right
    std::array<QLineEdit*, 3> Text2{};
    std::array<QLineEdit*, 3> Text1{};
    std::array<Visningsgrid*, 3> MSFlexGrid1{};
    std::array<Visningsgrid*, 6> MSFlexGrid2{};
    std::array<QRadioButton*, 4> Option{};
    QPushButton* SSCommand1 = nullptr;
    QPushButton* C_FlerePuljer = nullptr;
    QPushButton* C_OK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void Form_Activate() override;
    void Timer1_Timer() override { C_FlerePuljer_Click(); }

private:
    void Sett_Kampresultat_Overskrifter();
    void Fyll_Kampresultater(std::size_t i, const std::vector<QStringList>& resultater);
    void skrivTitler(std::size_t i, int pulje);

    Twipsoppsett m_oppsett;
    std::array<int, 51> m_puljeliste{};
    int m_sistePulje = 0;
};

} // namespace kv
