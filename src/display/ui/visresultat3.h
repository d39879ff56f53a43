#pragma once

// The external screen's six-pool display: the standings of the chosen pools,
// six grids to a page, turning its pages by itself at the interval chosen in
// the display administration window.

#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"
#include "display/visningsside.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class VisResultat3 : public Visningsvindu {
    Q_OBJECT
public:
    VisResultat3(AppState& state, MessageService& meldinger, Klokke& klokke);

    void Fyll_Seks_Puljer2();
    // The carousel toggle (SSCommand1).
    void SSCommand1_Click();
    // The next page (C_FlerePuljer and every tick).
    void C_FlerePuljer_Click();

    QLineEdit* Text1 = nullptr;
    std::array<Visningsgrid*, 6> MSFlexGrid1{};
    QPushButton* SSCommand1 = nullptr;
    QPushButton* C_FlerePuljer = nullptr;
    QPushButton* C_OK = nullptr;
    std::array<QRadioButton*, 4> Option{};

    int SistePulje() const { return m_sistePulje; }

protected:
    void Form_Activate() override;
    void Timer1_Timer() override { C_FlerePuljer_Click(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    Twipsoppsett m_oppsett;
    int m_sistePulje = 0;
};

} // namespace kv
