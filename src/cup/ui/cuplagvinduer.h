#pragma once

// The smaller cup windows: the cup team entry (DefCupLag), the cup pool data
// (CupPuljeData) and the renaming of a cup team (Cup_Endringer).

#include "shell/ui/vinduhjelp.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;

class DefCupLag : public QWidget {
    Q_OBJECT
public:
    DefCupLag(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // The cup size of the current cup pool, refused when not set; the team list.
    void aktiver();
    // Lists the cup teams of the current cup pool and counts them.
    Q_INVOKABLE void Fyll_CupLag();
    int AntallInnlagteCuplag() const { return m_antall; }

    QLabel* Label7 = nullptr;
    QLineEdit* NyttLag = nullptr;
    QPushButton* C_OK = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* C_Avbryt = nullptr;
    QPushButton* C_Oppdater = nullptr;

signals:
    // The cup was drawn: the cup table shows it.
    void trukket();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void leggTil();
    void slett();

    AppState& m_state;
    MessageService& m_meldinger;
    int m_antall = 0;
    Aktivering m_aktivering;
};

class CupPuljeData : public QWidget {
    Q_OBJECT
public:
    CupPuljeData(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Fills the window for the current cup pool (activation and a cup-pool step).
    void aktiver();
    // Empties the fields and fills the two lists.
    void Nullstill_CupPuljeData_Felter();
    // "Lagre PuljeData": the fields into the cup pool's row; true when saved.
    bool lagre();

    QLineEdit* T_CupKlasse = nullptr;
    QComboBox* C_TypeCupspill = nullptr;
    QLineEdit* T_AntallCuplag = nullptr;
    QComboBox* C_BronseFinale = nullptr;
    QPushButton* C_Lagre = nullptr;
    QPushButton* C_Ferdig = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    AppState& m_state;
    MessageService& m_meldinger;
    Aktivering m_aktivering;
};

class Cup_Endringer : public QWidget {
    Q_OBJECT
public:
    Cup_Endringer(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // The caption and the cup pool's teams.
    void aktiver();

    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* C_Endring = nullptr;
    QPushButton* C_Ferdig = nullptr;

signals:
    // A team was renamed: the cup table is built anew when shown next.
    void endret();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void endre();

    AppState& m_state;
    MessageService& m_meldinger;
    Aktivering m_aktivering;
};

} // namespace kv
