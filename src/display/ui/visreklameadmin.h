#pragma once

// The editor of the information texts of the external screen: a text is typed,
// kept as one of the tournament's three stored texts, fetched back, and shown
// on the external screen alone or with the stored texts in turn, in the chosen
// size and at the chosen interval.

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kv {

class Visningsvinduer;

class VisReklame_Admin : public QWidget {
    Q_OBJECT
public:
    VisReklame_Admin(Visningsvinduer& vinduer, QWidget* eier = nullptr);
    ~VisReklame_Admin() override;

    // The overwrite questions for texts 1..3 in the interface language.
    void Sett_Infotekstmeldinger();
    // Saves the editor's text as text n, after the question when n holds a text.
    void lagre(int n);
    // Fetches text n into the editor.
    void hent(int n);
    // Shows the editor's text (false) or the stored texts in turn (true).
    void visPaEksternSkjerm(bool lopende);

    QTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 3> Hent{};  // SSCommand6..SSCommand8
    std::array<QPushButton*, 3> Lagre{}; // SSCommand3..SSCommand5
    QPushButton* SSCommand9 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    std::array<QRadioButton*, 6> Skrift{}; // Option1..Option6
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Intervall{}; // Option7..Option10
    QPushButton* SSCommand10 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Visningsvinduer& m_vinduer;
    std::array<QString, 3> m_sporsmal;
};

} // namespace kv
