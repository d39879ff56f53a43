/*
 * Builds the window where the user picks the folder that the tournament report is saved to. The
 * user can also create a new folder in it, and OK then saves the report there. The constructor
 * creates the widgets, lays them out on a grid and wires the buttons and the folder and drive
 * pickers. Once wired, each folder change in the list writes m_state.Katalog and shows the folder
 * in SSPanel2, and choosing a drive moves the list through velgStasjon. Each show refreshes the
 * file-name panel from the tournament name. OK reads Katalog, falling back to the listed folder,
 * before it hands off to Lagre_Turneringsrapport.
 */
#include "referees/ui/tildommerfil.h"

#include "shell/ui/dialogeier.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "files/ui/fillister.h"
#include "referees/turneringsrapport.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"
#include "shell/ui/ventepeker.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Makes a sunken, read-only panel whose text the mouse can select for copying; the window uses it
// for the file name and the chosen folder.
QLabel* lagPanel(const char* navn, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(navn));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(3);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Wraps one widget in a group box with a horizontal layout; the box has no title until settTekster
// sets it, so the frames come up untitled.
QGroupBox* lagRamme(const char* navn, QWidget* innhold, QWidget* parent)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(navn));
    auto* l = new QHBoxLayout(g);
    l->addWidget(innhold);
    return g;
}

} // namespace

TilDommerFil::TilDommerFil(AppState& state, MessageService& meldinger, Utskrift skrivUt, QWidget* parent)
    : QWidget(parent, EgetVindu)
    , m_state(state)
    , m_meldinger(meldinger)
    , m_skrivUt(std::move(skrivUt))
{
    Ventepeker vent;
    setObjectName(QStringLiteral("TilDommerFil"));

    PathSpec = new QLabel(this);
    PathSpec->setObjectName(QStringLiteral("PathSpec"));
    PathSpec->setAlignment(Qt::AlignCenter);
    PathSpec->setWordWrap(true);
    QFont stor = PathSpec->font();
    // Scales the label's own font, for example 10 pt to 13 pt, so the instruction stands out above
    // the lists.
    stor.setPointSizeF(stor.pointSizeF() * 1.3);
    PathSpec->setFont(stor);
    DriveDropDown = new Stasjonsliste(this);
    DriveDropDown->setObjectName(QStringLiteral("DriveDropDown"));
    DriveDropDown->setAccessibleName(QStringLiteral("Stasjoner"));
    DirsBox = new Mappeliste(this);
    DirsBox->setObjectName(QStringLiteral("DirsBox"));
    DirsBox->setAccessibleName(QStringLiteral("Kataloger"));
    SSPanel1 = lagPanel("SSPanel1", this);
    Frame1 = lagRamme("Frame1", SSPanel1, this);
    SSPanel2 = lagPanel("SSPanel2", this);
    Frame2 = lagRamme("Frame2", SSPanel2, this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Frame3 = lagRamme("Frame3", Text1, this);
    SSCommand2 = new QPushButton(this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setAutoDefault(false);
    // The index is captured by value, so each button calls SSCommand1_Click with its own slot: 0
    // for OK, 1 for Cancel.
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i] = new QPushButton(this);
        SSCommand1[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[i]->setAutoDefault(false);
        connect(SSCommand1[i], &QPushButton::clicked, this,
                guarded(m_state, m_meldinger, [this, i] { SSCommand1_Click(i); }));
    }
    connect(SSCommand2, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { SSCommand2_Click(); }));

    // Row 0 holds the instruction across both columns, and the folder list fills rows 1 to 3 on
    // the left. On the right sit the file name, the chosen folder and the new-folder block. Row 4
    // has the drives on the left and the buttons on the right, and both columns get equal stretch.
    auto* grid = new QGridLayout(this);
    grid->addWidget(PathSpec, 0, 0, 1, 2);
    grid->addWidget(DirsBox, 1, 0, 3, 1);
    grid->addWidget(Frame1, 1, 1);
    grid->addWidget(Frame2, 2, 1);
    auto* ny = new QVBoxLayout;
    ny->addWidget(Frame3);
    ny->addWidget(SSCommand2);
    ny->addStretch(1);
    grid->addLayout(ny, 3, 1);
    grid->addWidget(DriveDropDown, 4, 0);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(SSCommand1[0]);
    knapper->addWidget(SSCommand1[1]);
    grid->addLayout(knapper, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    resize(640, 400);
    // Tab goes in the order the window is read: the folders, the new folder
    // beside them, then the drives and the buttons below.
    tabRekke({DirsBox, Text1, SSCommand2, DriveDropDown, SSCommand1[0], SSCommand1[1]});

    // The folder list starts in the data folder; Katalog changes only when the
    // user changes the folder.
    const QString start = m_state.dataFolder.isEmpty() ? QDir::homePath() : m_state.dataFolder;
    // If the data folder cannot be shown (settMappe returns false), the list falls back to the
    // home folder; nothing further is tried if that fails too.
    if (!DirsBox->settMappe(start))
        DirsBox->settMappe(QDir::homePath());
    // The drive picker follows the folder the list actually ended on, which after a fallback is
    // the home folder rather than the data folder.
    DriveDropDown->settStasjonFor(DirsBox->mappe());
    // Connected only after the start folder is set, so setting the start folder does not write
    // Katalog or the panel; only later changes do.
    connect(DirsBox, &Mappeliste::mappeEndret, this, [this](const QString& m) {
        m_state.Katalog = m;
        SSPanel2->setText(QDir::toNativeSeparators(m));
    });
    // A chosen drive root goes to velgStasjon together with the list and the picker, so the folder
    // list and the drive shown move together.
    connect(DriveDropDown, &Stasjonsliste::stasjonValgt, this,
            [this](const QString& rot) { velgStasjon(DirsBox, DriveDropDown, m_meldinger, rot); });

    // Runs last, because it writes into every frame and button created above.
    settTekster();
}

// Picks one of four static text sets by language: Norsk and Dansk share the Norwegian set, and
// every other language gets the design set. It then writes the set into the title, frames and
// buttons.
void TilDommerFil::settTekster()
{
    // One UTF-8 literal per visible text, in the order they are applied below.
    struct T {
        const char *tittel, *pathSpec, *frame1, *frame2, *frame3, *ss2, *ok, *avbryt;
    };
    static const T norsk{"Skriv Turneringsrapport til",
                         "Velg ønsket katalog/plassering for lagring av turneringsrapport for turneringen!",
                         "Filnavn: ", "Valgt katalog:", "Navn på ny katalog", "Lage ny katalog", "OK / Lagre", "Avbryt"};
    static const T engelsk{"Save Tournament report to", "Select directory for saving the tournament report!",
                           "Filename: ", "Selected directory:", "Name of new directory", "Create new directory",
                           "OK / Save", "Cancel"};
    static const T svensk{"Skriv Turneringsrapport till",
                          "Välj önskat katalog/plassering för lagring av turneringsrapport för turneringen!",
                          "Filnamn: ", "Valgt katalog:", "Namn på ny katalog", "Lage ny katalog", "OK / Lagra",
                          "Avbryta"};
    // The window as designed, for the other languages.
    static const T design{"Skriv Til Turneringsrapport", "", "Filnavn:", "Valgt katalog:", "Navn på ny katalog:",
                          "   Lage ny katalog", "OK/Lagre", "Avbryt"};
    // Starts at the design set so that a language without its own case still gets texts.
    const T* t = &design;
    switch (langOf(m_state.Sprak, Chinese::None)) {
    case Lang::Norsk:
    case Lang::Dansk: t = &norsk; break;
    case Lang::English: t = &engelsk; break;
    case Lang::Svensk: t = &svensk; break;
    default: break;
    }
    // The literals hold letters such as ø and ä, so they are read as UTF-8.
    setWindowTitle(QString::fromUtf8(t->tittel));
    PathSpec->setText(QString::fromUtf8(t->pathSpec));
    Frame1->setTitle(QString::fromUtf8(t->frame1));
    Frame2->setTitle(QString::fromUtf8(t->frame2));
    Frame3->setTitle(QString::fromUtf8(t->frame3));
    // The edit's accessible name is copied from the frame title, so it changes language together
    // with the frame.
    Text1->setAccessibleName(Frame3->title());
    SSCommand2->setText(QString::fromUtf8(t->ss2));
    SSCommand1[0]->setText(QString::fromUtf8(t->ok));
    SSCommand1[1]->setText(QString::fromUtf8(t->avbryt));
}

// The name is derived anew on every call, so a tournament renamed since the last show appears the
// next time.
void TilDommerFil::visFilnavn()
{
    SSPanel1->setText(rapportfilnavn(m_state.TurneringNavn));
}

// The panel is filled before the base handler, so a window that was hidden and shown again names
// the current tournament.
void TilDommerFil::showEvent(QShowEvent* e)
{
    visFilnavn();
    QWidget::showEvent(e);
}

// OK (0) saves and then hides; any other index only hides. The window is hidden rather than
// closed, so it keeps its folder and texts for the next time.
void TilDommerFil::SSCommand1_Click(int index)
{
    Ventepeker vent;
    if (index == 0) {
        // Nothing chosen anywhere yet: the folder the list shows.
        if (m_state.Katalog.isEmpty())
            m_state.Katalog = DirsBox->mappe();
        // Katalog keeps the appended slash, so for example "C:/Rapporter" is stored as
        // "C:/Rapporter/" and a later OK leaves it unchanged.
        if (!m_state.Katalog.endsWith(u'/'))
            m_state.Katalog += u'/';
        Lagre_Turneringsrapport(m_state, m_meldinger, m_skrivUt, 1);
    }
    // Reached after both OK and Cancel.
    hide();
}

// Makes one subfolder named by Text1 inside the folder the list shows. It ends in one of four
// ways: no name, already there, error, or created.
void TilDommerFil::SSCommand2_Click()
{
    const QString tittel = QStringLiteral("Opprette ny katalog");
    const QString navn = Text1->text();
    // An empty name stops here with a critical message; nothing is touched on disk.
    if (navn.isEmpty()) {
        m_meldinger.show(MsgIcon::Critical, tittel, QString::fromUtf8("Du må angi et navn på ønsket katalog først!"));
        return;
    }
    const QString mappe = DirsBox->mappe();
    // The full path of the would-be folder, used for the existence test and the success message.
    const QString ny = QDir(mappe).filePath(navn);
    // The symlink test catches a link whose target is gone, which QFileInfo::exists reports as
    // missing. Names that fail erTryggtFilnavn skip this test and fall to the error below.
    if (erTryggtFilnavn(navn) && (QFileInfo::exists(ny) || QFileInfo(ny).isSymLink())) {
        m_meldinger.info(tittel, QStringLiteral("Katalog med dette navn finnes allerede, velg et annet navn!"));
        return;
    }
    // The typed name becomes one folder inside the one shown, nothing else.
    if (!erTryggtFilnavn(navn) || !QDir(mappe).mkdir(navn)) {
        // An unsafe name and a failed mkdir give the same message; QDir::mkdir creates only the
        // last level and fails if the name is already taken.
        m_meldinger.show(MsgIcon::Critical, tittel, QStringLiteral("Det oppstod en feil ved opprettelse av ny katalog!"));
        return;
    }
    // "\r" splits the message into three lines: the heading, the path in native separators, and
    // the closing words.
    m_meldinger.info(tittel, QStringLiteral("Ny katalog: ") + QStringLiteral("\r") + QDir::toNativeSeparators(ny)
                                 + QStringLiteral("\r") + QStringLiteral("ble opprettet"));
    // The list is refreshed so the new folder appears; the list stays in its folder, and Katalog
    // is not changed by creating the folder.
    Text1->clear();
    DirsBox->oppdater();
}

} // namespace kv
