#pragma once

// The team entry window of the current pool: its teams or players, the
// participants of each team, and the pool's options (type of game, class and
// subdivision, tie-break, team or individual play).

#include "shell/ui/puljevindu.h"
#include "shell/ui/vinduhjelp.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv {

struct AppState;
class MessageService;
struct PuljeOpsjoner;

class DefLag : public QWidget, public PuljeVindu {
    Q_OBJECT
public:
    DefLag(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~DefLag() override;

    // Loads the pool's options into the window (each time the window becomes
    // the active one).
    void aktiver();
    // The caption with pool and class, and the team list.
    void tegn();

    void forlaterPulje() override;
    void puljeByttet() override;

    const QString& ValgtLag() const { return m_valgtLag; }
    const QString& ValgtDeltaker() const { return m_valgtDeltaker; }
    const QString& SisteFelt() const { return m_sisteFelt; }

    // The caption after one more drawing, from the caption it has now.
    static QString tittelEtter(const QString& tittel, const QString& sprak, int pulje, const QString& klasse,
                               bool harTurnering);

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* L_Deltakere = nullptr;
    QListWidget* List2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* C_Reset = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* NyttLag = nullptr;
    QPushButton* C_OK = nullptr;
    QGroupBox* F_Forening = nullptr;
    QLineEdit* T_Forening = nullptr;
    QGroupBox* F_Type_Spill = nullptr;
    QComboBox* T_TypeSpill = nullptr;
    QGroupBox* P_Klasse = nullptr;
    QCheckBox* Check1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* F_Opsjon = nullptr;
    QRadioButton* O_Lagspill = nullptr;
    QRadioButton* O_Individuelt = nullptr;
    QPushButton* C_LagrePuljedata = nullptr;
    QPushButton* C_Ferdig = nullptr;

signals:
    // The pool options were saved (the main window shows the type of game).
    void puljedataLagret();
    // The window is closing (by its own button or the window's close box).
    void lukkes();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void byggVindu();
    void settTekster();
    void fyllLister();
    void Fyll_Lagliste_Innlegging();

    void leggTilLag();
    void velgLag();
    void visDeltakere();
    void leggTilDeltaker();
    void velgDeltaker();
    void slettValgtDeltaker();
    void slettDeltakerKnapp();
    void endreDeltaker();

    void lastOpsjoner(bool somTypevalg);
    void tomOpsjoner();
    void velgTypeSpill();
    void visUnderdeling(const QString& typeSpill, const QString& klasseT);
    void forlattTypeSpill();
    void klasseEndret();
    void individuelt();
    void lagspill();
    void settSpilleform(bool individuelt);
    void settSpilleformTekster(bool individuelt);
    void velgUnderdeling(QRadioButton* valgt);
    void lagrePuljedata();
    void enter();
    void ferdig();

    AppState& m_state;
    MessageService& m_meldinger;
    QString m_valgtLag;
    QString m_valgtDeltaker;
    QString m_sisteFelt;
    QString m_spilleform; // the play option the window shows
    bool m_laster = false;
    bool m_lagValgtVedTrykk = false; // the team list's choice changed since the button went down
    Aktivering m_aktivering;
};

} // namespace kv
