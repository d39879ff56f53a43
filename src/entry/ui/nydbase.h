#pragma once

// The modal window that asks for the name of a new tournament. It creates
// nothing itself: it checks the name, asks for confirmation and hands back the
// path of the new database; closing it in any other way is a cancel.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;

class NyDBase : public QDialog {
    Q_OBJECT
public:
    NyDBase(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // NyTurneringAvbrutt: the user did not go through with it.
    bool NyTurneringAvbrutt() const { return m_avbrutt; }
    // The path of the new database and its file name (set on confirmation).
    const QString& databasefil() const { return m_databasefil; }
    const QString& databasetittel() const { return m_databasetittel; }

    QLineEdit* MaskedEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* C_Avbryt = nullptr;
    QPushButton* C_Ferdig = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void settTekster();
    void ferdig();

    AppState& m_state;
    MessageService& m_meldinger;
    bool m_avbrutt = false;
    QString m_databasefil;
    QString m_databasetittel;
};

} // namespace kv
