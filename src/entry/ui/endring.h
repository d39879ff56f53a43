#pragma once

// The change window of the current pool: rename, add or remove a team, take
// back one result or all of them, swap the running numbers of two teams, edit
// the type of game and class, delete the pool's teams. The window gathers the
// choice; the change itself is entry/endring.
//
// A team or a result picked for a change can also be dragged from the list or
// the grid onto the drop button AniButton1, which carries out the change as
// C_Endring does.

#include "entry/endring.h"
#include "shell/ui/puljevindu.h"
#include "shell/ui/vinduhjelp.h"

#include <QPushButton>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;

namespace kv {

struct AppState;
class MessageService;

// The drop button: takes a team dragged from the list or a result dragged
// from the grid and says so.
class Slippknapp : public QPushButton {
    Q_OBJECT
public:
    explicit Slippknapp(QWidget* parent = nullptr);
    // The kind of data the list and the grid drag.
    static QString mimeType();

signals:
    void sluppet();

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class Endring : public QWidget, public PuljeVindu {
    Q_OBJECT
public:
    Endring(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Each time the window becomes the active one: texts, the pool's type of
    // game and class, the team list; the results grid is emptied.
    void aktiver();
    // The window's texts in the interface language, in team or player wording;
    // empties the name and club fields. A language it does not know changes nothing.
    void Endring_Language();
    void puljeByttet() override;

    // Carries out the chosen change (C_Endring, or a drop on AniButton1).
    void utforEndring();

    int ValgtIndeks() const { return m_valgtIndeks; }
    const QString& GammeltNavn() const { return m_gammeltNavn; }
    // The chosen kind of change, Ingen when none is chosen.
    Endringstype valgtType() const;

    QGroupBox* Panel3D1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QLabel* Text3 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Label2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QGroupBox* F_TypeSpill = nullptr;
    QComboBox* T_TypeSpill = nullptr;
    QGroupBox* F_Klasse = nullptr;
    QLineEdit* T_Klasse = nullptr;
    QPushButton* C_Endring = nullptr;
    QPushButton* C_Avbryt = nullptr;
    QPushButton* C_Ferdig = nullptr;
    Slippknapp* AniButton1 = nullptr;
    QLabel* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;

signals:
    // A team was picked in the list (fraGrid false) or a result in the grid:
    // the small tool bar's pool controls are taken away while the change is
    // prepared.
    void endringForberedt(bool fraGrid);
    // The change is done or refused (closing steps), or cancelled: the pool
    // controls come back.
    void endringAvsluttet();
    void endringAvbrutt();
    // The window was activated: the pool controls are usable.
    void aktivert();
    // A type of game was picked for the pool (the main window shows it).
    void typeSpillValgt();
    // The window is closing.
    void lukkes();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void byggVindu();
    bool individuelt() const;
    void Fyll_Lagliste_Endring();
    void Fyll_Resultater_Pulje();
    void tomResultatgrid();
    void velgType(Endringstype type);
    void settLedetekst(Endringstype type);
    void listeValg(QListWidgetItem* item);
    // A click on a row of the results grid.
    void gridValg(int rad);
    // The grid's mark moved to another row, by a click or the keys.
    void markeringEndret();
    // The row the grid marks is the result picked.
    void velgResultat(int rad);
    // The identity of the result in the row the grid marks, 0 for none.
    qint64 markertResultat() const;
    void avbryt();
    void ferdig();
    void velgTypeSpill();
    void forlatTypeSpill();
    void forlatKlasse();
    void giMarkering();

    AppState& m_state;
    MessageService& m_meldinger;
    Aktivering m_aktivering;
    int m_valgtIndeks = 0;
    QString m_gammeltNavn;
    // The grid's mark is being set or cleared by the window itself.
    bool m_markerer = false;
    bool m_lukket = false;
    // A change is being carried out: it stores the type of game and class
    // itself, so the focus leaving them (to a message box) stores nothing more.
    bool m_utforer = false;
};

} // namespace kv
