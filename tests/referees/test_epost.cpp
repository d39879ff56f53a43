// Mailing the tournament report, sending nothing: the message, the mail
// window against a recording launcher, and the real launcher against a stub
// xdg-email that records its arguments and exits as told (or none at all).

#include "referees/epost.h"
#include "referees/ui/vbmail.h"
#include "support/gui.h"

#include "dommerfixtur.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kv;

// Tests mailing the tournament report without sending anything. turneringsrapportEpost builds the
// message from the fixture's state, and XdgEpost::argumenter turns it into launcher arguments. The
// window from visVBMail sends through an Epostklient as soon as it opens, then reacts to the
// client's startet and ferdig signals. The window tests use Opptaker, which records each message
// and emits whatever answer the test picks. The real XdgEpost runs xdg-email found on PATH, so two
// tests replace PATH with a stub directory or an empty one; cleanup puts it back after each test.
Q_DECLARE_METATYPE(kv::EpostUtfall)

namespace {

// Keeps what it was given; the test says how the client answered.
class Opptaker : public Epostklient {
public:
    // Keeps each message sent, in order, so a resend can be counted.
    void send(const Epost& e) override { sendt.push_back(e); }
    // Emits startet and then ferdig, like a client that launched and then finished with the given
    // result and text.
    void svar(EpostUtfall u, const QString& t = {})
    {
        emit startet();
        emit ferdig(u, t);
    }
    std::vector<Epost> sendt;
};

// The subject and body expected for the fixture tournament, named Vårcup, in Moss.
const QString Emne = QString::fromUtf8("Oversendelse av Turneringrapport til Forbundet fra Vårcup");
const QString Tekst = QString::fromUtf8(
    "Til Skarvenlaget!\n\nVedlagt finner dere Turneringsrapport for \nVårcup, Moss\n\nMed vennlig hilsen\nArrangør "
    "klubben");

// The window owns the client through the unique_ptr. The raw pointer stays valid only while the
// window lives, and the fixed clock makes the time label predictable.
struct Vindu {
    kvtest::DommerTurnering f;
    Opptaker* klient = new Opptaker;
    // QPointer becomes null when the window deletes itself, which is what the tests wait for.
    QPointer<VBMail> w;
    Vindu()
    {
        w = visVBMail(f.s, f.msg, std::unique_ptr<Epostklient>(klient), nullptr, [] { return QTime(10, 11, 12); });
    }
    // Deleting a null pointer does nothing, so this is harmless if the window has already closed.
    ~Vindu() { delete w.data(); }
};

} // namespace

class TestEpost : public QObject {
    Q_OBJECT
private slots:
    // PATH is saved once and restored after every test, because two tests replace it.
    void initTestCase() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }
    void meldingen();
    void vinduetSenderOgLukkes();
    void klientenStartetIkke();
    void annenFeilHolderVinduetApent();
    void avsluttUnderMeldingenLukkerEtterSvaret();
    void ekteStarter_data();
    void ekteStarter();
    void ingenStarterPaaStien();

private:
    QByteArray m_path;
};

void TestEpost::meldingen()
{
    kvtest::DommerTurnering f;
    const Epost e = turneringsrapportEpost(f.s);
    QCOMPARE(e.emne, Emne);
    QCOMPARE(e.tekst, Tekst);
    // The body uses bare newlines only.
    QVERIFY(!e.tekst.contains(QLatin1Char('\r')));
    QCOMPARE(e.vedlegg, f.fast());
    // The arguments come in the order subject, body, attachment, one value each.
    QCOMPARE(XdgEpost::argumenter(e), (QStringList{"--subject", Emne, "--body", Tekst, "--attach", f.fast()}));
    // No place: the fourth line is the name and ", ".
    f.s.TurneringSted.clear();
    QCOMPARE(turneringsrapportEpost(f.s).tekst.split(u'\n').at(3), QString::fromUtf8("Vårcup, "));
}

void TestEpost::vinduetSenderOgLukkes()
{
    Vindu v;
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Send dommerfil som epost...."));
    QCOMPARE(v.w->TimeLbl->text(), QStringLiteral("10:11:12"));
    QCOMPARE(v.w->MsgCountLbl->text(), QStringLiteral("Off Line"));
    // The clock timer fires every 15000 ms.
    QCOMPARE(v.w->Timer1->interval(), 15000);
    // The send sequence ran when the window came up.
    QCOMPARE(v.klient->sendt.size(), size_t(1));
    QCOMPARE(v.klient->sendt[0].emne, Emne);
    QCOMPARE(v.klient->sendt[0].tekst, Tekst);
    QCOMPARE(v.klient->sendt[0].vedlegg, v.f.fast());
    kvtest::bilde(*v.w, QStringLiteral("vbmail"));
    emit v.klient->startet();
    // Once the client has started, the window shows On Line and disables Logon, so a second send
    // cannot be made.
    QCOMPARE(v.w->MsgCountLbl->text(), QStringLiteral("On Line"));
    QVERIFY(!v.w->Logon->isEnabled());
    kvtest::bilde(*v.w, QStringLiteral("vbmail_on_line"));
    emit v.klient->ferdig(EpostUtfall::Levert, {});
    // The window is deleted through the event loop, so the test waits instead of checking at once.
    QTRY_VERIFY_WITH_TIMEOUT(v.w.isNull(), 2000);
    QVERIFY(v.f.msg.shown.empty());
}

void TestEpost::klientenStartetIkke()
{
    Vindu v;
    // A client that never started gets the information message, and then the window closes.
    v.klient->svar(EpostUtfall::IkkeStartet);
    QCOMPARE(v.f.msg.shown.size(), size_t(1));
    QCOMPARE(v.f.msg.last().title, QStringLiteral("TurneringsRapport"));
    QVERIFY(v.f.msg.last().text.startsWith(QStringLiteral("Epostklienten lot seg ikke starte, Trykk Lagre")));
    QCOMPARE(v.f.msg.last().icon, MsgIcon::Information);
    QTRY_VERIFY_WITH_TIMEOUT(v.w.isNull(), 2000);
}

void TestEpost::annenFeilHolderVinduetApent()
{
    Vindu v;
    v.klient->svar(EpostUtfall::Feilet, QStringLiteral("no address book"));
    // The client's text comes after "Logon Failure: ", and the window stays open to try again.
    QCOMPARE(v.f.msg.texts(), QStringList{QStringLiteral("Logon Failure: no address book")});
    QCOMPARE(v.f.msg.last().buttons, MsgButtons::Ok);
    QVERIFY(v.w->isVisible());
    QCOMPARE(v.w->MsgCountLbl->text(), QStringLiteral("Off Line"));
    QVERIFY(v.w->Logon->isEnabled());
    // The clock reads the clock it was given.
    v.w->Timer1_Timer();
    QCOMPARE(v.w->TimeLbl->text(), QStringLiteral("10:11:12"));
    // Again, and then "Avslutt" closes without a word to the client.
    v.w->Logon->click();
    QCOMPARE(v.klient->sendt.size(), size_t(2));
    v.w->SSCommand1->click();
    QTRY_VERIFY_WITH_TIMEOUT(v.w.isNull(), 2000);
    // Closing adds no message.
    QCOMPARE(v.f.msg.shown.size(), size_t(1));
}

// "Avslutt" pressed (by the screen reader, which reaches past the modal box)
// while the failure message is up: the window closes once the message is
// answered and the code that showed it has ended, never under it.
void TestEpost::avsluttUnderMeldingenLukkerEtterSvaret()
{
    Vindu v;
    bool slettetUnder = false;
    // The hook runs while the failure message is shown. It opens a modal box; "Avslutt" is clicked
    // as soon as the box runs, and the box is accepted after 100 ms.
    v.f.msg.underVisning = [&] {
        QDialog boks;
        boks.setModal(true);
        QTimer::singleShot(0, &boks, [&] { v.w->SSCommand1->click(); });
        QTimer::singleShot(100, &boks, &QDialog::accept);
        boks.exec();
        // Records whether the window was already gone while the message was still up; it must not
        // be.
        slettetUnder = v.w.isNull();
    };
    v.klient->svar(EpostUtfall::Feilet, QStringLiteral("no address book"));
    // The hook is cleared so that no later message opens the box again.
    v.f.msg.underVisning = {};
    QVERIFY(!slettetUnder);
    QTRY_VERIFY_WITH_TIMEOUT(v.w.isNull(), 2000);
    QCOMPARE(v.f.msg.shown.size(), size_t(1));
}

void TestEpost::ekteStarter_data()
{
    QTest::addColumn<int>("kode");
    QTest::addColumn<kv::EpostUtfall>("utfall");
    QTest::addColumn<QString>("tekst");
    // Code 0 gives a delivery with no text, 2 a failure that carries the stub's stderr text, and 3
    // and 4 mean the client did not start.
    QTest::newRow("0: delivered") << 0 << EpostUtfall::Levert << "";
    QTest::newRow("2: a failure in its own words") << 2 << EpostUtfall::Feilet << "stub: file not found";
    QTest::newRow("3: no mail client") << 3 << EpostUtfall::IkkeStartet << "stub: file not found";
    QTest::newRow("4: the client failed") << 4 << EpostUtfall::IkkeStartet << "stub: file not found";
}

void TestEpost::ekteStarter()
{
    QFETCH(int, kode);
    QFETCH(kv::EpostUtfall, utfall);
    QFETCH(QString, tekst);
    QTemporaryDir stub;
    const QString logg = stub.filePath(QStringLiteral("argumenter"));
    {
        QFile s(stub.filePath(QStringLiteral("xdg-email")));
        QVERIFY(s.open(QIODevice::WriteOnly));
        // The stub writes each argument with a NUL after it into the log, prints an error line to
        // stderr when the code is not zero, and exits with that code.
        s.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\n"
                               "[ %2 -ne 0 ] && echo 'stub: file not found' >&2\nexit %2\n")
                    .arg(logg)
                    .arg(kode)
                    .toUtf8());
        // Owner execute permission is needed for the stub to run from PATH.
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The stub directory comes first, so it is found before any real xdg-email.
    qputenv("PATH", stub.path().toUtf8() + ':' + m_path);
    kvtest::DommerTurnering f;
    XdgEpost klient;
    bool startet = false, ferdig = false;
    EpostUtfall fikk{};
    QString fikkTekst;
    connect(&klient, &Epostklient::startet, this, [&] { startet = true; });
    connect(&klient, &Epostklient::ferdig, this, [&](EpostUtfall u, const QString& t) {
        ferdig = true;
        fikk = u;
        fikkTekst = t;
    });
    const Epost e = turneringsrapportEpost(f.s);
    klient.send(e);
    // The process finishes asynchronously; the wait is up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ferdig, 10000);
    QVERIFY(startet);
    QCOMPARE(fikk, utfall);
    QCOMPARE(fikkTekst, tekst);
    // One argument each, as given: no shell split or joined them.
    QFile l(logg);
    QVERIFY(l.open(QIODevice::ReadOnly));
    QList<QByteArray> a = l.readAll().split('\0');
    // Splitting on NUL leaves an empty piece after the last terminator, which is dropped.
    a.removeLast();
    QStringList args;
    for (const QByteArray& b : a)
        args << QString::fromUtf8(b);
    QCOMPARE(args, XdgEpost::argumenter(e));
}

void TestEpost::ingenStarterPaaStien()
{
    QTemporaryDir tom;
    // An empty directory as the whole PATH means xdg-email cannot be found.
    qputenv("PATH", tom.path().toUtf8());
    kvtest::DommerTurnering f;
    // Through the window: the client-did-not-start message, and it closes.
    auto* klient = new XdgEpost;
    QPointer<VBMail> w = visVBMail(f.s, f.msg, std::unique_ptr<Epostklient>(klient), nullptr);
    // The window waits for the client's result and then closes by itself after the one message.
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
    QCOMPARE(f.msg.shown.size(), size_t(1));
    QCOMPARE(f.msg.last().title, QStringLiteral("TurneringsRapport"));
}

QTEST_MAIN(TestEpost)
#include "test_epost.moc"
