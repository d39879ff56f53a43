/*
 * Shows a window for choosing a file to open. It fills the shared file picker from the state's
 * flags, last folder and last file name. On OK it hands the chosen name to the import or open
 * routine that those flags select. The name box writes through to state.Filnavn on every change,
 * and its text becomes the list's pattern when it loses focus. The window deletes itself on close,
 * and its destructor clears ImportDommerliste, so the referee mode lasts for one window only.
 */
#include "files/ui/frafil.h"

#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"
#include "files/apning.h"
#include "files/import.h"
#include "files/ui/fillister.h"
#include "shell/ui/guarded.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

namespace kv {

FraFil::FraFil(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent, EgetVindu)
    , m_state(state)
    , m_meldinger(meldinger)
{
    Ventepeker vent;
    setObjectName(QStringLiteral("FraFil"));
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

    leggFilvelger(this, f);
    resize(560, 360);

    connect(DriveDropDown, &Stasjonsliste::stasjonValgt, this, &FraFil::stasjonValgt);
    connect(TextBox, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.Filnavn = t; });
    connect(FileListBox, &QListWidget::itemDoubleClicked, this,
            guarded(m_state, m_meldinger, [this](QListWidgetItem* i) {
                TextBox->setText(i->text());
                // A double click takes the file as if it had been picked and OK pressed.
                SSCommand1_Click(0);
            }));
    TextBox->installEventFilter(this);

    settTekster();

    // The pattern is set before any folder, so the first listing, caused by the folder list's
    // mappeEndret, already uses it.
    QString monster = QStringLiteral("*.bcd");
    if (m_state.files.ImportDommerliste) {
        monster = QStringLiteral("*.rst");
        // The name box is locked for the referee list, so the name can come only from a file
        // picked in the list.
        TextBox->setEnabled(false);
    } else {
        TextBox->setEnabled(true);
        if (m_state.GammelFilversjon)
            monster = m_state.Cupmodus ? QStringLiteral("*.cup") : QStringLiteral("*.bcd");
    }
    FileListBox->settMonster(monster);

    // The fallback folders are tried in order: dataFolder, or the current folder when dataFolder
    // is empty, and then the home folder.
    const QString program = m_state.dataFolder.isEmpty() ? QDir::currentPath() : m_state.dataFolder;
    bool iMappe = false;
    if (!m_state.Katalog.isEmpty()) {
        m_state.Katalog = rensMappe(m_state.Katalog);
        iMappe = DirsBox->settMappe(m_state.Katalog);
    }
    // A folder chosen last that is gone (a removed stick) gives the program's folder.
    if (!iMappe && !DirsBox->settMappe(program))
        DirsBox->settMappe(QDir::homePath());

    if (!m_state.Filnavn.isEmpty()) {
        for (int i = 0; i < FileListBox->count(); ++i) {
            if (FileListBox->item(i)->text() == m_state.Filnavn) {
                // Selecting the row fires itemSelectionChanged, which also writes the name into
                // the box.
                FileListBox->setCurrentRow(i);
                TextBox->setText(m_state.Filnavn);
                break;
            }
        }
    }
    PathSpec->setText(DirsBox->mappe());
    if (FileListBox->valgtFil().isEmpty())
        TextBox->setText(FileListBox->monster());
    TextBox->selectAll();
}

FraFil::~FraFil()
{
    m_state.files.ImportDommerliste = false;
}

void FraFil::settTekster()
{
    struct T {
        const char *tittel, *ok, *avbryt;
    };
    static const T tekster[] = {{"Hent Fra Fil", "OK", "Avbryt"},
                                {"Hent Fra Fil", "OK", "Afbryt"},
                                {"Import From File", "OK / Exit", "Cancel"},
                                {"Hãmta Från Fil", "OK", "Avbryta"},
                                {"Hae tiedostosta", "OK", "Peruuttaminen"}};
    // Lang::Other gets the designed window with an icon on OK; any other language picks its row of
    // tekster by its numeric value.
    const Lang lang = langOf(m_state.Sprak, Chinese::None);
    if (lang == Lang::Other) {
        // The window as designed: a picture on OK.
        setWindowTitle(QStringLiteral("Hent Fra Fil"));
        SSCommand1[0]->setText(QString());
        SSCommand1[0]->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        SSCommand1[0]->setAccessibleName(QStringLiteral("OK"));
        SSCommand1[1]->setText(QStringLiteral("Avbryt"));
        return;
    }
    const T& t = tekster[static_cast<int>(lang)];
    setWindowTitle(QString::fromUtf8(t.tittel));
    SSCommand1[0]->setText(QString::fromUtf8(t.ok));
    SSCommand1[1]->setText(QString::fromUtf8(t.avbryt));
}

bool FraFil::eventFilter(QObject* o, QEvent* e)
{
    // Leaving the name box: what it holds becomes the list's pattern.
    if (o == TextBox && e->type() == QEvent::FocusOut) {
        // Typing "*.cup" and leaving the box lists the cup files. A plain name lists only the file
        // of that name, since patterns must match the whole name.
        m_state.Filnavn = TextBox->text();
        FileListBox->settMonster(TextBox->text());
    }
    return QWidget::eventFilter(o, e);
}

void FraFil::stasjonValgt(const QString& rot)
{
    velgStasjon(DirsBox, DriveDropDown, m_meldinger, rot);
}

void FraFil::lukk()
{
    lukkArbeidsvindu(this);
}

void FraFil::SSCommand1_Click(int index)
{
    Ventepeker vent;
    // Cancel runs these steps too: AktivPulje, Katalog and the write protection are all handled
    // before the index is looked at.
    m_state.AktivPulje = 1;
    m_state.Katalog = DirsBox->mappe();
    // "/home/u" becomes "/home/u/", while the root stays "/".
    if (!m_state.Katalog.endsWith(u'/'))
        m_state.Katalog += u'/';
    fjernSkrivebeskyttelse(m_state.Katalog + m_state.Filnavn);

    if (index == 0) {
        if (m_state.files.ImportDommerliste) {
            // A refused referee list returns before lukk, leaving the window open for another
            // choice.
            if (Importer_Dommerliste(m_state, m_meldinger, [this] { emit dommerlisteImportert(); })
                == ImportUtfall::Avvist)
                return;
        } else if (m_state.Cupmodus) {
            m_state.Filnavn = TextBox->text();
            if (Apne_Valgt_Cupturnering(m_state, m_meldinger))
                emit cupturneringApnet();
        } else if (m_state.GammelFilversjon) {
            Importer_Data_AnnenDB(m_state, m_meldinger);
        } else if (Apne_Valgt_Turnering(m_state, m_meldinger)) {
            emit turneringApnet();
        }
    }
    lukk();
}

} // namespace kv
