// A tournament day that goes wrong in the ways a day goes wrong, through the
// main window only, with the program's own message boxes answered by a
// volunteer who presses Enter unless told otherwise.
//
// Midway another program (a backup, a sync client) holds the file locked, then
// is about to write to it, then the file is made read-only, then all is
// released: each command tried meanwhile says once what is wrong and names the
// file, nothing is half-written, and the work goes on afterwards. Values typed
// and saved without leaving their box are kept; a cup score that is no number
// is refused; a second result for a pair is asked about (No the default); one
// of two equal results is taken back. A damaged copy of the tournament is
// refused when opened and left byte for byte. The public display is started
// from its window, fills its screen, and stops.
//
// The test runs with the screens named by KV_SKJERMER (a file in
// tests/support): a laptop with a Full HD projector to its right, or the
// laptop alone.

#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "database/database.h"
#include "database/schema.h"
#include "display/skriftstorrelse.h"
#include "display/ui/plassering.h"
#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvinduer.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "app/filenames.h"
#include "referees/ui/dommer.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/qtmessageservice.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <deque>
#include <memory>
#include <optional>

using namespace kv;
using kvtest::aktiver;
using kvtest::bilde;
using kvtest::innhold;
using kvtest::naarModal;
using kvtest::skriv;
using kvtest::skrivOgEnter;
using kvtest::tekster;
using kvtest::velg;

namespace {

// The program's own message boxes, each answered by the volunteer: the next
// of the answers asked for is clicked, or else Enter is pressed, which gives
// the box's default button. Every message is kept for the test to read.
class Volontor : public MessageService {
public:
    explicit Volontor(QWidget* eier = nullptr) : m_ekte(eier) {}
    void settEier(QWidget* eier) { m_ekte.setParent(eier); }

    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override
    {
        vist.push_back({icon, title, text, buttons});
        std::optional<MsgAnswer> svar;
        if (!svarene.empty()) {
            svar = svarene.front();
            svarene.pop_front();
        }
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, svar] {
            auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boks || !boks->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            if (svar)
                boks->button(knapp(*svar))->click();
            else
                QTest::keyClick(boks, Qt::Key_Return);
        });
        timer->start();
        return m_ekte.show(icon, title, text, buttons);
    }

    QStringList tekster() const
    {
        QStringList ut;
        for (const auto& m : vist)
            ut.append(m.text);
        return ut;
    }
    void tom() { vist.clear(); }

    std::vector<kvtest::ShownMessage> vist;
    std::deque<MsgAnswer> svarene;

private:
    static QMessageBox::StandardButton knapp(MsgAnswer a)
    {
        switch (a) {
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Retry: return QMessageBox::Retry;
        case MsgAnswer::Abort: return QMessageBox::Abort;
        case MsgAnswer::Ignore: return QMessageBox::Ignore;
        case MsgAnswer::Ok: break;
        }
        return QMessageBox::Ok;
    }

    QtMessageService m_ekte;
};

// Presses a button as a keyboard shortcut or a screen reader does: the focus
// stays where it is, so no box is left before the press.
void trykkUtenFokusbytte(QAbstractButton* knapp)
{
    QAccessibleInterface* tilgang = QAccessible::queryAccessibleInterface(knapp);
    QVERIFY(tilgang && tilgang->actionInterface());
    // The press is animated: the click lands a moment later.
    QSignalSpy trykket(knapp, &QAbstractButton::clicked);
    tilgang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(trykket.wait(2000));
}

// Types into a box that does not have the focus (the focus stays elsewhere).
void skrivUtenFokus(QLineEdit* boks, const QString& tekst)
{
    QVERIFY(!boks->hasFocus());
    boks->selectAll();
    QTest::keyClick(boks, Qt::Key_Delete);
    QTest::keyClicks(boks, tekst);
}

QStringList sporring(const QString& sti, const char* sql)
{
    auto db = Database::open(sti, Database::Mode::ReadOnly);
    QStringList ut;
    for (const Row& r : db->query(QString::fromUtf8(sql))) {
        QStringList v;
        for (const QVariant& x : r.values())
            v.append(x.toString());
        ut.append(v.join(QLatin1Char('|')));
    }
    return ut;
}

QByteArray bytene(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Another program that holds the tournament file: with BEGIN EXCLUSIVE
// nobody may read or write it, with BEGIN IMMEDIATE (a reserved lock) it may
// be read but not written.
class AnnetProgram {
public:
    AnnetProgram(const QString& sti, const char* begin)
    {
        if (sqlite3_open_v2(QFile::encodeName(sti).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("the other program could not take the file: %s", sqlite3_errmsg(m_db));
    }
    ~AnnetProgram() { slipp(); }
    void slipp()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

constexpr auto Lesbar = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr auto Skrivbar = Lesbar | QFile::WriteOwner | QFile::WriteUser;

// The causes as every message about them words them.
const QString IBruk = QString::fromUtf8("er i bruk av et annet program");
const QString Skrivebeskyttet = QString::fromUtf8("skrivebeskyttet");

// The grid's texts and area as the font-size function reads them.
Gridflate flaten(const Visningsgrid& g)
{
    Gridflate f;
    f.flate = QSizeF(g.viewport()->size());
    f.rader = g.rowCount();
    f.radluft = Visningsgrid::Radluft;
    f.cellluft = Visningsgrid::Cellluft;
    for (int k = 0; k < g.columnCount(); ++k) {
        f.kolonner.push_back(g.columnWidth(k));
        QStringList t;
        for (int r = 0; r < g.rowCount(); ++r)
            t << g.celle(r, k);
        f.tekster.push_back(t);
    }
    return f;
}

} // namespace

class TestGjennomgangFeil : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void morningSetupKeepsWhatWasTyped();
    void midwayTheFileIsHeldThenReadOnlyThenReleased();
    void aSecondResultAndATakeBack();
    void cupScoresThatAreNoNumber();
    void aDamagedCopyIsRefusedUntouched();
    void thePublicDisplayFillsItsScreenAndStops();
    void cleanupTestCase();

private:
    // A message of the boundary about the open file, shown once for the
    // command just tried, with the cause asked for.
    void enMelding(const QString& hva, const QString& arsak);
    // The file as it was, with nothing left beside it.
    void urort(const QStringList& for_);
    // The volunteer looks at another program and comes back to the work window.
    void kommTilbake();
    frmSerieTabell* resultatvindu();
    void lagreResultat(frmSerieTabell* res, const QString& a, const QString& b, const char* pa, const char* pb,
                       int dommerrad);
    // One thing the volunteer does while the file fails: it is told once.
    void enHandling(const QString& hva, const QString& arsak, const std::function<void()>& gjor);

    QTemporaryDir m_hjem;
    AppState m_state;
    Volontor m_msg;
    std::unique_ptr<Hovedmeny2> m_h;
    QString m_fil;
    const QStringList m_lag{QString::fromUtf8("Ås BK"), QString::fromUtf8("Bøler"), QStringLiteral("Kvelmora"),
                            QStringLiteral("Dal")};
};

void TestGjennomgangFeil::initTestCase()
{
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    m_fil = QDir(data).filePath(QStringLiteral("Vinterdagen.bcd"));
    m_state.dataFolder = data;
    m_state.today = [] { return QDate(2026, 12, 12); };
    settStartverdier(m_state);
    lesSprakVedOppstart(m_state, innstillingsfilSti());
    m_h = std::make_unique<Hovedmeny2>(m_state, m_msg);
    m_msg.settEier(m_h.get());
    // An error that escapes a handler is said as the running program says it.
    if (auto* app = dynamic_cast<GuardedApplication*>(qApp))
        app->settRapportering(&m_state, &m_msg);
    // The organiser works on the laptop with the main window maximised.
    m_h->showMaximized();
    QTRY_VERIFY(m_h->isMaximized());
    aktiver(*m_h);
    QCOMPARE(m_h->screen(), QGuiApplication::primaryScreen());
}

void TestGjennomgangFeil::cleanupTestCase()
{
    if (auto* app = dynamic_cast<GuardedApplication*>(qApp))
        app->settRapportering(nullptr, nullptr);
    QFile::setPermissions(m_fil, Skrivbar);
    if (m_h) {
        m_h->kommando("FilAvslutt")->trigger();
        QTRY_VERIFY(!m_h->isVisible());
        m_h.reset();
    }
    QCOMPARE(sporring(m_fil, "PRAGMA integrity_check"), QStringList{"ok"});
}

void TestGjennomgangFeil::enMelding(const QString& hva, const QString& arsak)
{
    const QStringList t = m_msg.tekster();
    QVERIFY2(t.size() == 1, qPrintable(QString::number(t.size()) + QLatin1Char(' ') + hva + QStringLiteral(": ") + t.join(QStringLiteral(" / "))));
    QVERIFY2(t.first().contains(arsak), qPrintable(hva + QStringLiteral(": ") + t.first()));
    QVERIFY2(t.first().contains(m_fil), qPrintable(hva + QStringLiteral(": ") + t.first()));
    m_msg.tom();
}

void TestGjennomgangFeil::urort(const QStringList& for_)
{
    for (const char* ved : {"-journal", "-wal", "-shm"})
        QVERIFY2(!QFileInfo::exists(m_fil + QLatin1String(ved)), ved);
    QCOMPARE(innhold(m_fil), for_);
}

void TestGjennomgangFeil::enHandling(const QString& hva, const QString& arsak, const std::function<void()>& gjor)
{
    m_msg.tom();
    gjor();
    QTest::qWait(5);
    enMelding(hva, arsak);
}

void TestGjennomgangFeil::kommTilbake()
{
    // The work area loses its active window while another program has the
    // screen, and gives it back when the main window is active again, as the
    // window system has it; the offscreen platform tells neither.
    QMdiSubWindow* sw = m_h->mdiArea()->activeSubWindow();
    QVERIFY(sw);
    m_h->mdiArea()->setActiveSubWindow(nullptr);
    m_h->mdiArea()->setActiveSubWindow(sw);
    QTest::qWait(5);
}

frmSerieTabell* TestGjennomgangFeil::resultatvindu()
{
    m_h->kommando("G_Res")->trigger();
    return m_h->finnVindu<frmSerieTabell>();
}

void TestGjennomgangFeil::lagreResultat(frmSerieTabell* res, const QString& a, const QString& b, const char* pa,
                                        const char* pb, int dommerrad)
{
    res->Option1->setChecked(true);
    velg(res->List1, a);
    velg(res->List1, b);
    skriv(res->Text3, QString::fromLatin1(pa));
    skriv(res->Text4, QString::fromLatin1(pb));
    velg(res->MSFlexGrid3, dommerrad);
    QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
}

// The new tournament's basic data and the pool's options are typed and saved
// without the focus leaving the boxes (the save pressed by a shortcut or a
// screen reader); the teams, two referees and two results follow.
void TestGjennomgangFeil::morningSetupKeepsWhatWasTyped()
{
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, QStringLiteral("Vinterdagen"));
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    m_h->kommando("FilNyTurnering")->trigger();
    QVERIFY(QFile::exists(m_fil));
    QCOMPARE(m_state.Databasefil, m_fil);
    m_msg.tom();
    aktiver(*m_h);
    auto* tdata = m_h->finnVindu<Tdata>();
    QVERIFY(tdata);
    tdata->T_A_Puljer->setFocus();
    tdata->T_A_Puljer->selectAll();
    QTest::keyClicks(tdata->T_A_Puljer, QStringLiteral("2"));
    skrivUtenFokus(tdata->Visturnering, QString::fromUtf8("Vintercupen på Ås"));
    skrivUtenFokus(tdata->T_Sted, QString::fromUtf8("Åshallen"));
    QVERIFY(tdata->T_A_Puljer->hasFocus());
    bilde(*m_h, QStringLiteral("01-grunndata"));
    trykkUtenFokusbytte(tdata->Command1);
    QTRY_VERIFY(!m_h->finnVindu<Tdata>());
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(sporring(m_fil, "SELECT TurneringsNavn, TurneringSted, Puljer FROM Versjon"),
             QStringList{QString::fromUtf8("Vintercupen på Ås|Åshallen|2")});
    QCOMPARE(m_h->gCombo1()->count(), 2);

    m_h->kommando("TdataInnleggingLag")->trigger();
    auto* lag = m_h->finnVindu<DefLag>();
    QVERIFY(lag);
    const auto pulje = [&](const QStringList& lagene, const char* klasse) {
        for (const QString& l : lagene)
            skrivOgEnter(lag->NyttLag, l);
        QVERIFY(lag->NyttLag->hasFocus());
        lag->T_TypeSpill->lineEdit()->selectAll();
        QTest::keyClicks(lag->T_TypeSpill->lineEdit(), QStringLiteral("BOCCIA"));
        lag->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(lag->Combo1->lineEdit(), QString::fromLatin1(klasse));
        QVERIFY(lag->NyttLag->hasFocus());
        trykkUtenFokusbytte(lag->C_LagrePuljedata);
    };
    pulje(m_lag, "Senior");
    kvtest::velgPulje(*m_h, 2);
    pulje({QStringLiteral("Nord"), QStringLiteral("Syd"), QString::fromUtf8("Øst")}, "Junior");
    kvtest::velgPulje(*m_h, 1);
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(sporring(m_fil, "SELECT TypeSpill, Klasse FROM PuljeData WHERE PuljeNr<3 ORDER BY PuljeNr"),
             (QStringList{"BOCCIA|Senior", "BOCCIA|Junior"}));
    QCOMPARE(sporring(m_fil, "SELECT count(*) FROM SerieTabell GROUP BY Pulje ORDER BY Pulje"),
             (QStringList{"4", "3"}));
    bilde(*m_h, QStringLiteral("02-lag"));

    m_h->kommando("Dommere")->trigger();
    auto* dommer = m_h->finnVindu<Dommer>();
    QVERIFY(dommer);
    for (const auto& [nr, fornavn, etternavn] : {std::tuple{"801", "Kari", "Li"}, std::tuple{"802", "Per", "Ås"}}) {
        skriv(dommer->Text4, QString::fromUtf8(nr));
        skriv(dommer->Text1, QString::fromUtf8(fornavn));
        skriv(dommer->Text2, QString::fromUtf8(etternavn));
        dommer->SSCheck1->setChecked(true);
        QTest::mouseClick(dommer->SSCommand2, Qt::LeftButton);
    }
    QCOMPARE(m_msg.tekster(), QStringList());

    frmSerieTabell* res = resultatvindu();
    QVERIFY(res);
    lagreResultat(res, m_lag[0], m_lag[1], "2", "1", 1);
    lagreResultat(res, m_lag[2], m_lag[3], "3", "0", 2);
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(sporring(m_fil, "SELECT HLag, BLag, HPoeng, BPoeng, Dommer_Nr FROM Resultater ORDER BY rowid"),
             (QStringList{QString::fromUtf8("Ås BK|Bøler|2|1|801"), QStringLiteral("Kvelmora|Dal|3|0|802")}));
    bilde(*m_h, QStringLiteral("03-resultater"));
}

void TestGjennomgangFeil::midwayTheFileIsHeldThenReadOnlyThenReleased()
{
    frmSerieTabell* res = resultatvindu();
    QVERIFY(res);
    QCOMPARE(res->List1->count(), 4);
    const QStringList for_ = innhold(m_fil);
    m_msg.tom();
    // The next match typed in, its referee to be picked and the result stored.
    const auto nesteKamp = [&] {
        res->Option1->setChecked(true);
        velg(res->List1, m_lag[0]);
        velg(res->List1, m_lag[2]);
        skriv(res->Text3, QStringLiteral("4"));
        skriv(res->Text4, QStringLiteral("2"));
    };
    const auto dommer = [&] { velg(res->MSFlexGrid3, 1); };
    const auto lagre = [&] { QTest::mouseClick(res->C_Resultat, Qt::LeftButton); };
    const auto nyttLag = [](DefLag* lag) {
        return [lag] {
            // A name left from a try that failed is typed over.
            skriv(lag->NyttLag, QStringLiteral("Sen"));
            QTest::keyClick(lag->NyttLag, Qt::Key_Return);
        };
    };

    // 1. A backup program holds the file wholly: nothing may be read or
    //    written. The volunteer tries a result, then the change window.
    {
        AnnetProgram backup(m_fil, "BEGIN EXCLUSIVE");
        nesteKamp();
        QCOMPARE(m_msg.tekster(), QStringList());
        enHandling(QStringLiteral("a referee picked while the file is held"), IBruk, dommer);
        enHandling(QStringLiteral("a result stored while the file is held"), IBruk, lagre);
        // The entry stays for another try.
        QCOMPARE(res->Text1->text(), m_lag[0]);
        QCOMPARE(res->Text3->text(), QStringLiteral("4"));
        bilde(*m_h, QStringLiteral("04-holdt"));
        enHandling(QStringLiteral("the change window opened while the file is held"), IBruk,
                   [this] { m_h->kommando("EndringTurneringsdata")->trigger(); });
        backup.slipp();
    }
    urort(for_);
    // The window opened meanwhile fills itself when the volunteer comes back.
    auto* endring = m_h->finnVindu<Endring>();
    QVERIFY(endring);
    QCOMPARE(endring->List1->count(), 0);
    kommTilbake();
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(endring->List1->count(), 4);

    // 2. The backup's next run holds the file as the team window opens.
    {
        AnnetProgram backup(m_fil, "BEGIN EXCLUSIVE");
        enHandling(QStringLiteral("the team window opened while the file is held"), IBruk,
                   [this] { m_h->kommando("TdataInnleggingLag")->trigger(); });
        backup.slipp();
    }
    urort(for_);
    auto* lag = m_h->finnVindu<DefLag>();
    QVERIFY(lag);
    kommTilbake();
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(lag->List1->count(), 4);
    bilde(*m_h, QStringLiteral("05-fylt-igjen"));
    // A team picked while the file is held is told once; once the file is
    // free the keys pick teams again.
    {
        AnnetProgram backup(m_fil, "BEGIN EXCLUSIVE");
        enHandling(QStringLiteral("a team picked while the file is held"), IBruk, [lag] {
            QTest::mouseClick(lag->List1->viewport(), Qt::LeftButton, {},
                              lag->List1->visualItemRect(lag->List1->item(0)).center());
        });
        backup.slipp();
    }
    lag->List1->setFocus();
    QTest::keyClick(lag->List1, Qt::Key_Down);
    QCOMPARE(m_msg.tekster(), QStringList());
    QVERIFY2(lag->Frame2->title().endsWith(lag->List1->item(1)->text().trimmed()), qPrintable(lag->Frame2->title()));

    // 3. A sync client is about to write: the file may be read, not written.
    {
        AnnetProgram synk(m_fil, "BEGIN IMMEDIATE");
        enHandling(QStringLiteral("a team added while another program writes"), IBruk, nyttLag(lag));
        res = resultatvindu();
        QVERIFY(res);
        nesteKamp();
        dommer();
        QCOMPARE(m_msg.tekster(), QStringList());
        enHandling(QStringLiteral("a result stored while another program writes"), IBruk, lagre);
        synk.slipp();
    }
    urort(for_);

    // 4. The file is made read-only (a copy tool, a stick's write switch).
    QVERIFY(QFile::setPermissions(m_fil, Lesbar));
    enHandling(QStringLiteral("a result stored on a read-only file"), Skrivebeskyttet, lagre);
    m_h->kommando("TdataGrunndata")->trigger();
    auto* tdata = m_h->finnVindu<Tdata>();
    QVERIFY(tdata);
    QCOMPARE(m_msg.tekster(), QStringList());
    tdata->T_Sted->setFocus();
    skriv(tdata->T_Sted, QStringLiteral("Dalhallen"));
    enHandling(QStringLiteral("the basic data stored on a read-only file"), Skrivebeskyttet,
               [tdata] { trykkUtenFokusbytte(tdata->Command1); });
    bilde(*m_h, QStringLiteral("06-skrivebeskyttet"));
    m_h->kommando("TdataInnleggingLag")->trigger();
    lag = m_h->finnVindu<DefLag>();
    QVERIFY(lag);
    enHandling(QStringLiteral("a team added to a read-only file"), Skrivebeskyttet, nyttLag(lag));
    QVERIFY(QFile::setPermissions(m_fil, Skrivbar));
    urort(for_);

    // 5. Released: the same work is done once.
    nyttLag(lag)();
    m_h->kommando("TdataGrunndata")->trigger();
    tdata = m_h->finnVindu<Tdata>();
    QVERIFY(tdata);
    tdata->T_Sted->setFocus();
    skriv(tdata->T_Sted, QStringLiteral("Dalhallen"));
    trykkUtenFokusbytte(tdata->Command1);
    QTRY_VERIFY(!m_h->finnVindu<Tdata>());
    res = resultatvindu();
    QVERIFY(res);
    QCOMPARE(res->List1->count(), 5);
    nesteKamp();
    dommer();
    lagre();
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(sporring(m_fil, "SELECT HLag, BLag, HPoeng, BPoeng FROM Resultater ORDER BY rowid"),
             (QStringList{QString::fromUtf8("Ås BK|Bøler|2|1"), QStringLiteral("Kvelmora|Dal|3|0"),
                          QString::fromUtf8("Ås BK|Kvelmora|4|2")}));
    QCOMPARE(sporring(m_fil, "SELECT Lag FROM SerieTabell WHERE Pulje=1 AND Nr=5"), QStringList{"Sen"});
    QCOMPARE(sporring(m_fil, "SELECT TurneringSted FROM Versjon"), QStringList{"Dalhallen"});
    QCOMPARE(sporring(m_fil, "PRAGMA integrity_check"), QStringList{"ok"});
    bilde(*m_h, QStringLiteral("07-igjen"));
}

// The same pair again: the question's default is No, and Enter keeps the
// entry; Yes stores it. Of the two equal results, the one picked in the change
// window is taken back, again after a question whose default is No.
void TestGjennomgangFeil::aSecondResultAndATakeBack()
{
    frmSerieTabell* res = resultatvindu();
    QVERIFY(res);
    m_msg.tom();
    const QString sporsmal = QString::fromUtf8("Resultatet Ås BK - Bøler  2 - 1 er allerede lagret i puljen.\r\n"
                                               "Vil du lagre enda en kamp mellom disse lagene?");
    lagreResultat(res, m_lag[1], m_lag[0], "1", "2", 2);
    QCOMPARE(m_msg.tekster(), QStringList{sporsmal});
    QCOMPARE(int(m_msg.vist.back().buttons), int(MsgButtons::YesNoDefaultNo));
    QCOMPARE(sporring(m_fil, "SELECT count(*) FROM Resultater"), QStringList{"3"});
    QCOMPARE(res->Text1->text(), m_lag[1]);
    m_msg.tom();
    lagreResultat(res, m_lag[0], m_lag[1], "2", "1", 2);
    QCOMPARE(m_msg.tekster(), QStringList{sporsmal});
    m_msg.tom();
    m_msg.svarene.push_back(MsgAnswer::Yes);
    lagreResultat(res, m_lag[0], m_lag[1], "2", "1", 2);
    QCOMPARE(m_msg.tekster(), QStringList{sporsmal});
    m_msg.tom();
    QCOMPARE(sporring(m_fil, "SELECT HLag, BLag, HPoeng, BPoeng, Dommer_Nr FROM Resultater ORDER BY rowid"),
             (QStringList{QString::fromUtf8("Ås BK|Bøler|2|1|801"), QStringLiteral("Kvelmora|Dal|3|0|802"),
                          QString::fromUtf8("Ås BK|Kvelmora|4|2|801"), QString::fromUtf8("Ås BK|Bøler|2|1|802")}));

    m_h->kommando("EndringTurneringsdata")->trigger();
    auto* endring = m_h->finnVindu<Endring>();
    QVERIFY(endring);
    endring->Option4->click();
    // The rows of the two equal results, the referee in the last column.
    int rad801 = -1, rad802 = -1;
    for (int r = 0; r < endring->MSFlexGrid2->rowCount(); ++r) {
        const QStringList celler = kvtest::rad(endring->MSFlexGrid2, r);
        if (!celler.join(QLatin1Char(' ')).contains(QString::fromUtf8("Bøler")))
            continue;
        (celler.last() == QLatin1String("801") ? rad801 : rad802) = r;
    }
    QVERIFY(rad801 >= 0 && rad802 >= 0);
    const QString slett = QString::fromUtf8("Vil du virkelig slette kampen Ås BK - Bøler  2 - 1 (kamp nr 4, dommer 802)?");
    velg(endring->MSFlexGrid2, rad802, 1);
    QTest::mouseClick(endring->C_Endring, Qt::LeftButton);
    QCOMPARE(m_msg.tekster(), QStringList{slett});
    QCOMPARE(int(m_msg.vist.back().buttons), int(MsgButtons::YesNoDefaultNo));
    QCOMPARE(sporring(m_fil, "SELECT count(*) FROM Resultater"), QStringList{"4"});
    m_msg.tom();
    bilde(*m_h, QStringLiteral("08-tilbake"));
    velg(endring->MSFlexGrid2, rad802, 1);
    m_msg.svarene.push_back(MsgAnswer::Yes);
    QTest::mouseClick(endring->C_Endring, Qt::LeftButton);
    QCOMPARE(m_msg.tekster(), QStringList{slett});
    m_msg.tom();
    QCOMPARE(sporring(m_fil, "SELECT HLag, BLag, HPoeng, BPoeng, Dommer_Nr FROM Resultater ORDER BY rowid"),
             (QStringList{QString::fromUtf8("Ås BK|Bøler|2|1|801"), QStringLiteral("Kvelmora|Dal|3|0|802"),
                          QString::fromUtf8("Ås BK|Kvelmora|4|2|801")}));
    QCOMPARE(sporring(m_fil, "SELECT Lag, Kamper, HPoeng, BPoeng FROM SerieTabell WHERE Pulje=1 AND Lag LIKE '%BK'"),
             QStringList{QString::fromUtf8("Ås BK|2|6|3")});
    endring->C_Ferdig->click();
    QTRY_VERIFY(!m_h->finnVindu<Endring>());
}

// A cup of four: a score typed as letters or past the greatest number is
// refused once, in the volunteer's language, and nothing is stored.
void TestGjennomgangFeil::cupScoresThatAreNoNumber()
{
    m_h->kommando("Cupspill")->trigger();
    QVERIFY(m_h->kommando("ReturSeriespill")->isVisible());
    m_h->kommando("TdataGrunndata")->trigger();
    auto* tdata = m_h->finnVindu<Tdata>();
    QVERIFY(tdata);
    skriv(tdata->T_A_Cuplag, QStringLiteral("4"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!m_h->finnVindu<Tdata>());
    m_h->kommando("TdataInnleggingLag")->trigger();
    auto* cuplag = m_h->finnVindu<DefCupLag>();
    QVERIFY(cuplag);
    for (const char* l : {"Nord", "Syd", "Vest", "Ost"})
        skrivOgEnter(cuplag->NyttLag, QString::fromUtf8(l));
    QCOMPARE(m_msg.tekster(), QStringList());

    m_h->kommando("Cup_Res")->trigger();
    auto* cup = m_h->finnVindu<CupTabell>();
    QVERIFY(cup);
    QCOMPARE(cup->MSFlexGrid1->rowCount(), 2);
    const QStringList for_ = innhold(m_fil);
    const QString ugyldig = QString::fromUtf8("Resultatet må være et tall fra 0 til 32767!");
    for (const auto& [h, b] : {std::pair{"3", "abc"}, std::pair{"40000", "1"}}) {
        velg(cup->MSFlexGrid1, 0, 1);
        skriv(cup->Text3, QString::fromLatin1(h));
        skriv(cup->Text4, QString::fromLatin1(b));
        QTest::keyClick(cup->Text4, Qt::Key_Return);
        QCOMPARE(m_msg.tekster(), QStringList{ugyldig});
        m_msg.tom();
        QCOMPARE(kvtest::rad(cup->MSFlexGrid1, 0).mid(3), (QStringList{QString(), QString()}));
        QCOMPARE(cup->Text3->text(), QString::fromLatin1(h));
        QCOMPARE(cup->Text4->text(), QString::fromLatin1(b));
        urort(for_);
    }
    bilde(*m_h, QStringLiteral("09-cup"));
    skriv(cup->Text3, QStringLiteral("3"));
    skriv(cup->Text4, QStringLiteral("1"));
    QTest::keyClick(cup->Text4, Qt::Key_Return);
    QCOMPARE(m_msg.tekster(), QStringList());
    QCOMPARE(kvtest::rad(cup->MSFlexGrid1, 0).mid(3), (QStringList{"3", "1"}));

    m_h->kommando("ReturSeriespill")->trigger();
    QVERIFY(!m_h->kommando("ReturSeriespill")->isVisible());
    QCOMPARE(m_msg.tekster(), QStringList());
}

// Two damaged copies of the tournament, opened through the open command:
// each is refused with one message naming it and the damage, stays byte for
// byte, and the tournament open before stays open.
void TestGjennomgangFeil::aDamagedCopyIsRefusedUntouched()
{
    const QByteArray hel = bytene(m_fil);
    QVERIFY(hel.size() > 4096 + 100);
    const QString data = QFileInfo(m_fil).absolutePath();
    struct Kopi {
        const char* navn;
        QByteArray bytes;
    };
    QByteArray vendt = hel;
    for (qsizetype i = 4096; i < 4096 + 16; ++i)
        vendt[i] = char(vendt[i] ^ 0x5a);
    const Kopi kopier[] = {{"Avkuttet.bcd", hel.left(hel.size() / 2 + 100)}, {"Vendt.bcd", vendt}};
    for (const Kopi& k : kopier) {
        const QString sti = QDir(data).filePath(QString::fromLatin1(k.navn));
        {
            QFile f(sti);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(k.bytes);
        }
        m_msg.tom();
        m_h->kommando("HentServerdatabase")->trigger();
        auto* fra = m_h->findChild<FraFil*>();
        QVERIFY(fra);
        QVERIFY(fra->FileListBox);
        skriv(fra->TextBox, QString::fromLatin1(k.navn));
        QTest::mouseClick(fra->SSCommand1[0], Qt::LeftButton);
        const QStringList t = m_msg.tekster();
        QVERIFY2(t.size() == 1, qPrintable(t.join(QStringLiteral(" / "))));
        QVERIFY2(t.first().contains(QStringLiteral("Fil: ") + sti), qPrintable(t.first()));
        QVERIFY2(t.first().contains(QStringLiteral("filen er skadet")), qPrintable(t.first()));
        QCOMPARE(bytene(sti), k.bytes);
        for (const char* ved : {"-journal", "-wal", "-shm"})
            QVERIFY2(!QFileInfo::exists(sti + QLatin1String(ved)), ved);
        QCOMPARE(m_state.Databasefil, m_fil);
        QVERIFY(m_state.tournamentOpen());
        QTRY_VERIFY(!m_h->findChild<FraFil*>() || !m_h->findChild<FraFil*>()->isVisible());
    }
    m_msg.tom();
    frmSerieTabell* res = resultatvindu();
    QVERIFY(res);
    QCOMPARE(res->List1->count(), 5);
    QCOMPARE(m_msg.tekster(), QStringList());
}

// The public display started from its window on the screen it goes to: every
// grid fills its panel in the font the font-size function gives, no panel
// overlaps another, the stop closes it and the main window stays maximised.
// A range that holds no pool says so.
void TestGjennomgangFeil::thePublicDisplayFillsItsScreenAndStops()
{
    for (QMdiSubWindow* sw : m_h->mdiArea()->subWindowList())
        sw->close();
    m_h->kommando("G_VisRes")->trigger();
    auto* vinduer = m_h->findChild<Visningsvinduer*>();
    QVERIFY(vinduer);
    auto* admin = qobject_cast<VisResultat_Admin*>(vinduer->apent(Visning::VisResultat_Admin));
    QVERIFY(admin);
    kvtest::aktiverVindu(*admin);
    m_msg.tom();
    skriv(admin->Text1, QStringLiteral("5-2"));
    QTest::mouseClick(admin->SSCommand5, Qt::LeftButton);
    QCOMPARE(m_msg.tekster(), QStringList{QString::fromUtf8("Puljeområdet er tomt - ingen pulje vises!")});
    m_msg.tom();
    QCOMPARE(admin->Text1->text(), QStringLiteral("5-2"));
    QTRY_VERIFY(admin->Text1->hasFocus());
    bilde(*admin, QStringLiteral("10-tomt-omrade"));
    skriv(admin->Text1, QStringLiteral("1-2"));
    QTest::mouseClick(admin->SSCommand5, Qt::LeftButton);
    QCOMPARE(m_msg.tekster(), QStringList());

    QScreen* skjerm = eksternSkjerm();
    const QString storrelse = QStringLiteral("%1x%2").arg(skjerm->size().width()).arg(skjerm->size().height());
    const std::pair<const char*, QPushButton*> starter[] = {{"VisResultat3", admin->SSCommand2},
                                                            {"VisResultat4", admin->SSCommand3}};
    for (const auto& [navn, knapp] : starter) {
        kvtest::aktiverVindu(*admin);
        QTest::mouseClick(knapp, Qt::LeftButton);
        QCOMPARE(m_msg.tekster(), QStringList());
        QWidget* w = QString::fromLatin1(navn) == QLatin1String("VisResultat3")
            ? static_cast<QWidget*>(vinduer->visResultat3Apent())
            : static_cast<QWidget*>(vinduer->visResultat4Apent());
        QVERIFY2(w && w->isVisible(), navn);
        QVERIFY(m_h->isMaximized());
        QTRY_VERIFY(w->isMaximized());
        QCOMPARE(w->screen(), skjerm);
        QTRY_COMPARE(w->frameGeometry(), skjerm->availableGeometry());
        QTest::qWait(50);
        bilde(*w, QStringLiteral("11-%1-%2").arg(QLatin1String(navn), storrelse));

        QList<QRect> flater;
        int fylte = 0;
        for (Visningsgrid* g : w->findChildren<Visningsgrid*>()) {
            if (!g->isVisibleTo(w))
                continue;
            const QString gn = QStringLiteral("%1 %2").arg(QLatin1String(navn), g->objectName());
            const QRect r(g->mapTo(w, QPoint(0, 0)), g->size());
            QVERIFY2(w->rect().contains(r), qPrintable(gn));
            for (const QRect& annen : std::as_const(flater))
                QVERIFY2(!annen.intersects(r), qPrintable(gn));
            flater << r;
            if (!g->fyllerFlate())
                continue;
            ++fylte;
            int rader = 0;
            for (int i = 0; i < g->rowCount(); ++i)
                rader += g->rowHeight(i);
            QCOMPARE(rader, g->viewport()->height());
            const int piksler = storsteSkrift(flaten(*g), skriftmal(g->font()));
            QVERIFY2(g->font().pixelSize() == piksler,
                     qPrintable(QStringLiteral("%1: font %2 px, fits %3 px").arg(gn).arg(g->font().pixelSize()).arg(piksler)));
        }
        QVERIFY2(fylte == 2, navn);
    }

    kvtest::aktiverVindu(*admin);
    QTest::mouseClick(admin->SSCommand6, Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(!vinduer->apent(Visning::VisResultat3));
    QVERIFY(!vinduer->apent(Visning::VisResultat4));
    QVERIFY(m_h->isMaximized());
    QCOMPARE(m_msg.tekster(), QStringList());
    admin->close();
    QVERIFY(m_h->isMaximized());
}

int main(int argc, char** argv)
{
    const QByteArray skjermer = qgetenv("KV_SKJERMER");
    kvtest::brukSkjermer(skjermer.isEmpty() ? "to_skjermer.json" : skjermer.constData());
    GuardedApplication app(argc, argv);
    // The pictures of each set of screens go to a folder of their own.
    if (!skjermer.isEmpty())
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('_')
                                             + QFileInfo(QString::fromLocal8Bit(skjermer)).baseName());
    TestGjennomgangFeil test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gjennomgang_feil.moc"
