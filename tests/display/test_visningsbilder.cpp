// The display windows as the public and the organiser see them, in Norsk,
// English and "Chinese ", on a tournament of twelve pools and one Full HD
// screen: each window driven to its page and, with KV_SKJERMBILDER set, written
// as a picture; the settings windows show every text whole.

#include "display/ui/visreklame.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "display/ui/vistabell.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace kv;

// One data-driven slot takes every window through each language.
class TestVisningsbilder : public QObject {
    Q_OBJECT
private slots:
    void bilder_data();
    void bilder();
};

void TestVisningsbilder::bilder_data()
{
    // The data tag, not the language value, is added to the picture names.
    QTest::addColumn<QString>("sprak");
    QTest::newRow("Norsk") << "Norsk";
    QTest::newRow("English") << "English";
    QTest::newRow("Chinese") << "Chinese ";
}

void TestVisningsbilder::bilder()
{
    // The chosen language and pools 1 to 12 are set before any window opens.
    QFETCH(QString, sprak);
    kvtest::Visningsoppsett o;
    AppState& s = o.t.state;
    s.Sprak = sprak;
    DisplayState& d = s.display;
    for (int p = 1; p <= 12; ++p)
        d.VisPuljer[std::size_t(p)] = true;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Each picture name carries the row's tag, so the three languages write separate pictures.
    auto bilde = [&](QWidget& w, const QString& navn) { kvtest::bilde(w, navn + QLatin1Char('_') + tag); };
    // The settings windows show their texts whole.
    auto hele = [](QWidget& w) {
        // Fails with the clipped texts listed, one per line.
        const QStringList klippet = kvtest::klippetTekst(w);
        QVERIFY2(klippet.isEmpty(), qPrintable(klippet.join(QLatin1Char('\n'))));
    };

    VisResultater* r = o.vinduer->visResultater();
    kvtest::aktiverVindu(*r);
    bilde(*r, QStringLiteral("VisResultater_side1"));
    // The second picture is taken after Fyll_Seks_Puljer2 has run on the already open window.
    r->Fyll_Seks_Puljer2();
    bilde(*r, QStringLiteral("VisResultater_side2"));
    o.vinduer->lukk({Visning::VisResultater});

    // VisResultat3 and VisResultat4 are each opened twice, with both flags set and both cleared.
    // The pictures are named _fullhd and _1360.
    for (bool fullHd : {true, false}) {
        d.admin.fullHd6 = fullHd;
        d.admin.fullHd4 = fullHd;
        VisResultat3* v3 = o.vinduer->visResultat3();
        kvtest::aktiverVindu(*v3);
        bilde(*v3, fullHd ? QStringLiteral("VisResultat3_fullhd") : QStringLiteral("VisResultat3_1360"));
        o.vinduer->lukk({Visning::VisResultat3});
        VisResultat4* v4 = o.vinduer->visResultat4();
        kvtest::aktiverVindu(*v4);
        bilde(*v4, fullHd ? QStringLiteral("VisResultat4_fullhd") : QStringLiteral("VisResultat4_1360"));
        o.vinduer->lukk({Visning::VisResultat4});
    }
    // The loop leaves both flags false, so the admin state is reset for the windows that follow.
    d.admin = {};

    VisResultat1* v1 = o.vinduer->visResultat1();
    kvtest::aktiverVindu(*v1);
    bilde(*v1, QStringLiteral("VisResultat1"));
    o.vinduer->lukk({Visning::VisResultat1});
    VisResultat2* v2 = o.vinduer->visResultat2();
    kvtest::aktiverVindu(*v2);
    bilde(*v2, QStringLiteral("VisResultat2"));
    o.vinduer->lukk({Visning::VisResultat2});

    // The text and size are set before the window opens. At 416 they are reset, so the admin
    // windows start from defaults.
    d.reklameAdmin.skrift = 6;
    d.reklameAdmin.tekst = QString::fromUtf8("Premieutdeling i hallen kl. 18.00\nVelkommen til Ørsta!");
    VisReklame* rk = o.vinduer->visReklame();
    kvtest::aktiverVindu(*rk);
    bilde(*rk, QStringLiteral("VisReklame_72"));
    o.vinduer->lukk({Visning::VisReklame});
    d.reklameAdmin = {};

    // The three settings windows stay open. Each one is pictured, then checked for clipped text.
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    bilde(*a, QStringLiteral("VisResultat_Admin"));
    hele(*a);
    VisTabell* vt = o.vinduer->visTabell();
    kvtest::aktiverVindu(*vt);
    bilde(*vt, QStringLiteral("VisTabell"));
    hele(*vt);
    VisReklame_Admin* ra = o.vinduer->visReklameAdmin();
    kvtest::aktiverVindu(*ra);
    bilde(*ra, QStringLiteral("VisReklame_Admin"));
    hele(*ra);
}

int main(int argc, char** argv)
{
    // Runs before QApplication is constructed, so the application starts with the screens it
    // describes.
    kvtest::brukSkjermer("skjerm_fullhd.json");
    QApplication app(argc, argv);
    TestVisningsbilder t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_visningsbilder.moc"
