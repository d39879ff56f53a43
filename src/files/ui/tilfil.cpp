/*
 * Builds and runs the save-as window: a file picker from lagFilvelger, a new-folder part that
 * starts hidden and is toggled by SSCommand3, and the OK and Cancel buttons. Edits flow straight
 * into AppState as they happen: the folder list writes Katalog, the name field writes Filnavn, and
 * leaving the name field also sets the file list's pattern. Each show goes back to the data folder
 * and resyncs Filnavn with the field. OK adds a '/' to Katalog if needed, hands Filnavn to
 * Kopier_Turnering and emits turneringKopiert on success; OK and Cancel both only hide the window.
 */
#include "files/ui/tilfil.h"

#include "shell/ui/dialogeier.h"
#include "files/kopiering.h"
#include "files/ui/fillister.h"
#include "files/ui/frafil.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/messageservice.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

namespace {

// Only the exact language name "Norsk" picks the Norwegian texts of the new-folder messages; every
// other language gets the English ones.
bool norsk(const AppState& s)
{
    return s.Sprak == QLatin1String("Norsk");
}

} // namespace

TilFil::TilFil(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent, EgetVindu)
    , m_state(state)
    , m_meldinger(meldinger)
{
    Ventepeker vent;
    setObjectName(QStringLiteral("TilFil"));

    // The picker's widgets are created by lagFilvelger and only kept here; the two buttons of
    // SSCommand1 come from it as well.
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
    SSCommand3 = new QPushButton(this);
    SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
    connect(SSCommand3, &QPushButton::clicked, this, &TilFil::SSCommand3_Click);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    SSCommand2 = new QPushButton(Frame1);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    connect(SSCommand2, &QPushButton::clicked, this, &TilFil::SSCommand2_Click);
    auto* ramme = new QHBoxLayout(Frame1);
    ramme->addWidget(Text1, 1);
    ramme->addWidget(SSCommand2);
    // The new-folder part starts hidden; SSCommand3_Click shows and hides it.
    Frame1->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(TextBox, 0, 0);
    grid->addWidget(PathSpec, 0, 1);
    grid->addWidget(FileListBox, 1, 0);
    grid->addWidget(DirsBox, 1, 1);
    grid->addWidget(DriveDropDown, 2, 1);
    grid->addWidget(SSCommand3, 2, 0);
    grid->addWidget(Frame1, 3, 0, 1, 2);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(SSCommand1[0]);
    knapper->addWidget(SSCommand1[1]);
    grid->addLayout(knapper, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    resize(600, 400);
    // Tab goes in the order the window is read, row by row.
    tabRekke({TextBox, FileListBox, DirsBox, SSCommand3, DriveDropDown, Text1, SSCommand2, SSCommand1[0],
              SSCommand1[1]});

    // These links are made before settTekster, tilProgrammappen and the name proposal below, so
    // the proposed name already reaches m_state.Filnavn through textChanged.
    connect(DirsBox, &Mappeliste::mappeEndret, this, [this](const QString& m) { m_state.Katalog = m; });
    connect(DriveDropDown, &Stasjonsliste::stasjonValgt, this, &TilFil::stasjonValgt);
    connect(TextBox, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.Filnavn = t; });
    connect(FileListBox, &QListWidget::itemDoubleClicked, this,
            guarded(m_state, m_meldinger, [this](QListWidgetItem* i) {
                TextBox->setText(i->text());
                // OK is disabled while the new-folder part is open, so a double-click then only
                // fills in the name and saves nothing.
                if (SSCommand1[0]->isEnabled())
                    SSCommand1_Click(0);
            }));
    // The filter below writes Filnavn and the list pattern when the name field loses focus.
    TextBox->installEventFilter(this);

    settTekster();
    FileListBox->settMonster(QStringLiteral("*.bcd"));
    tilProgrammappen();

    // The proposal: the name chosen last when it is listed, else the series
    // file's; and as long as no file is picked, the open tournament's own name.
    bool listet = false;
    // Example: a listed Filnavn "a.bcd" is put in the field; an unlisted, non-empty "x.bcd" leaves
    // the field as it was; an empty Filnavn gives the series file's name. Any of these is then
    // replaced by Databasetittel whenever the list has no selected file.
    for (int i = 0; i < FileListBox->count(); ++i)
        listet = listet || FileListBox->item(i)->text() == m_state.Filnavn;
    if (listet)
        TextBox->setText(m_state.Filnavn);
    else if (m_state.Filnavn.isEmpty())
        TextBox->setText(m_state.files.Seriefilnavn);
    if (FileListBox->valgtFil().isEmpty())
        TextBox->setText(m_state.Databasetittel);
    PathSpec->setText(DirsBox->mappe());
    TextBox->selectAll();
}

void TilFil::settTekster()
{
    struct T {
        const char *tittel, *ok, *avbryt, *ss2, *ss3, *frame1;
    };
    static const T tekster[] = {
        {"Skriv Til fil", "OK/Lagre", "Avbryt", "Opprett ny katalog", "Trykk for å opprette ny katalog",
         "Angi navn på ny katalog"},
        {"Skriv Til fil", "OK/Lagre", "Avbryt", "Opprett ny katalog", "Trykk for å opprette ny katalog",
         "Angi navn på ny katalog"},
        {"Write to File", "OK/Save", "Cancel", "Create new directory", "Click to create new directory",
         "Angi navn på ny katalog"},
        {"Skriva Till fil", "OK/Spara", "Avbryta", "Opprett ny katalog", "Tryck för att etablera ny katalog",
         "Ange namn på ny katalog"},
        {"Kirjoita tiedostoon", "/ Tallenna", "Peruuttaa", "Luo uusi hakemisto", "Napsauta luodaksesi uuden hakemiston",
         "Kirjoita uuden hakemiston nimi"}};
    // The window as designed, for a language without texts of its own.
    static const T design{"Skriv Til Fil", "OK", "Avbryt", "Opprett ny katalog", "Trykk for å opprette ny katalog",
                          "Angi navn på ny katalog"};
    const Lang lang = langOf(m_state.Sprak, Chinese::None);
    // Lang::Other falls back to the design texts; every other value indexes tekster directly, so
    // the rows of tekster follow the order of Lang's values.
    const T& t = lang == Lang::Other ? design : tekster[static_cast<int>(lang)];
    setWindowTitle(QString::fromUtf8(t.tittel));
    SSCommand1[0]->setText(QString::fromUtf8(t.ok));
    SSCommand1[1]->setText(QString::fromUtf8(t.avbryt));
    SSCommand2->setText(QString::fromUtf8(t.ss2));
    SSCommand3->setText(QString::fromUtf8(t.ss3));
    Frame1->setTitle(QString::fromUtf8(t.frame1));
    // The new-folder name field takes the frame's title as its accessible name, so it follows the
    // language too.
    Text1->setAccessibleName(Frame1->title());
}

void TilFil::tilProgrammappen()
{
    // An empty dataFolder starts the window in the home folder.
    const QString mappe = m_state.dataFolder.isEmpty() ? QDir::homePath() : m_state.dataFolder;
    DirsBox->settMappe(mappe);
    // Katalog is read back from the folder list rather than set from mappe, so it holds the folder
    // the list actually shows.
    m_state.Katalog = DirsBox->mappe();
    DriveDropDown->settStasjonFor(DirsBox->mappe());
}

void TilFil::showEvent(QShowEvent* e)
{
    // Each time it is shown the window starts in the program's folder, and the
    // name it shows is the name it will use (another file window may have
    // changed the one chosen last while this one was hidden).
    tilProgrammappen();
    m_state.Filnavn = TextBox->text();
    QWidget::showEvent(e);
}

bool TilFil::eventFilter(QObject* o, QEvent* e)
{
    // Only focus-out on the name field is handled; the event still goes on to the base filter, so
    // nothing is swallowed.
    if (o == TextBox && e->type() == QEvent::FocusOut) {
        m_state.Filnavn = TextBox->text();
        // The typed name doubles as the file list's pattern, replacing the *.bcd set at
        // construction.
        FileListBox->settMonster(TextBox->text());
    }
    return QWidget::eventFilter(o, e);
}

void TilFil::stasjonValgt(const QString& rot)
{
    velgStasjon(DirsBox, DriveDropDown, m_meldinger, rot);
}

void TilFil::SSCommand3_Click()
{
    // One button both opens and closes the new-folder part: opening disables OK, colours the
    // button red and focuses the name field; closing enables OK and colours it green. The texts
    // set here replace the one from settTekster.
    const bool vis = Frame1->isHidden();
    Frame1->setVisible(vis);
    SSCommand1[0]->setEnabled(!vis);
    const bool nb = norsk(m_state);
    if (vis) {
        SSCommand3->setStyleSheet(QStringLiteral("background-color: #ffc0c0"));
        SSCommand3->setText(nb ? QString::fromUtf8("Trykk for å avslutte oppretting ny katalog")
                               : QStringLiteral("Click to exit function for creating a new directory"));
        Text1->setFocus();
    } else {
        SSCommand3->setStyleSheet(QStringLiteral("background-color: #c0ffc0"));
        SSCommand3->setText(nb ? QString::fromUtf8("Trykk for å kunne opprette ny katalog")
                               : QStringLiteral("Click to create a new directory"));
    }
}

void TilFil::SSCommand2_Click()
{
    const bool nb = norsk(m_state);
    const QString navn = Text1->text();
    if (navn.isEmpty()) {
        m_meldinger.show(MsgIcon::Critical, QString(),
                         nb ? QString::fromUtf8("Du må angi et navn på ønsket katalog først!")
                            : QStringLiteral("You have to write a name for the new directory first!"));
        return;
    }
    const QString ny = QDir(DirsBox->mappe()).filePath(navn);
    // A name that erTryggtFilnavn rejects skips this exists test and falls to the creation-error
    // message below, as does a name that QDir::mkdir cannot make inside the chosen folder.
    if (erTryggtFilnavn(navn) && QFileInfo::exists(ny)) {
        m_meldinger.show(MsgIcon::Information, QString(),
                         nb ? QStringLiteral("Katalog med dette navn finnes allerede, velg et annet navn!")
                            : QStringLiteral("A directory with this name already exits, choose another name!"));
        return;
    }
    // The typed name becomes one folder inside the chosen one, nothing else.
    if (!erTryggtFilnavn(navn) || !QDir(DirsBox->mappe()).mkdir(navn)) {
        m_meldinger.show(MsgIcon::Critical, QString(),
                         nb ? QStringLiteral("Det oppstod en feil ved opprettelse av ny katalog!")
                            : QStringLiteral("An error occured when trying to create a new directory"));
        return;
    }
    m_meldinger.show(MsgIcon::Information, QString(),
                     nb ? QStringLiteral("Ny katalog: \n") + ny + QStringLiteral("\nble opprettet!")
                        : QStringLiteral("New directory: \n") + ny + QStringLiteral("\nwas created!"));
    // After success the folder list is refreshed, the part closed and OK enabled again, the same
    // end state as closing it with SSCommand3 except for that button's colour and text.
    DirsBox->oppdater();
    Frame1->hide();
    SSCommand1[0]->setEnabled(true);
}

void TilFil::SSCommand1_Click(int index)
{
    Ventepeker vent;
    if (index == 0) {
        // The trailing '/' is added to Katalog itself, so it stays in AppState after the copy.
        if (!m_state.Katalog.endsWith(u'/'))
            m_state.Katalog += u'/';
        // The title is kept so that a failed copy leaves m_state.Databasetittel as it was before
        // the attempt.
        const QString tittel = m_state.Databasetittel;
        if (Kopier_Turnering(m_state, m_meldinger, m_state.Filnavn))
            emit turneringKopiert();
        else
            m_state.Databasetittel = tittel;
    }
    // OK, whatever its outcome, and Cancel both only hide the window; visTilFil finds it again by
    // its object name and shows it.
    hide();
}

} // namespace kv
