#pragma once

// The pool-choice window of the on-screen display: the pools to show (a range
// or a comma list) and the page interval; its start opens the display on this
// screen.

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class Visningsvinduer;

class VisTabell : public QWidget {
    Q_OBJECT
public:
    VisTabell(Visningsvinduer& vinduer, QWidget* eier = nullptr);
    ~VisTabell() override;

    void Text1_LostFocus();
    void SSCommand3_Click();

    QLabel* Label2 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* SSCommand5 = nullptr;
    std::array<QRadioButton*, 4> Option{}; // Option1, Option2, Option3, Option7
    QPushButton* SSCommand3 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Visningsvinduer& m_vinduer;
};

} // namespace kv
