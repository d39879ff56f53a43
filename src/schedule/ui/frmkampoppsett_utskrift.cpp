// The setup window's print button, its printer choice and the PDF help.

#include "schedule/ui/frmkampoppsett.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "printing/sideoppsett.h"
#include "printing/utskriftsfil.h"
#include "shell/ui/printerservice.h"
#include "printing/ui/skriverjobb.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kamprekkefolge.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/oppsettutskrifter.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace kv {

namespace {

// The printer's 484 at a step of the print button.
struct Skriverfeil484 {};

// The box layout that holds `w`, searched from the layout of its parent.
QBoxLayout* boksMed(QLayout* l, QWidget* w)
{
    // The search is depth-first from l. Layouts that are not box layouts are searched through but
    // never returned, and null is returned when no box holds w directly.
    if (!l)
        return nullptr;
    auto* boks = qobject_cast<QBoxLayout*>(l);
    if (boks && boks->indexOf(w) >= 0)
        return boks;
    for (int i = 0; i < l->count(); ++i) {
        if (QBoxLayout* b = boksMed(l->itemAt(i)->layout(), w))
            return b;
    }
    return nullptr;
}

// Keeps a control enabled exactly while another one is.
class FolgerAktiv : public QObject {
public:
    FolgerAktiv(QWidget* folger, QObject* eier) : QObject(eier), m_folger(folger) {}
    // The filter is installed on Frame2. EnabledChange also reaches Frame2 when a parent enables
    // or disables it, so the follower tracks Frame2's effective state. Returning false lets the
    // event continue as normal.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            m_folger->setEnabled(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    QWidget* m_folger;
};

// Puts `ny` right after `etter` in its layout.
void leggEtter(QWidget* etter, QWidget* ny)
{
    // If etter sits in no box layout, ny keeps its parent but is not placed anywhere.
    if (QBoxLayout* b = boksMed(etter->parentWidget()->layout(), etter))
        b->insertWidget(b->indexOf(etter) + 1, ny);
}

} // namespace

void frmKampOppsett::lagUtskriftsknapper(QBoxLayout* kolonne)
{
    SSCommand3 = lagKnapp(QStringLiteral("SSCommand3"), QStringLiteral("Velg alternativ PDF-Printer"), this);
    C_HjelpomPDF = lagKnapp(QStringLiteral("C_HjelpomPDF"), QStringLiteral("Hjelp om PDF"), this);
    C_OK = lagKnapp(QStringLiteral("C_OK"), QStringLiteral("Utskrift Kampoppsett"), this);
    SSCommand8 = lagKnapp(QStringLiteral("SSCommand8"), QStringLiteral("Print rapport Kamper Dag1/dag2"), this);
    kolonne->addWidget(SSCommand3);
    kolonne->addWidget(C_HjelpomPDF);
    kolonne->addWidget(C_OK);
    kolonne->addWidget(SSCommand8);
    // The help is for the Norwegian and Danish interface; a language without
    // texts of its own keeps it.
    const Lang l = langOf(m_state.Sprak, Chinese::Plain);
    // langOf maps the language setting, and the help stays visible for Norsk, Dansk and any
    // language it reports as Other.
    C_HjelpomPDF->setVisible(l == Lang::Norsk || l == Lang::Dansk || l == Lang::Other);

    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_OK, &QPushButton::clicked, this, vern([this] { C_OK_Click(); }));
    connect(SSCommand3, &QPushButton::clicked, this, vern([this] { SSCommand3_Click(); }));
    connect(C_HjelpomPDF, &QPushButton::clicked, this, vern([this] { C_HjelpomPDF_Click(); }));
    // Without utskriftsstandard, skrivUt, skriverKlar and skrivervalg stay empty. C_OK_Click then
    // treats the printer as unavailable, and SSCommand3_Click does nothing.
    utskriftsstandard();
}

// This must run after lagUtskriftsknapper (which builds SSCommand8) and after lagListeKontroller
// (which builds C_LagreOppsett and SSCommand6).
void frmKampOppsett::lagUtskriftsknapperPaFaner()
{
    // The day report's print button stands in the command column (the day
    // report's frame has no height to spare) and is usable while the frame is.
    SSCommand8->setEnabled(Frame2->isEnabled());
    // The filter is a child of Frame2, so Frame2 owns it and it is deleted with Frame2.
    Frame2->installEventFilter(new FolgerAktiv(SSCommand8, Frame2));
    C_Print_LagretKO = lagKnapp(QStringLiteral("C_Print_LagretKO"), QStringLiteral("Skriv ut Kampoppsett"),
                                C_LagreOppsett->parentWidget());
    leggEtter(C_LagreOppsett, C_Print_LagretKO);
    SSCommand7 = lagKnapp(QStringLiteral("SSCommand7"), QStringLiteral("Skriv ut spilleplan"),
                          SSCommand6->parentWidget());
    leggEtter(SSCommand6, SSCommand7);

    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(SSCommand8, &QPushButton::clicked, this, vern([this] { SSCommand8_Click(); }));
    connect(C_Print_LagretKO, &QPushButton::clicked, this, vern([this] { C_Print_LagretKO_Click(); }));
    connect(SSCommand7, &QPushButton::clicked, this, vern([this] { SSCommand7_Click(); }));
}

void frmKampOppsett::SSCommand8_Click()
{
    // List2 is refilled on screen before the printout is made.
    SSCommand2_Click();
    const int pulje = m_state.AktivPulje;
    // The pool and the break text are read at the click, so later edits to Text8 do not change
    // this printout.
    const QString brudd = Text8->text();
    m_utskriftsnavn = QStringLiteral("Dagrapport pulje %1").arg(pulje);
    skrivUt([this, pulje, brudd](Canvas& c) {
        Print_Dagrapport(m_state, m_meldinger, Sjekk_dag1_dag2_kamper(m_state.db(), pulje), brudd, c);
    });
}

void frmKampOppsett::C_Print_LagretKO_Click()
{
    const int pulje = m_state.AktivPulje;
    m_utskriftsnavn = QStringLiteral("Kampoppsett pulje %1").arg(pulje);
    skrivUt([this, pulje](Canvas& c) { Print_Lagret_Kampoppsett(m_state, m_meldinger, pulje, c); });
}

void frmKampOppsett::SSCommand7_Click()
{
    const int pulje = m_state.AktivPulje;
    m_utskriftsnavn = QStringLiteral("Spilleplan pulje %1").arg(pulje);
    skrivUt([this, pulje](Canvas& c) { Print_Spilleplan(m_state, m_meldinger, pulje, c); });
}

void frmKampOppsett::utskriftsstandard()
{
    // A missing main window throws NotAvailable, which C_OK_Click's steg turns into the
    // printer-busy message. The font name and size are set before each printout runs, and the
    // printouts change only the size.
    skrivUt = [this](const std::function<void(Canvas&)>& utskrift) {
        Hovedmeny2* h = hovedmeny();
        if (!h)
            throw PrinterError(PrinterError::NotAvailable, QStringLiteral("No printer"));
        const QString skrift = utskriftsskrift(m_state.Skriftnavn);
        const double storrelse = m_state.FontSize;
        skrivPaaSkriver(
            *h, m_utskriftsnavn,
            [&](Canvas& c) {
                // The printer font chosen in the program; the printouts set only its size.
                c.setFontName(skrift);
                c.setFontSize(storrelse);
                c.setOrientation(Orientation::Portrait);
                utskrift(c);
            },
            kamprekkefolgeFeilTekst(m_state.Sprak));
    };
    // The check fails without a main window or with a printer that is not valid. On success, the
    // printer is left in portrait orientation.
    skriverKlar = [this] {
        Hovedmeny2* h = hovedmeny();
        if (!h)
            return false;
        QPrinter& p = h->skriver();
        if (!p.isValid())
            return false;
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    // False when there is no main window, or when choose returns false.
    skrivervalg = [this](QPrinter& p) {
        Hovedmeny2* h = hovedmeny();
        return h && h->skrivere().choose(p, this);
    };
}

void frmKampOppsett::Print_Kamprekkefolge(int)
{
    const int pulje = m_state.AktivPulje;
    // The int argument is not used; the pool always comes from AktivPulje.
    m_utskriftsnavn = QString::fromUtf8("Kamprekkefølge ") + utskriftspulje(m_state);
    skrivUt([this, pulje](Canvas& c) { kv::Print_Kamprekkefolge(m_state, m_meldinger, pulje, c); });
}

void frmKampOppsett::C_OK_Click()
{
    const bool norsk = m_state.Sprak == SprakNorsk;
    const auto annenFeil = [&] {
        m_meldinger.show(MsgIcon::None, QString(),
                         norsk ? QStringLiteral("Feil med utskrifts font, utskriften kan bli helt/delvis uleselig")
                               : QStringLiteral("Problems with printer font, the print may be complete/partly unreadable"));
    };
    // Runs one step: the printer's 484 ends the command, any other failure is
    // told and the command goes on.
    const auto steg = [&](auto&& f) {
        // A Skriverfeil484 passes through unchanged. A PrinterError with NotAvailable becomes a
        // Skriverfeil484. Any other PrinterError or std::exception gets the font warning, and the
        // next step still runs.
        try {
            f();
        } catch (const Skriverfeil484&) {
            throw;
        } catch (const PrinterError& e) {
            if (e.number() == PrinterError::NotAvailable)
                throw Skriverfeil484{};
            annenFeil();
        } catch (const std::exception&) {
            annenFeil();
        }
    };
    try {
        m_state.Utdata = QStringLiteral("Printer");
        // A printer that is not ready ends the whole command before the free text is saved.
        steg([&] {
            if (!skriverKlar || !skriverKlar())
                throw Skriverfeil484{};
        });
        steg([&] {
            const int pulje = m_state.AktivPulje;
            const QString tekst = T_FriTekst->toPlainText().trimmed();
            // The free text is saved before any printout. An update that changes no row is raised
            // as an error to steg instead of being passed over.
            if (m_state.db().exec(QStringLiteral("UPDATE PuljeData SET FriTekst=? WHERE PuljeNr=?"), {tekst, pulje}) == 0)
                throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
            // The pool-data signal fires only after the update has matched a row.
            emit m_state.tournament.poolDataChanged(pulje);
        });
        // In cup play, and for any setup other than ten teams on five courts, the command ends
        // after generer. KampantallKontrollert is cleared only for the second case.
        if (m_state.Cupmodus) {
            steg([&] { generer(); });
            return;
        }
        if (!m_state.schedule.TiLagFemBaner) {
            m_state.schedule.KampantallKontrollert = false;
            steg([&] { generer(); });
            return;
        }
        // For ten teams on five courts, the match order is printed straight away, starting with
        // day 1.
        m_state.schedule.UtskriftDag = 1;
        steg([&] { Print_Kamprekkefolge(0); });
    } catch (const Skriverfeil484&) {
        m_meldinger.show(MsgIcon::Information,
                         norsk ? QStringLiteral("Printer opptatt!") : QStringLiteral("Printer busy!"),
                         norsk ? QStringLiteral("Printer ikke tilgjengelig, vent litt og prøv igjen!!")
                               : QStringLiteral("Printer not available, wait a moment and try again!!"));
    }
}

void frmKampOppsett::SSCommand3_Click()
{
    // The choice applies to the program's one printer; the system's default
    // printer stays as it is, and a cancelled dialog changes nothing.
    if (Hovedmeny2* h = hovedmeny(); h && skrivervalg)
        skrivervalg(h->skriver());
}

void frmKampOppsett::C_HjelpomPDF_Click()
{
    // The text breaks its lines with carriage returns; an empty line separates the last paragraph.
    const QString tekst = QString::fromUtf8(
        "PDF-Printer/Converter\r"
        "Kvelmora skriver alle utskrifter til PDF-fil uten at noen PDF-skriver må installeres.\r"
        "Finnes ingen skriver, eller er ingen valgt, åpnes utskriftsdialogen med utskrift til fil (PDF) og "
        "utskriftens eget filnavn i dokumentmappen.\r"
        "Knappen \"Velg alternativ PDF-Printer\" åpner den samme dialogen; skriveren eller filen som velges der, "
        "gjelder videre.\r"
        "En fil som finnes fra før, erstattes bare når du svarer ja, og statuslinjen viser hvor utskriften ble "
        "lagret.\r"
        "\r"
        "En installert PDF-skriver kan også velges i dialogen; den trenger ikke være standardskriver.");
    // Without a main window, the help is not shown at all.
    if (Hovedmeny2* h = hovedmeny())
        h->visPopup(tekst);
}

} // namespace kv
