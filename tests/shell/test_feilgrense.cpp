// The error boundary. Every command of the main window and the main edits of
// every window run with the tournament file failing in the ways it fails in use
// — a trigger that refuses every write, a connection that may only read, the
// file locked by another program, a full disk, the file (or file and folder)
// made read-only or immutable while it is open — and each ends in one message
// that names the file and the cause, with the program running on and the file
// as it was.

#include "app/errorboundary.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "database/schema.h"
#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "ranking/ui/ranking.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/pulje.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/start.h"
#include "standings/standings.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace kv;

namespace {

// ---- A full disk: a file layer under SQLite whose writes fail while asked to.

bool diskFull = false;
// Filled once by installerFullDisk with the layer that was the default before; every wrapped file
// method forwards to the file this layer opens, so installerFullDisk must run before any
// connection is opened through the wrapper.
sqlite3_vfs* ekteVfs = nullptr;
// A copy of the default layer that differs only in name, file size and open. Because it is
// registered as the default, each connection opened after initTestCase goes through it, the
// program's own included.
sqlite3_vfs fullVfs;
// The one method table shared by every wrapped file. Each entry hands the call to the real file's
// own table, except xWrite, which answers SQLITE_FULL while diskFull is set.
sqlite3_io_methods fullMetoder;

// The file object SQLite allocates for the wrapping layer. base must stay the first member so that
// the sqlite3_file* SQLite passes around can be cast back to FullFil*. The real layer's file lives
// in the same allocation, just past this struct, because szOsFile is enlarged to hold both.
struct FullFil {
    sqlite3_file base;
    sqlite3_file* ekte;
};

// Recovers the real file from the handle SQLite passes to each method.
sqlite3_file* ekte(sqlite3_file* f)
{
    return reinterpret_cast<FullFil*>(f)->ekte;
}

// Opens the real file in place, then points SQLite at the forwarding table. SQLite has already
// allocated szOsFile bytes for f, so no memory is allocated here.
int fOpen(sqlite3_vfs*, const char* navn, sqlite3_file* f, int flagg, int* utFlagg)
{
    auto* ff = reinterpret_cast<FullFil*>(f);
    // ff + 1 is the first byte after the FullFil header, which is where the real layer's file
    // object is placed.
    ff->ekte = reinterpret_cast<sqlite3_file*>(ff + 1);
    const int rc = ekteVfs->xOpen(ekteVfs, navn, ff->ekte, flagg, utFlagg);
    // When the real open leaves no method table, for example because the open failed, the
    // wrapper's table is left null as well, so SQLite treats the file as never opened and calls no
    // method on it.
    ff->base.pMethods = ff->ekte->pMethods ? &fullMetoder : nullptr;
    return rc;
}

// Wraps the default file layer so that writes can be made to fail on demand. With diskFull false
// the wrapper only forwards, so connections behave as before; it is installed once, in
// initTestCase, before any tournament is opened.
void installerFullDisk()
{
    ekteVfs = sqlite3_vfs_find(nullptr);
    // Copying the whole structure keeps the real layer's delete, access, path, randomness and time
    // entries, so only opening files differs.
    fullVfs = *ekteVfs;
    fullVfs.zName = "kvfull";
    // Cleared because registering the layer links it into SQLite's own list.
    fullVfs.pNext = nullptr;
    // Room for the header and then the real file: if the real layer needs N bytes, each open gets
    // sizeof(FullFil) + N bytes.
    fullVfs.szOsFile = int(sizeof(FullFil)) + ekteVfs->szOsFile;
    fullVfs.xOpen = fOpen;
    auto& m = fullMetoder;
    // Version 3 because the shared-memory entries and the fetch entries are all filled; SQLite
    // calls them only on method tables of that version.
    m.iVersion = 3;
    m.xClose = [](sqlite3_file* f) { return ekte(f)->pMethods->xClose(ekte(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return ekte(f)->pMethods->xRead(ekte(f), b, n, o); };
    // The single point of failure. While diskFull is set, nothing reaches the real file, so the
    // file on disk stays as it was; reads, syncs and truncates still go through.
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return diskFull ? SQLITE_FULL : ekte(f)->pMethods->xWrite(ekte(f), b, n, o);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return ekte(f)->pMethods->xTruncate(ekte(f), n); };
    m.xSync = [](sqlite3_file* f, int fl) { return ekte(f)->pMethods->xSync(ekte(f), fl); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return ekte(f)->pMethods->xFileSize(ekte(f), n); };
    m.xLock = [](sqlite3_file* f, int l) { return ekte(f)->pMethods->xLock(ekte(f), l); };
    m.xUnlock = [](sqlite3_file* f, int l) { return ekte(f)->pMethods->xUnlock(ekte(f), l); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return ekte(f)->pMethods->xCheckReservedLock(ekte(f), r); };
    m.xFileControl = [](sqlite3_file* f, int op, void* a) { return ekte(f)->pMethods->xFileControl(ekte(f), op, a); };
    m.xSectorSize = [](sqlite3_file* f) { return ekte(f)->pMethods->xSectorSize(ekte(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return ekte(f)->pMethods->xDeviceCharacteristics(ekte(f)); };
    m.xShmMap = [](sqlite3_file* f, int i, int n, int b, void volatile** p) {
        return ekte(f)->pMethods->xShmMap(ekte(f), i, n, b, p);
    };
    m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return ekte(f)->pMethods->xShmLock(ekte(f), o, n, fl); };
    // xShmBarrier returns nothing, so there is no result to hand back.
    m.xShmBarrier = [](sqlite3_file* f) { ekte(f)->pMethods->xShmBarrier(ekte(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int d) { return ekte(f)->pMethods->xShmUnmap(ekte(f), d); };
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return ekte(f)->pMethods->xFetch(ekte(f), o, n, p); };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return ekte(f)->pMethods->xUnfetch(ekte(f), o, p); };
    // The second argument makes this layer the default for connections that name none.
    sqlite3_vfs_register(&fullVfs, 1);
}

// ---- The ways the file fails.

enum Svikt : int {
    Trigger = 1,         // every write refused by the database itself
    Skrivebeskyttet = 2, // the program's connection may only read
    Last = 4,            // another program holds the file locked
    DiskFull = 8,        // every write to the disk fails
    FilLesbar = 16,      // the file made read-only while it is open
    MappeLesbar = 32,    // the file and its folder made read-only
    Uforanderlig = 64,   // the file marked immutable (where the file system has the mark)
    Reservert = 128,     // another program is about to write: it may be read, not written
    // Every bit at once: an edit whose svikt is Alle is run against each of the eight failures,
    // one data row each.
    Alle = Trigger | Skrivebeskyttet | Last | DiskFull | FilLesbar | MappeLesbar | Uforanderlig | Reservert,
};

// The single bits in a fixed order, walked by both data functions to make one row per failure;
// each bit of Alle appears here once.
const Svikt AlleSvikt[] = {Trigger, Skrivebeskyttet, Last, DiskFull, FilLesbar, MappeLesbar, Uforanderlig, Reservert};

// Sets or clears the immutable mark; false where the file system has none.
bool settUforanderlig(const QString& sti, bool pa)
{
    // Opened for reading only; the flags are read and written through ioctls on this descriptor,
    // not through the file's contents.
    const int fd = ::open(QFile::encodeName(sti).constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened is reported like a file system without the mark, so the test is
    // skipped rather than failed.
    if (fd < 0)
        return false;
    int flagg = 0;
    // A file system without attribute flags refuses FS_IOC_GETFLAGS, so the mark is not attempted.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flagg) == 0;
    if (ok) {
        // Only the immutable bit changes; any other flags the file already has are written back
        // unchanged.
        flagg = pa ? (flagg | FS_IMMUTABLE_FL) : (flagg & ~FS_IMMUTABLE_FL);
        // Setting the mark usually needs privilege on Linux, so a refused set also yields false,
        // and the caller treats that as no support.
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flagg) == 0;
    }
    ::close(fd);
    // True only when both the read and the write of the flags succeeded.
    return ok;
}

// Read for everyone. Skrivbar adds the owner's write back when a failure is lifted, and Mappe
// keeps a folder enterable, so the file inside can still be reached while the folder is read-only.
constexpr auto Lesbar = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr auto Skrivbar = Lesbar | QFile::WriteOwner | QFile::WriteUser;
constexpr auto Mappe = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

// Names for the data row tags, e.g. the row "teams: add a team, disk full".
const char* sviktNavn(Svikt s)
{
    switch (s) {
    case Trigger: return "trigger";
    case Skrivebeskyttet: return "read-only";
    case Last: return "locked";
    case DiskFull: return "disk full";
    case FilLesbar: return "read-only file";
    case MappeLesbar: return "read-only file and folder";
    case Uforanderlig: return "immutable file";
    case Reservert: return "reserved for a writer";
    default: return "?";
    }
}

// What the engine says, or the cause in our words, which every message about
// the failure must name.
const char* motorTekst(Svikt s)
{
    // Locked and reserved both meet the other connection's lock, so both expect the engine's lock
    // text. The three permission failures expect the program's own Norwegian word for the cause
    // rather than an engine text.
    switch (s) {
    case Trigger: return "kv-testfeil";
    case Skrivebeskyttet: return "readonly";
    case Last:
    case Reservert: return "database is locked";
    case DiskFull: return "database or disk is full";
    case FilLesbar:
    case MappeLesbar:
    case Uforanderlig: return "skrivebeskyttet";
    default: return "?";
    }
}

// One trigger is made per table and per statement kind, so every write to any table of the schema
// is aborted.
const QStringList Handlinger{QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")};

// Makes the file fail in one way until slutt() (or the end of its life).
class Feil {
public:
    // The failure starts at once. The path is taken from the state now, and slutt lifts the
    // failure on the same path even if the state's file changes meanwhile.
    Feil(Svikt s, AppState& state) : m_svikt(s), m_state(state), m_sti(state.Databasefil)
    {
        switch (s) {
        case Trigger: {
            // The triggers are made through a separate connection, but they are stored in the
            // file, so the program's own connection meets them too. Names follow
            // kv_feil_<table>_<statement>, e.g. kv_feil_SerieTabell_INSERT, and slutt drops
            // exactly those names. Each trigger raises 'kv-testfeil', the text motorTekst expects.
            auto db = Database::open(m_sti);
            for (const TableDef& t : tournamentSchema())
                for (const QString& h : Handlinger)
                    db->exec(QStringLiteral("CREATE TRIGGER \"kv_feil_%1_%2\" BEFORE %2 ON \"%1\" "
                                            "BEGIN SELECT RAISE(ABORT, 'kv-testfeil'); END")
                                 .arg(QLatin1String(t.name), h));
            break;
        }
        case Skrivebeskyttet:
            // The program's own connection may read but not write, as with a read-only file.
            state.db().exec(QStringLiteral("PRAGMA query_only=1"));
            break;
        case Last:
        case Reservert:
            // A second raw connection holds a transaction open until slutt. BEGIN EXCLUSIVE gives
            // the locked case, where even reads fail; BEGIN IMMEDIATE gives the reserved case,
            // where the program may read but not write. The busy timeout lets this connection wait
            // up to 2000 ms for the program to let go of the file first. Any failure here is
            // fatal, since the case would then test nothing.
            if (sqlite3_open_v2(QFile::encodeName(m_sti).constData(), &m_annen, SQLITE_OPEN_READWRITE, nullptr)
                    != SQLITE_OK
                || sqlite3_busy_timeout(m_annen, 2000) != SQLITE_OK
                || sqlite3_exec(m_annen, s == Last ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)
                    != SQLITE_OK)
                qFatal("the file could not be locked: %s", sqlite3_errmsg(m_annen));
            break;
        case DiskFull:
            // The flag is global: while it is set, every wrapped write in the process fails, the
            // program's connection included.
            diskFull = true;
            break;
        case MappeLesbar:
            // Read-only folder first, then the file through the fall-through. slutt restores them
            // in the same order.
            QFile::setPermissions(QFileInfo(m_sti).absolutePath(), Lesbar | Mappe);
            [[fallthrough]];
        case FilLesbar:
            QFile::setPermissions(m_sti, Lesbar);
            break;
        case Uforanderlig:
            // Left false where the mark cannot be set; the test checks stottet() and skips.
            m_stottet = settUforanderlig(m_sti, true);
            break;
        default:
            break;
        }
    }
    // Whether the machine lets the file fail this way.
    bool stottet() const { return m_stottet; }
    // Lifts the failure even when a failed check returns from the test early. Lifting can throw,
    // since it runs SQL, and an exception must not leave a destructor, so it is logged instead.
    ~Feil()
    {
        try {
            slutt();
        } catch (const std::exception& e) {
            qWarning("the failure could not be lifted: %s", e.what());
        }
    }

    // Runs at most once: tests call it before their checks so that the checks see a working file,
    // and the destructor's later call then does nothing.
    void slutt()
    {
        if (m_sluttet)
            return;
        // Marked done before the undo starts, so an undo that throws partway is not attempted a
        // second time by the destructor.
        m_sluttet = true;
        switch (m_svikt) {
        case Trigger: {
            // The triggers are dropped through a fresh connection, as they were made.
            auto db = Database::open(m_sti);
            for (const TableDef& t : tournamentSchema())
                for (const QString& h : Handlinger)
                    db->exec(QStringLiteral("DROP TRIGGER \"kv_feil_%1_%2\"").arg(QLatin1String(t.name), h));
            break;
        }
        case Skrivebeskyttet:
            m_state.db().exec(QStringLiteral("PRAGMA query_only=0"));
            break;
        case Last:
        case Reservert:
            // Rolling back releases the lock before the connection is closed.
            sqlite3_exec(m_annen, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(m_annen);
            break;
        case DiskFull:
            diskFull = false;
            break;
        case MappeLesbar:
            // Write access comes back through Skrivbar, first for the folder and then, by falling
            // through, for the file.
            QFile::setPermissions(QFileInfo(m_sti).absolutePath(), Skrivbar | Mappe);
            [[fallthrough]];
        case FilLesbar:
            QFile::setPermissions(m_sti, Skrivbar);
            break;
        case Uforanderlig:
            // The mark is only cleared when it was actually set.
            if (m_stottet)
                settUforanderlig(m_sti, false);
            break;
        default:
            break;
        }
    }

private:
    Svikt m_svikt;
    AppState& m_state;
    QString m_sti;
    // Opened only for the locked and reserved failures; null for every other failure.
    sqlite3* m_annen = nullptr;
    bool m_sluttet = false;
    // True unless the immutable mark could not be set; no other failure changes it.
    bool m_stottet = true;
};

// An error that reached the event loop: the application object caught it, but
// no handler should have let it through.
int unnslapp = 0;
// The handler that was in place before; every message is still passed to it, so the test's output
// is unchanged.
QtMessageHandler forrigeHandterer = nullptr;
// Counts the messages that report an error reaching the event loop, matched by substring, so the
// text may carry more words around it.
void tellUnnslapp(QtMsgType type, const QMessageLogContext& ctx, const QString& tekst)
{
    if (tekst.contains(QLatin1String("an error reached the event loop")))
        ++unnslapp;
    forrigeHandterer(type, ctx, tekst);
}

// A tournament with four Boccia teams in pool 1, a participant, a referee, one
// stored result and a point total that recomputing changes, open in the main
// window.
struct Turnering {
    // Declared first, so it is destroyed last, after s, msg and h, which refer into it; h's window
    // is therefore gone before the tournament it uses.
    kvtest::TempTournament t{3};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    std::unique_ptr<Hovedmeny2> h;

    // Builds the tournament through SQL, registers one result through the program, then opens the
    // main window on it.
    Turnering()
    {
        s.Sprak = QStringLiteral("Norsk");
        Database& db = s.db();
        // Pool 1 becomes a Boccia team pool for seniors, with Tie_Break set to 0.
        db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA', Klasse='Senior', Opsjon='Lagspill', "
                               "Tie_Break=0 WHERE PuljeNr=1"));
        int nr = 1;
        // The four teams are numbered 1 to 4 in pool 1 through nr++.
        for (const char* lag : {"Lag A", "Lag B", "Lag C", "Lag D"})
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                                   "BPoeng, Poeng) VALUES (1, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                    {nr++, QString::fromUtf8(lag)});
        // Lag D is given a match and a win in the table with no stored result behind them.
        db.exec(QStringLiteral("UPDATE SerieTabell SET Kamper=1, Seire=1 WHERE Lag='Lag D'"));
        db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag A', 'Per')"));
        db.exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia, "
                               "Dommer_Curling, Dommer_Fotball, Dommer_Handball) VALUES (12, 'Per', 'Hansen', -1, 0, 0, 0)"));
        s.AktivPulje = 1;
        // AktivPulje is set first, so these are pool 1's settings, and they are in the state
        // before the result below is registered.
        lesPuljeInnstillinger(s);
        // Lag A against Lag B, 3 to 1. Failure is fatal, since every case depends on this result.
        if (!registrerResultat(s, msg, Kampresultat{QStringLiteral("Lag A"), QStringLiteral("Lag B"), QStringLiteral("3"),
                                                    QStringLiteral("1"), false, false, QString()},
                               {}))
            qFatal("the result could not be stored");

        h = std::make_unique<Hovedmeny2>(s, msg);
        h->setAttribute(Qt::WA_DeleteOnClose, false);
        h->settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
        // The font dialog answers with no font, as if cancelled, and the printer setup answers
        // false, so neither command waits on a real dialog.
        h->skriftdialog = [](const QFont&) { return std::optional<QFont>(); };
        h->skriveroppsettdialog = [](QPrinter&) { return false; };
        h->show();
        // Called after show(), as the other test of the main window does.
        h->turneringApnet();
        // Setup messages are dropped, so that checks such as shown.empty() see only what the case
        // itself caused.
        msg.clear();
    }
    // Every other top-level window is closed before the main window.
    ~Turnering()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != h.get())
                w->close();
        h->close();
    }

    // Triggers the named command. An unknown name gives a disabled action, as
    // anUnknownCommandIsInert checks, so triggering it does nothing.
    void kommando(const char* navn) { h->kommando(QString::fromLatin1(navn))->trigger(); }
    // Opens the team window through its command and returns it.
    DefLag* deflag()
    {
        kommando("TdataInnleggingLag");
        return h->finnVindu<DefLag>();
    }
    frmSerieTabell* resultatvindu()
    {
        kommando("TdataInnleggRes");
        return h->finnVindu<frmSerieTabell>();
    }
    // Chooses a team in the team entry window, and a participant of it.
    static void velg(QListWidget* liste, const QString& tekst)
    {
        const auto treff = liste->findItems(tekst, Qt::MatchExactly);
        if (treff.isEmpty())
            qFatal("no list entry %s", qPrintable(tekst));
        liste->setCurrentItem(treff.first());
    }
    // The lowest rowid; right after setup this is the one result registered by the constructor.
    qint64 resultatId() const
    {
        return s.db().scalar(QStringLiteral("SELECT rowid FROM Resultater ORDER BY rowid LIMIT 1")).toLongLong();
    }
};

// A modal box that takes the focus from the window below while it is up, as
// a message box of the program does, and is answered at once.
void apenBoks()
{
    // exec() runs a nested event loop, so events already queued for the windows below are handled
    // while the box is up.
    QDialog boks;
    boks.setModal(true);
    auto* felt = new QLineEdit(&boks);
    // The zero timer fires once exec's loop runs. The field takes the focus, which is what takes
    // it from the window below, and the box accepts itself 20 ms later.
    QTimer::singleShot(0, &boks, [&boks, felt] {
        felt->setFocus();
        QTimer::singleShot(20, &boks, &QDialog::accept);
    });
    boks.exec();
}

// One edit of a window: made ready while the file works, done while it fails.
// The check afterwards may look at the window.
struct Redigering {
    const char* navn;
    int svikt;              // the failures it meets: a read fails only when the file is locked
    const char* egenMelding; // the operation's own message, where it has one
    std::function<std::function<void()>(Turnering&)> forbered; // gives the edit
    // Optional check on the window or state. It runs after the failure is lifted and the message
    // is checked, and before skriverIgjen.
    std::function<void(Turnering&)> etterpa = {};
};

// Built once; each entry's index is the value of the data column, so the order must stay fixed for
// the whole run. Each forbered prepares the edit while the file works and returns the single last
// step, which runs while it fails.
const std::vector<Redigering>& redigeringer()
{
    static const std::vector<Redigering> r = {
        {"basic data: store", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("TdataGrunndata");
             auto* w = tu.h->finnVindu<Tdata>();
             // Four pools are entered, so the store has something to write.
             w->T_A_Puljer->setText(QStringLiteral("4"));
             return [w] { w->Command1->click(); };
         }},
        {"basic data: cancel", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("TdataGrunndata");
             auto* w = tu.h->finnVindu<Tdata>();
             return [w] { w->C_Avbryt->click(); };
         }},
        {"start: the tournament named on the command line", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> { return [&tu] { visApnetTurnering(*tu.h); }; }},
        {"teams: add a team", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             w->NyttLag->setText(QStringLiteral("Lag E"));
             return [w] { w->C_OK->click(); };
         }},
        {"teams: add a team with Enter", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             w->NyttLag->setText(QStringLiteral("Lag E"));
             // The same store as the case above, reached with Return in the name field instead of
             // the button.
             return [w] { QTest::keyClick(w->NyttLag, Qt::Key_Return); };
         }},
        {"teams: add a participant", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             Turnering::velg(w->List1, QStringLiteral(" Lag A"));
             w->Text2->setText(QStringLiteral("Kari"));
             return [w] { w->Command1->click(); };
         }},
        {"teams: delete a participant", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             Turnering::velg(w->List1, QStringLiteral(" Lag A"));
             Turnering::velg(w->List2, QStringLiteral("Per"));
             return [w, &tu] {
                 // The answer is queued before the click, so the confirming question is answered
                 // Yes.
                 tu.msg.answer(MsgAnswer::Yes);
                 w->SSCommand1->click();
             };
         }},
        {"teams: delete a participant with Delete", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             Turnering::velg(w->List1, QStringLiteral(" Lag A"));
             Turnering::velg(w->List2, QStringLiteral("Per"));
             return [w] { QTest::keyClick(w->List2, Qt::Key_Delete); };
         }},
        {"teams: rename a participant", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             Turnering::velg(w->List1, QStringLiteral(" Lag A"));
             Turnering::velg(w->List2, QStringLiteral("Per"));
             w->Text1->setText(QStringLiteral("Pål"));
             return [w] { w->SSCommand2->click(); };
         }},
        {"teams: store the pool options", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             return [w] { w->C_LagrePuljedata->click(); };
         }},
        {"teams: type a class", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             // One character typed into the editable class box is the whole edit.
             return [w] { QTest::keyClicks(w->Combo1->lineEdit(), QStringLiteral("X")); };
         }},
        {"teams: choose a type of game", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             DefLag* w = tu.deflag();
             // Emitting activated(0) stands for the user choosing the first entry of the list.
             return [w] { emit w->T_TypeSpill->activated(0); };
         }},
        {"teams: the next pool", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             // Leaving the pool writes the class shown.
             tu.deflag()->Combo1->setEditText(QStringLiteral("Klasse 2"));
             // The check afterwards expects the pool to stay 1 when the class cannot be written.
             return [&tu] { tu.kommando("G_HPIL"); };
         },
         [](Turnering& tu) { QCOMPARE(tu.s.AktivPulje, 1); }},
        {"change: rename a team", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("EndringTurneringsdata");
             auto* w = tu.h->finnVindu<Endring>();
             w->Option1->click();
             kvtest::velg(w->List1, QStringLiteral("Lag C"));
             kvtest::skriv(w->Text1, QStringLiteral("Lag X"));
             return [w] { QTest::mouseClick(w->C_Endring, Qt::LeftButton); };
         }},
        {"change: rename a team with results, pressed without leaving the name", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("EndringTurneringsdata");
             auto* w = tu.h->finnVindu<Endring>();
             w->Option1->click();
             kvtest::velg(w->List1, QStringLiteral("Lag A"));
             // The main window is made active so that setFocus really puts the focus in the name
             // field, and the button is then pressed while the field still has it.
             QApplication::setActiveWindow(tu.h.get());
             w->Text1->setFocus();
             kvtest::skriv(w->Text1, QStringLiteral("Lag X"));
             // click() presses without moving the focus, so the name field never loses it. The
             // mouseClick cases send real mouse events, so the button takes the focus first.
             return [w] { w->C_Endring->click(); };
         }},
        {"change: type of game and class, clicked from the class box", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("EndringTurneringsdata");
             auto* w = tu.h->finnVindu<Endring>();
             w->Option7->click();
             QApplication::setActiveWindow(tu.h.get());
             w->T_Klasse->setFocus();
             w->T_Klasse->selectAll();
             // selectAll() first, so the typed text replaces the class instead of adding to it.
             QTest::keyClicks(w->T_Klasse, QStringLiteral("Veteraner"));
             return [w] { QTest::mouseClick(w->C_Endring, Qt::LeftButton); };
         }},
        {"change: type of game and class, pressed from the class box", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("EndringTurneringsdata");
             auto* w = tu.h->finnVindu<Endring>();
             w->Option7->click();
             QApplication::setActiveWindow(tu.h.get());
             w->T_Klasse->setFocus();
             w->T_Klasse->selectAll();
             QTest::keyClicks(w->T_Klasse, QStringLiteral("Veteraner"));
             return [w] { w->C_Endring->click(); };
         }},
        {"change: add a team", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("EndringTurneringsdata");
             auto* w = tu.h->finnVindu<Endring>();
             w->Option2->click();
             kvtest::skriv(w->Text1, QStringLiteral("Lag E"));
             return [w] { QTest::mouseClick(w->C_Endring, Qt::LeftButton); };
         }},
        {"schedule: show the match schedule", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> { return [&tu] { tu.kommando("VisKampOppsett"); }; }},
        {"results: store a result", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             frmSerieTabell* w = tu.resultatvindu();
             w->Check1->setChecked(false);
             // Lag C against Lag D, 2 to 1.
             w->Text1->setText(QStringLiteral("Lag C"));
             w->Text2->setText(QStringLiteral("Lag D"));
             w->Text3->setText(QStringLiteral("2"));
             w->Text4->setText(QStringLiteral("1"));
             return [w] { w->C_Resultat->click(); };
         }},
        {"results: take a result back", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             const qint64 id = tu.resultatId();
             // The deletion must report that it did not succeed.
             return [&tu, id] { QVERIFY(!Slett_Kampresultat(tu.s, tu.msg, id)); };
         }},
        {"results: referee by number", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             frmSerieTabell* w = tu.resultatvindu();
             w->Text6->setText(QStringLiteral("12"));
             return [w] {
                 // A FocusOut as if the user tabbed away from the field; this is what makes the
                 // window look up referee 12, the one inserted in setup.
                 QFocusEvent ut(QEvent::FocusOut, Qt::TabFocusReason);
                 QApplication::sendEvent(w->Text6, &ut);
             };
         }},
        {"results: referee from the list", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             frmSerieTabell* w = tu.resultatvindu();
             // Fewer than two rows means row 1, clicked below, does not exist.
             if (w->MSFlexGrid3->rowCount() < 2)
                 qFatal("no referee listed");
             return [w] { emit w->MSFlexGrid3->cellClicked(1, 0); };
         }},
        {"results: the refill for another pool", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             frmSerieTabell* w = tu.resultatvindu();
             // The refill is called directly, as a pool change would call it.
             return [w] { w->puljeByttet(); };
         }},
        {"results: the results list", Last, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             frmSerieTabell* w = tu.resultatvindu();
             return [w] { w->C_KampRes[0]->click(); };
         }},
        {"ranking: seed the list into a pool", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             Database& db = tu.s.db();
             // Ranking classes are made first, then three players named Berg are put in class 1.
             Opprett_Rankingklasser(db);
             int nr = 1;
             for (const char* navn : {"Kari", "Siri", "Anne"})
                 db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, "
                                        "KlasseNr, Opt1, Opt2) VALUES (?, ?, 'Berg', '', ?, 0, ?, 0, 0)"),
                         {nr, QString::fromLatin1(navn), nr, 1});
             tu.kommando("G_Ranking");
             auto* w = tu.h->finnVindu<Ranking>();
             if (!w)
                 qFatal("no ranking window");
             // A player picked for the transfer.
             w->Option5->click();
             // The first player is picked. The check afterwards expects pool 2, the pool entered
             // here, to hold no teams once the transfer has failed.
             kvtest::velg(w->MSFlexGrid1, 1);
             w->Text8->setText(QStringLiteral("2"));
             return [w] { w->SSCommand8->click(); };
         },
         [](Turnering& tu) {
             QCOMPARE(tu.s.db().scalar(QStringLiteral("SELECT count(*) FROM SerieTabell WHERE Pulje=2")).toInt(), 0);
         }},
        {"cup: store a cup result", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             Database& db = tu.s.db();
             // A cup pool of four teams, with two matches filled in the cup table, and the state
             // set to match.
             db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=4 WHERE PuljeNr=1"));
             db.exec(QStringLiteral("UPDATE CupTabell SET HLag='Lag A', BLag='Lag B', XFinale=4 "
                                    "WHERE Nr=29 AND CupPulje=1"));
             db.exec(QStringLiteral("UPDATE CupTabell SET HLag='Lag C', BLag='Lag D', XFinale=4 "
                                    "WHERE Nr=30 AND CupPulje=1"));
             tu.s.AntallCuplag = 4;
             tu.s.cup.CupRunde = 4;
             tu.s.AktivCupPulje = 1;
             // Shown directly, deleted on close; it does not go through a main window command.
             auto* w = new CupTabell(tu.s, tu.msg);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->show();
             // Guarded by the check on Text1, so a wrong pick ends the run instead of storing
             // another match.
             kvtest::velg(w->MSFlexGrid1, 0, 1);
             if (w->Text1->text() != QLatin1String("Lag A"))
                 qFatal("no cup match chosen");
             w->Text3->setText(QStringLiteral("3"));
             w->Text4->setText(QStringLiteral("1"));
             return [w] { w->C_LeggInn->click(); };
         }},
        {"cup: rename a cup team with Enter", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             Database& db = tu.s.db();
             db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=4 WHERE PuljeNr=1"));
             int nr = 1;
             // Four cup teams in cup pool 1; the window must list all four before the edit.
             for (const char* lag : {"Lag A", "Lag B", "Lag C", "Lag D"})
                 db.exec(QStringLiteral("INSERT INTO CupLag (Nr, Lag, CupPulje) VALUES (?, ?, 1)"),
                         {nr++, QString::fromLatin1(lag)});
             tu.s.AntallCuplag = 4;
             tu.s.AktivCupPulje = 1;
             auto* w = new Cup_Endringer(tu.s, tu.msg);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->show();
             if (w->List1->count() != 4)
                 qFatal("no cup teams listed");
             kvtest::velg(w->List1, QStringLiteral("Lag B"));
             // The window is made active and the name field focused so that the Return key below
             // reaches the field.
             QApplication::setActiveWindow(w);
             w->Text1->setFocus();
             kvtest::skriv(w->Text1, QStringLiteral("Lag Z"));
             return [w] { QTest::keyClick(w->Text1, Qt::Key_Return); };
         }},
        {"configuration: points for a win", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("OppsettKonfig");
             Konfig* k = tu.h->konfigVindu();
             return [k] { k->Option1->click(); };
         },
         [](Turnering& tu) {
             // The option not stored is not shown either.
             QVERIFY(tu.h->konfigVindu()->Option2->isChecked());
             // Together with the Option2 check, this shows a failed store keeps both the shown
             // option and the stored value at 3.
             QCOMPARE(tu.s.SeierPoeng, 3);
         }},
        {"configuration: done recomputes the points", Alle, nullptr,
         [](Turnering& tu) -> std::function<void()> {
             tu.kommando("OppsettKonfig");
             Konfig* k = tu.h->konfigVindu();
             // With SeierPoengEndret set, Done recomputes the points; the check afterwards expects
             // the window to stay open when that fails.
             tu.s.SeierPoengEndret = true;
             return [k] { k->C_Ferdig->click(); };
         },
         [](Turnering& tu) { QVERIFY(tu.h->konfigVindu()->isVisible()); }},
        {"save as", Last | DiskFull, "Kopi.bcd",
         [](Turnering& tu) -> std::function<void()> {
             // The expected message is the one naming the copy, and since it has its own message,
             // the file name check is skipped for this case.
             tu.kommando("FilLagreFilSom");
             auto* w = tu.h->findChild<TilFil*>(QStringLiteral("TilFil"));
             w->TextBox->setText(QStringLiteral("Kopi"));
             return [w] { w->SSCommand1[0]->click(); };
         },
         [](Turnering& tu) {
             // No copy is left behind, and the program stays on the original file.
             QVERIFY(!QFileInfo::exists(tu.t.path(QStringLiteral("Kopi.bcd"))));
             QCOMPARE(tu.s.Databasefil, tu.t.path(QStringLiteral("Test.bcd")));
         }},
        {"import another tournament", Alle, "Mislykket import av data",
         [](Turnering& tu) -> std::function<void()> {
             {
                 // The second tournament lives in its own block, so annen and its messages are
                 // destroyed before the import command runs.
                 AppState annen;
                 annen.dataFolder = tu.t.dir.path();
                 annen.AntallPuljer = 2;
                 kvtest::ScriptedMessages stille;
                 // Two pools and one team, Lag X, so the import has data to bring in.
                 if (Opprett_Ny_Database(annen, stille, tu.t.path(QStringLiteral("Annen.bcd"))) != CreateResult::Created)
                     qFatal("no second tournament");
                 annen.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, 'Lag X')"));
             }
             tu.kommando("FilImporter");
             auto* w = tu.h->findChild<FraFil*>();
             w->TextBox->setText(QStringLiteral("Annen.bcd"));
             return [w, &tu] {
                 // The question before importing is answered Yes, so the import actually starts.
                 tu.msg.answer(MsgAnswer::Yes);
                 w->SSCommand1[0]->click();
             };
         }},
    };
    // The same vector, built once, on every call.
    return r;
}

// The program's connection is left with no transaction open and writes again.
void skriverIgjen(AppState& s)
{
    // A handler that failed partway must not leave a transaction open. The write changes no value
    // but still needs the file to be writable; if it fails, the error leaves the test.
    QVERIFY(!s.db().inTransaction());
    s.db().transaction([&] { s.db().exec(QStringLiteral("UPDATE Versjon SET PHON=PHON")); });
}

} // namespace

class TestFeilgrense : public QObject {
    Q_OBJECT
private slots:
    // The full disk layer and the message counter are installed once, before any test opens a
    // tournament.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installerFullDisk();
        forrigeHandterer = qInstallMessageHandler(tellUnnslapp);
    }
    // Reset for each test function and each data row.
    void init() { unnslapp = 0; }
    void cleanup() { kvtest::lukkAlleVinduer(); }

    void mainEditsWithTheFileFailing_data();
    void mainEditsWithTheFileFailing();
    void everyCommandWithTheFileFailing_data();
    void everyCommandWithTheFileFailing();
    void errorTextsNameTheCauseInTheLanguage_data();
    void errorTextsNameTheCauseInTheLanguage();
    void anErrorThatEscapesAHandlerIsReported();
    void anUnknownCommandIsInert();
    void aWindowOpenedWhileLockedFillsItselfOnceActivated_data();
    void aWindowOpenedWhileLockedFillsItselfOnceActivated();
    void aWindowClosedUnderItsOwnMessageClosesAfterIt_data();
    void aWindowClosedUnderItsOwnMessageClosesAfterIt();
};

// One row per edit and per failure it lists. For example, "save as" with Last | DiskFull gives the
// rows "save as, locked" and "save as, disk full".
void TestFeilgrense::mainEditsWithTheFileFailing_data()
{
    QTest::addColumn<int>("redigering");
    QTest::addColumn<int>("svikt");
    const auto& r = redigeringer();
    for (int i = 0; i < int(r.size()); ++i)
        for (Svikt s : AlleSvikt)
            if (r[i].svikt & s)
                QTest::addRow("%s, %s", r[i].navn, sviktNavn(s)) << i << int(s);
}

void TestFeilgrense::mainEditsWithTheFileFailing()
{
    QFETCH(int, redigering);
    QFETCH(int, svikt);
    const Redigering& r = redigeringer()[size_t(redigering)];
    Turnering tu;
    kvtest::ModalLukker lukker;
    // Preparation runs with the file working; a check failing inside it stops the case before the
    // failure is applied.
    const std::function<void()> gjor = r.forbered(tu);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join(" / ")));
    // The file's contents before the failure; the case ends by comparing them with the contents
    // afterwards.
    const QStringList for_ = kvtest::innhold(tu.s.Databasefil);

    // Applied only after preparation, so only the final step meets it.
    Feil feil(Svikt(svikt), tu.s);
    if (!feil.stottet())
        QSKIP("the file system here has no immutable mark");
    // Each message takes the focus from the window while it is up, as the
    // program's message box does.
    tu.msg.underVisning = [] { apenBoks(); };
    gjor();
    // Queued events, such as focus changes and deferred closes, run before the checks.
    QTest::qWait(5);
    // Nothing half-written is left beside the file.
    QVERIFY(!QFileInfo::exists(tu.s.Databasefil + QStringLiteral("-journal")));
    // Lifted before the checks, so the reads and the write below work.
    feil.slutt();

    // One message tells the failure, and names the file.
    const QString venter = QString::fromUtf8(r.egenMelding ? r.egenMelding : motorTekst(Svikt(svikt)));
    const QStringList tekster = tu.msg.texts().filter(venter);
    // Exactly one message: none means the failure went unreported, and two would mean it was
    // reported twice.
    QVERIFY2(tekster.size() == 1, qPrintable(tu.msg.texts().join(" / ")));
    // Only engine texts are required to carry the file's path.
    if (!r.egenMelding)
        QVERIFY2(tekster.first().contains(tu.s.Databasefil), qPrintable(tekster.first()));
    QCOMPARE(unnslapp, 0);
    QCOMPARE(kvtest::innhold(tu.s.Databasefil), for_);
    // The snapshot must end with its ok line.
    QVERIFY(for_.last().endsWith(QLatin1String(": ok")));
    if (r.etterpa)
        r.etterpa(tu);
    skriverIgjen(tu.s);
}

void TestFeilgrense::everyCommandWithTheFileFailing_data()
{
    QTest::addColumn<int>("svikt");
    for (Svikt s : AlleSvikt)
        QTest::addRow("%s", sviktNavn(s)) << int(s);
}

void TestFeilgrense::everyCommandWithTheFileFailing()
{
    QFETCH(int, svikt);
    Turnering tu;
    kvtest::ModalLukker lukker;
    const QStringList for_ = kvtest::innhold(tu.s.Databasefil);
    // The commands that read the tournament: they fail even when it is only locked.
    const QStringList leser{"TdataGrunndata", "TdataInnleggingLag", "TdataInnleggRes", "Res", "G_Res"};

    // Collected like the other test's list, leaving out Avslutt, which would end the program.
    QList<QAction*> kommandoer;
    for (QAction* a : tu.h->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu() && a->isEnabled() && tu.h->kommando(a->objectName()) == a
            && a->objectName() != QLatin1String("FilAvslutt"))
            kommandoer.append(a);
    QVERIFY(kommandoer.size() > 10);

    // One failure for the whole round of commands.
    Feil feil(Svikt(svikt), tu.s);
    if (!feil.stottet())
        QSKIP("the file system here has no immutable mark");
    for (QAction* a : kommandoer) {
        // A window left from the command before would be read as well.
        for (QMdiSubWindow* sw : tu.h->mdiArea()->subWindowList())
            sw->close();
        tu.msg.clear();
        a->trigger();
        QTest::qWait(5);
        // With the file locked, each command that reads the tournament must say so.
        if (svikt == Last && leser.contains(a->objectName()))
            QVERIFY2(tu.msg.texts().join(QLatin1Char('\n')).contains(QLatin1String("database is locked")),
                     qPrintable(a->objectName()));
        // Every message of the boundary names the file.
        for (const QString& t : tu.msg.texts())
            if (t.startsWith(QLatin1String("Handlingen ble ikke fullført.")))
                QVERIFY2(t.contains(tu.s.Databasefil), qPrintable(a->objectName() + QLatin1String(": ") + t));
        QVERIFY2(unnslapp == 0, qPrintable(a->objectName()));
    }
    feil.slutt();
    // "&CupSpill" was among the commands: series play again.
    if (tu.s.Cupmodus)
        tu.h->kommando("ReturSeriespill")->trigger();

    // After every command under the failure, the file is as it was.
    QCOMPARE(kvtest::innhold(tu.s.Databasefil), for_);
    skriverIgjen(tu.s);
    // The program works on: the result window shows the pool.
    frmSerieTabell* w = tu.resultatvindu();
    QVERIFY(w);
    QCOMPARE(w->List1->count(), 4);
}

void TestFeilgrense::errorTextsNameTheCauseInTheLanguage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("feil");
    QTest::addColumn<int>("arsak");
    QTest::addColumn<QString>("fil");      // the file the error names
    QTest::addColumn<QString>("apenFil"); // the open tournament's file
    QTest::addColumn<QString>("tekst");
    // Used both as the error's own file and as the open tournament's file, depending on the row.
    const QString fil = QStringLiteral("/data/Test.bcd");
    // Each row gives the language, the error kind and cause as ints, the two file names and the
    // whole expected text.
    const auto rad = [&](const char* navn, const char* sprak, DbError e, DbCause c, const QString& egen,
                         const QString& apen, const char* tekst) {
        QTest::newRow(navn) << QString::fromUtf8(sprak) << int(e) << int(c) << egen << apen << QString::fromUtf8(tekst);
    };
    rad("in use, Norsk", "Norsk", DbError::InUse, DbCause::Unknown, fil, QString(),
        "Handlingen ble ikke fullført.\nTurneringsfilen er i bruk av et annet program (for eksempel "
        "sikkerhetskopiering eller synkronisering). Vent litt og prøv igjen.\nFil: /data/Test.bcd\n\n"
        "(3196: database is locked)");
    // The error names no file, so the open tournament's file is shown.
    rad("in use, English, the open file", "English", DbError::InUse, DbCause::Unknown, QString(), fil,
        "The operation was not completed.\nThe tournament file is in use by another program (a backup or a sync "
        "client, for example). Wait a moment and try again.\nFile: /data/Test.bcd\n\n(3196: database is locked)");
    // Both are known, and the error's own file wins.
    rad("the file the error names before the open one", "Norsk", DbError::InUse, DbCause::Unknown,
        QStringLiteral("/data/Annen.bcd"), fil,
        "Handlingen ble ikke fullført.\nTurneringsfilen er i bruk av et annet program (for eksempel "
        "sikkerhetskopiering eller synkronisering). Vent litt og prøv igjen.\nFil: /data/Annen.bcd\n\n"
        "(3196: database is locked)");
    rad("disk full, Dansk", "Dansk", DbError::DiskFull, DbCause::Unknown, fil, QString(),
        "Handlingen blev ikke fuldført.\nDisken er fuld. Frigør plads og prøv igen.\nFil: /data/Test.bcd\n\n"
        "(3026: database is locked)");
    rad("read-only, Svensk", "Svensk", DbError::CannotOpen, DbCause::Unknown, fil, QString(),
        "Åtgärden slutfördes inte.\nTurneringsfilen kan inte skrivas till eller läsas. Den kan vara skrivskyddad."
        "\nFil: /data/Test.bcd\n\n(3051: database is locked)");
    rad("made read-only, Norsk", "Norsk", DbError::CannotOpen, DbCause::NoAccess, fil, QString(),
        "Handlingen ble ikke fullført.\nTurneringsfilen kan ikke skrives til eller leses. Den kan være "
        "skrivebeskyttet.\nFil: /data/Test.bcd\n\n(3051: database is locked)");
    rad("made read-only, Finnish", "Finnish", DbError::DiskIo, DbCause::NoAccess, fil, QString(),
        "Toimintoa ei suoritettu loppuun.\nTurnaustiedostoon ei voi kirjoittaa tai sitä ei voi lukea. Se voi olla "
        "kirjoitussuojattu.\nTiedosto: /data/Test.bcd\n\n(3043: database is locked)");
    rad("damaged, Norsk", "Norsk", DbError::CannotOpen, DbCause::Damaged, fil, QString(),
        "Handlingen ble ikke fullført.\nTurneringsfilen er skadet. Åpne en kopi eller den siste sikkerhetskopien "
        "av turneringen.\nFil: /data/Test.bcd\n\n(3051: database is locked)");
    rad("damaged, Dansk", "Dansk", DbError::CannotOpen, DbCause::Damaged, fil, QString(),
        "Handlingen blev ikke fuldført.\nTurneringsfilen er beskadiget. Åbn en kopi eller den seneste "
        "sikkerhedskopi af turneringen.\nFil: /data/Test.bcd\n\n(3051: database is locked)");
    rad("drive gone, Finnish", "Finnish", DbError::DiskIo, DbCause::Unknown, fil, QString(),
        "Toimintoa ei suoritettu loppuun.\nLevy, jolla turnaustiedosto on, ei vastaa. Se on ehkä irrotettu tai "
        "yhteys on katkennut.\nTiedosto: /data/Test.bcd\n\n(3043: database is locked)");
    // The row's language falls back to English text.
    rad("other, Chinese reads English", "Chinese ", DbError::Other, DbCause::Unknown, fil, QString(),
        "The operation was not completed.\nAn error in the tournament file.\nFile: /data/Test.bcd\n\n"
        "(-1: database is locked)");
    // An unknown language falls back to Norwegian text.
    rad("unknown language reads Norwegian", "Klingon", DbError::FileNotFound, DbCause::Unknown, fil, QString(),
        "Handlingen ble ikke fullført.\nTurneringsfilen finnes ikke lenger.\nFil: /data/Test.bcd\n\n"
        "(3024: database is locked)");
    // With no file at all, the file line is left out and the advice is followed directly by the
    // blank line.
    rad("no file known", "Norsk", DbError::InUse, DbCause::Unknown, QString(), QString(),
        "Handlingen ble ikke fullført.\nTurneringsfilen er i bruk av et annet program (for eksempel "
        "sikkerhetskopiering eller synkronisering). Vent litt og prøv igjen.\n\n(3196: database is locked)");
}

// The engine text is always "database is locked", so each expected text ends in "(code: database
// is locked)" whatever the kind and cause.
void TestFeilgrense::errorTextsNameTheCauseInTheLanguage()
{
    QFETCH(QString, sprak);
    QFETCH(int, feil);
    QFETCH(int, arsak);
    QFETCH(QString, fil);
    QFETCH(QString, apenFil);
    QFETCH(QString, tekst);
    QCOMPARE(feilTekst(sprak, DbException(DbError(feil), QStringLiteral("database is locked"), DbCause(arsak), fil),
                       apenFil),
             tekst);
    // The schedule engine's errors and any other are reported as well.
    QVERIFY(feilTekst(sprak, ScheduleException(ScheduleError::TypeMismatch)).endsWith(QLatin1String("(13: Type mismatch)")));
    // Any other exception ends with its own what() text in parentheses.
    QVERIFY(feilTekst(sprak, std::runtime_error("noe annet")).endsWith(QLatin1String("(noe annet)")));
}

void TestFeilgrense::anErrorThatEscapesAHandlerIsReported()
{
    // The application object's last net: an event handler that lets an error
    // through is reported, and the event loop goes on.
    auto* app = dynamic_cast<GuardedApplication*>(qApp);
    QVERIFY(app);
    AppState state;
    state.Sprak = QStringLiteral("English");
    kvtest::ScriptedMessages msg;
    // Reports go to this local state and messages, and are pointed away again before those locals
    // are destroyed.
    app->settRapportering(&state, &msg);
    QObject mottaker;
    // The exception is thrown from a timer handler inside the event loop, with nothing in the test
    // around it to catch it.
    QTimer::singleShot(0, &mottaker, [] { throw DbException(DbError::InUse, QStringLiteral("database is locked")); });
    QTest::qWait(20);
    app->settRapportering(nullptr, nullptr);
    // Counted once, and reported in one English message.
    QCOMPARE(unnslapp, 1);
    QCOMPARE(msg.texts().size(), 1);
    QVERIFY(msg.last().text.startsWith(QLatin1String("The operation was not completed.\nThe tournament file is in use")));
    unnslapp = 0;
}

void TestFeilgrense::anUnknownCommandIsInert()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    // The warning must appear; QTest fails the test if an expected message is not received.
    QTest::ignoreMessage(QtWarningMsg, "Hovedmeny2: no command named Finnes_ikke");
    QAction* a = h.kommando(QStringLiteral("Finnes_ikke"));
    // A usable action comes back rather than null: disabled, hidden, attached to nothing, and not
    // the same as a real command.
    QVERIFY(a);
    QVERIFY(!a->isEnabled());
    QVERIFY(!a->isVisible());
    QVERIFY(a->associatedObjects().isEmpty());
    QVERIFY(h.kommando(QStringLiteral("FilAvslutt")) != a);
}

namespace {

// A work window, the button that writes to the file (none: its activation
// reads it), the button that closes it (or the main window's command that ends
// the program), and what shows it filled.
struct Arbeidsvindu {
    const char* kommando;
    // Null where only opening the window reads the file; then the command itself is run under the
    // lock.
    const char* skriveknapp;
    // Either a button of the window or "FilAvslutt", the main window's command that ends the
    // program.
    const char* lukkeknapp;
    std::function<QWidget*(Turnering&)> finn;
    // Null where the window is not used in the filling test.
    std::function<bool(QWidget*)> fylt;
    const char* navn = nullptr; // the case's name, when not the command's
};

// Each entry's index is the value of the data column. The FilAvslutt entry has no fylt, so only
// the closing test uses it.
const std::vector<Arbeidsvindu>& arbeidsvinduer()
{
    static const std::vector<Arbeidsvindu> v = {
        {"TdataInnleggRes", nullptr, "SSCommand1", [](Turnering& tu) -> QWidget* { return tu.h->finnVindu<frmSerieTabell>(); },
         [](QWidget* w) { return static_cast<frmSerieTabell*>(w)->List1->count() == 4; }},
        {"EndringTurneringsdata", nullptr, "C_Ferdig", [](Turnering& tu) -> QWidget* { return tu.h->finnVindu<Endring>(); },
         [](QWidget* w) { return static_cast<Endring*>(w)->List1->count() == 4; }},
        {"TdataInnleggRes", nullptr, "FilAvslutt",
         [](Turnering& tu) -> QWidget* { return tu.h->finnVindu<frmSerieTabell>(); }, nullptr,
         "the program ended under the result window's message"},
        {"VisKampOppsett", "SSCommand5", "C_Avbryt", [](Turnering& tu) -> QWidget* { return tu.h->finnVindu<frmKampOppsett>(); },
         [](QWidget* w) { return static_cast<frmKampOppsett*>(w)->T_TypeSpill->currentText() == QLatin1String("BOCCIA"); }},
    };
    return v;
}

// With medFylling set, only windows that can show they are filled get a row; tags come from navn,
// else from the command.
void arbeidsvinduData(bool medFylling)
{
    QTest::addColumn<int>("vindu");
    const auto& v = arbeidsvinduer();
    for (int i = 0; i < int(v.size()); ++i)
        if (!medFylling || v[i].fylt)
            QTest::newRow(v[i].navn ? v[i].navn : v[i].kommando) << i;
}

} // namespace

void TestFeilgrense::aWindowOpenedWhileLockedFillsItselfOnceActivated_data()
{
    arbeidsvinduData(true);
}

void TestFeilgrense::aWindowOpenedWhileLockedFillsItselfOnceActivated()
{
    QFETCH(int, vindu);
    const Arbeidsvindu& a = arbeidsvinduer()[size_t(vindu)];
    Turnering tu;
    // The window is opened while the file is locked, so its first read fails.
    Feil last(Last, tu.s);
    tu.kommando(a.kommando);
    QTest::qWait(5);
    QVERIFY2(tu.msg.texts().join(QLatin1Char('\n')).contains(QLatin1String("database is locked")),
             qPrintable(tu.msg.texts().join(" / ")));
    QWidget* w = a.finn(tu);
    QVERIFY(w);
    // The failed read leaves the window empty.
    QVERIFY(!a.fylt(w));
    last.slutt();

    // The user comes back to the window (from the message, another program).
    auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(sw);
    // Clearing the active window first makes the next call a real change, so the activation
    // actually happens.
    tu.h->mdiArea()->setActiveSubWindow(nullptr);
    tu.h->mdiArea()->setActiveSubWindow(sw);
    QTest::qWait(5);
    QVERIFY(a.fylt(w));

    // Once filled, coming back to it again reads nothing more.
    tu.msg.clear();
    // Lifted by its destructor when the test ends.
    Feil igjen(Last, tu.s);
    tu.h->mdiArea()->setActiveSubWindow(nullptr);
    tu.h->mdiArea()->setActiveSubWindow(sw);
    QTest::qWait(5);
    QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join(" / ")));
}

void TestFeilgrense::aWindowClosedUnderItsOwnMessageClosesAfterIt_data()
{
    arbeidsvinduData(false);
}

void TestFeilgrense::aWindowClosedUnderItsOwnMessageClosesAfterIt()
{
    QFETCH(int, vindu);
    const Arbeidsvindu& a = arbeidsvinduer()[size_t(vindu)];
    Turnering tu;
    // A window with a write button is opened before the lock; the others are opened by their
    // command under the lock further down.
    if (a.skriveknapp)
        tu.kommando(a.kommando);
    Feil last(Last, tu.s);
    // While the window's message about the lock is up, the user presses its
    // close button through the screen reader (which reaches past the modal box).
    bool slettetUnder = false;
    bool trykket = false;
    tu.msg.underVisning = [&] {
        // A QPointer becomes null if the window is deleted while the box is up.
        QPointer<QWidget> w = a.finn(tu);
        QDialog boks;
        boks.setModal(true);
        QTimer::singleShot(0, &boks, [&] {
            if (!w)
                return;
            // In the FilAvslutt case the main window's command is triggered instead of a window
            // button.
            if (QLatin1String(a.lukkeknapp) == QLatin1String("FilAvslutt")) {
                tu.h->kommando(QStringLiteral("FilAvslutt"))->trigger();
                trykket = true;
                return;
            }
            auto* knapp = w->findChild<QPushButton*>(QString::fromLatin1(a.lukkeknapp));
            // The press goes through the accessibility interface, which is not blocked by the
            // modal box.
            QAccessibleInterface* tilgang = knapp ? QAccessible::queryAccessibleInterface(knapp) : nullptr;
            if (tilgang && tilgang->actionInterface()) {
                tilgang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                trykket = true;
            }
        });
        // The press is animated: it lands a moment later, while the box is still up.
        // The machine stalls just before the box is answered, so that the answer
        // and whatever waits for the box fall due in one pass of the event loop.
        QTimer::singleShot(390, Qt::PreciseTimer, &boks, [] { QThread::msleep(120); });
        // Due at 400 ms, but the stall from 390 ms lasts until about 510 ms, so the accept and
        // anything else waiting fall due together.
        QTimer::singleShot(400, Qt::PreciseTimer, &boks, &QDialog::accept);
        boks.exec();
        // The window, and the tournament it works on, are still there.
        slettetUnder = w.isNull() || !tu.s.tournamentOpen();
    };
    // Either the write click or the command hits the lock, and its message runs underVisning.
    if (a.skriveknapp)
        a.finn(tu)->findChild<QPushButton*>(QString::fromLatin1(a.skriveknapp))->click();
    else
        tu.kommando(a.kommando);
    // The close was actually pressed while the box was up.
    QVERIFY(trykket);
    QVERIFY(!slettetUnder);
    // The lock is lifted so the deferred close can go through.
    last.slutt();
    // The close waited for the message, and then took place.
    QTRY_VERIFY(!a.finn(tu));
    QCOMPARE(unnslapp, 0);
    // After Avslutt there is no program left to write through, so the write check is skipped.
    if (QLatin1String(a.lukkeknapp) == QLatin1String("FilAvslutt")) {
        QVERIFY(!tu.h->isVisible());
        QVERIFY(!tu.s.tournamentOpen());
        return;
    }
    skriverIgjen(tu.s);
}

// A main of its own, so that the application object is a GuardedApplication; the escape test needs
// it.
int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    TestFeilgrense test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_feilgrense.moc"
