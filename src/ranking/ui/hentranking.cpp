/*
 * Builds the import window from the shared file chooser. The list shows *.rlt files for the
 * federation source and *.bcd files otherwise, and the window opens on the last used folder. The
 * name box copies its text into state.Filnavn on every change, and also sets the list's pattern
 * when focus leaves it. OK passes the shown folder and that file name to Importer_Rankinglister. A
 * failed import keeps the window open; any other outcome, or Avbryt, closes it, and the window
 * deletes itself when closed.
 */
#include "ranking/ui/hentranking.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/messageservice.h"
#include "files/ui/fillister.h"
#include "shell/ui/guarded.h"
#include "shell/ui/ventepeker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace kv {

HentRanking::HentRanking(AppState& state, MessageService& meldinger, Rankingkilde kilde, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_state(state)
    , m_meldinger(meldinger)
    , m_kilde(kilde)
{
    Ventepeker vent;
    const bool forbundet = kilde == Rankingkilde::Forbundet;
    setObjectName(forbundet ? QStringLiteral("HentRanking2") : QStringLiteral("HentRanking"));
    setWindowTitle(forbundet ? QStringLiteral("Hent Ranking 2") : QStringLiteral("Hent Ranking"));
    // Deletion on close is what Ranking::importer watches through destroyed, so the ranking window
    // can refresh itself.
    setAttribute(Qt::WA_DeleteOnClose);

    const Filvelger f = lagFilvelger(this);
    TextBox = f.TextBox;
    PathSpec = f.PathSpec;
    FileListBox = f.FileListBox;
    DirsBox = f.DirsBox;
    DriveDropDown = f.DriveDropDown;
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i] = f.SSCommand1[i];
        connect(SSCommand1[i], &QPushButton::clicked, this,
                guarded(m_state, m_meldinger, [this, i] { SSCommand1_Click(i); }));
    }
    // OK carries a picture and no text.
    SSCommand1[0]->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    SSCommand1[0]->setAccessibleName(QStringLiteral("OK"));
    SSCommand1[1]->setText(QStringLiteral("Avbryt"));

    leggFilvelger(this, f);
    setFixedSize(560, 360);

    connect(DriveDropDown, &Stasjonsliste::stasjonValgt, this,
            [this](const QString& rot) { velgStasjon(DirsBox, DriveDropDown, m_meldinger, rot); });
    connect(TextBox, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.Filnavn = t; });
    connect(FileListBox, &QListWidget::itemDoubleClicked, this,
            guarded(m_state, m_meldinger, [this](QListWidgetItem* i) {
                TextBox->setText(i->text());
                SSCommand1_Click(0);
            }));
    TextBox->installEventFilter(this);

    TextBox->setEnabled(true);
    FileListBox->settMonster(forbundet ? QStringLiteral("*.rlt") : QStringLiteral("*.bcd"));
    // The folder last used by a file window; one that is gone gives the data folder.
    bool iMappe = false;
    if (!m_state.Katalog.isEmpty()) {
        m_state.Katalog = rensMappe(m_state.Katalog);
        // settMappe reports whether the folder could be set. On failure the data folder is tried,
        // or the home folder when the data folder is empty, and home again if the data folder also
        // fails.
        iMappe = DirsBox->settMappe(m_state.Katalog);
    }
    if (!iMappe && !DirsBox->settMappe(m_state.dataFolder.isEmpty() ? QDir::homePath() : m_state.dataFolder))
        DirsBox->settMappe(QDir::homePath());
    PathSpec->setText(DirsBox->mappe());
    // The box starts with the pattern, all selected, so typing replaces it.
    TextBox->setText(FileListBox->monster());
    TextBox->selectAll();
}

HentRanking::~HentRanking()
{
    // ImportDommerliste is cleared on every close, whether or not an import ran.
    m_state.files.ImportDommerliste = false;
}

bool HentRanking::eventFilter(QObject* o, QEvent* e)
{
    // Leaving the name box: its text is the file name and the list's pattern.
    if (o == TextBox && e->type() == QEvent::FocusOut) {
        m_state.Filnavn = TextBox->text();
        FileListBox->settMonster(TextBox->text());
    }
    return QWidget::eventFilter(o, e);
}

void HentRanking::SSCommand1_Click(int index)
{
    if (index == 0) {
        const Importutfall u = Importer_Rankinglister(m_state, m_meldinger, m_kilde, DirsBox->mappe(), m_state.Filnavn);
        // A source that failed leaves the window open for another choice.
        if (u == Importutfall::Feilet)
            return;
    }
    lukkArbeidsvindu(this);
}

} // namespace kv
