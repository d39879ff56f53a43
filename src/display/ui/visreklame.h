#pragma once

// The information-text window of the external screen: the tournament's name,
// date and place, and below them in a large font one information text, either
// the editor's or the three stored texts in turn.

#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"

class QLineEdit;
class QTextEdit;

namespace kv {

class VisReklame : public Visningsvindu {
    Q_OBJECT
public:
    VisReklame(AppState& state, MessageService& meldinger, Klokke& klokke);

    // Steps the text counter and sets the timer to the chosen interval.
    void Start_Random();
    int TekstNr() const { return m_tekstNr; }

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QTextEdit* Text4 = nullptr;

protected:
    void Form_Activate() override;
    void Timer1_Timer() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void visTekst(const QString& t);

    Twipsoppsett m_oppsett;
    int m_tekstNr = 0;
};

} // namespace kv
