#pragma once

// The external screen's four-pool display: four panels, each with a results
// line, the pool's class and type of game and its standings; no buttons.

#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"
#include "display/visningsside.h"

#include <array>

class QFrame;
class QLineEdit;

namespace kv {

class VisResultat4 : public Visningsvindu {
    Q_OBJECT
public:
    VisResultat4(AppState& state, MessageService& meldinger, Klokke& klokke);

    void Fyll_Seks_Puljer2();
    void Start_Stopp_Karusell();
    void Vis_Flere_Puljer();

    QLineEdit* Text1 = nullptr;
    std::array<QFrame*, 4> SSPanel{}; // SSPanel1..SSPanel4
    std::array<QLineEdit*, 4> Text2{};
    std::array<QLineEdit*, 4> Text3{};
    std::array<Visningsgrid*, 4> MSFlexGrid1{};

protected:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* e) override;
    void Timer1_Timer() override { Vis_Flere_Puljer(); }

private:
    Twipsoppsett m_oppsett;
    int m_sistePulje = 0;
};

} // namespace kv
