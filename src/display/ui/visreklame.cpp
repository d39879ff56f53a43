/*
 * Builds the information-text window, whose three heading fields and text area Twipsoppsett places
 * on a 27885 by 14880 twip design and rescales on each resize. Each activation refills them from
 * AppState and the editor's choices. With running texts on, it also shows stored text 1 and arms
 * the timer, whose ticks pass m_tekstNr to infotekstVedTikk, step the counter and re-arm.
 */
#include "display/ui/visreklame.h"

#include "app/appstate.h"
#include "app/language.h"
#include "display/infotekst.h"
#include "display/ui/plassering.h"
#include "display/visningsside.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace kv {

namespace {

// With Qt::ClickFocus, Tab never moves into these fields.
QLineEdit* felt(QWidget* forelder, const char* navn, double punkt, bool ramme)
{
    auto* t = new QLineEdit(forelder);
    t->setObjectName(QString::fromLatin1(navn));
    t->setAccessibleName(QString::fromLatin1(navn));
    t->setAlignment(Qt::AlignCenter);
    t->setFocusPolicy(Qt::ClickFocus);
    t->setFrame(ramme);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punkt);
    t->setFont(f);
    return t;
}

// Each step of the activation runs on its own: one that fails leaves its part
// of the window as it was, and the next step still runs.
template <class F> void steg(F&& f)
{
    try {
        f();
    } catch (const DbException& e) {
        // Only DbException stops here; any other exception leaves the activation with its later
        // steps not run.
        qWarning("VisReklame: %s", qUtf8Printable(e.message()));
    }
}

} // namespace

VisReklame::VisReklame(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisReklame")), m_oppsett(QSize(27885, 14880))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    // bgr reads 0xC0E0FF as red 255, green 224, blue 192.
    pal.setColor(QPalette::Window, bgr(0xC0E0FF));
    pal.setColor(QPalette::Base, bgr(0xC0E0FF));
    setPalette(pal);
    Text1 = felt(this, "Text1", 24, true);
    Text2 = felt(this, "Text2", 18, false);
    Text3 = felt(this, "Text3", 18, false);
    Text4 = new QTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setAccessibleName(QStringLiteral("Text4"));
    Text4->setAcceptRichText(false);
    Text4->setFocusPolicy(Qt::ClickFocus);
    Text4->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSize(36);
    Text4->setFont(f);
    // The heading fields grow and shrink with the screen; the information
    // text keeps the size chosen for it.
    m_oppsett.legg(Text1, QRect(4800, 480, 18135, 735), 24);
    m_oppsett.legg(Text2, QRect(4800, 1440, 6855, 615), 18);
    m_oppsett.legg(Text3, QRect(15480, 1440, 7455, 615), 18);
    m_oppsett.legg(Text4, QRect(3360, 2400, 21975, 12375));
    // Every change of the text, by activation or tick, is kept in VisReklameTekst; the editor
    // opens on it and copies it into its choices when closed.
    connect(Text4, &QTextEdit::textChanged, this, [this] { m_state.display.VisReklameTekst = Text4->toPlainText(); });

    // Load.
    static const LangText Tittel{"Reklame", "Reklame", "Advertising", "Reklam", "Mainonta"};
    setWindowTitle(tekst(m_state.Sprak, Tittel, Chinese::None));
    resize(m_oppsett.designstorrelse());
    m_oppsett.bruk(size(), true);
}

void VisReklame::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisReklame::visTekst(const QString& t)
{
    Text4->setPlainText(t);
}

void VisReklame::Form_Activate()
{
    const VisReklameAdminValg& valg = m_state.display.reklameAdmin;
    steg([this] {
        // An activation puts the window back, maximised on the external screen, whenever it is not
        // maximised.
        if (!isMaximized())
            visMaksimertEkstern(*this);
    });
    steg([this] {
        Text1->setText(m_state.TurneringNavn);
        Text2->setText(m_state.TurneringDato);
        Text3->setText(m_state.TurneringSted);
    });
    steg([&] {
        QFont f = Text4->font();
        f.setPointSize(valg.skriftstorrelse());
        Text4->setFont(f);
    });
    steg([&] { visTekst(valg.tekst); });
    // Without running texts, the editor's text stays and the timer is not touched.
    if (!m_state.display.VisLopendeTekster)
        return;
    steg([this] {
        const Infotekster t = lesInfotekster(m_state.db());
        if (harInnhold(t[0]))
            visTekst(*t[0]);
    });
    steg([this] {
        // The counter starts at 1, and Start_Random steps it before the first tick.
        m_tekstNr = 1;
        Start_Random();
    });
}

void VisReklame::Start_Random()
{
    m_tekstNr = nesteTekstNr(m_tekstNr);
    Timer1().settIntervall(m_state.display.reklameAdmin.intervallMs());
}

void VisReklame::Timer1_Timer()
{
    const int n = m_tekstNr;
    // Any counter outside 1 to 3 blanks the text.
    if (n >= 1 && n <= 3) {
        try {
            const auto t = infotekstVedTikk(n, lesInfotekster(m_state.db()));
            if (t)
                visTekst(*t);
        } catch (const DbException& e) {
            // The text on the screen stays, and the texts go on in turn.
            qWarning("VisReklame: %s", qUtf8Printable(e.message()));
        }
    } else {
        visTekst(QString());
    }
    // Every tick re-arms the timer, also after a failed read.
    Start_Random();
}

void VisReklame::Form_Unload()
{
    // With both emptied, an editor opened later starts with an empty field.
    Text4->clear();
    m_state.display.VisReklameTekst.clear();
}

} // namespace kv
