// The setup window's print button, its printer choice and the PDF help.

#include "schedule/ui/frmkampoppsett.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "printing/sideoppsett.h"
#include "printing/ui/skriverjobb.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kamprekkefolge.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QBoxLayout>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kv {

namespace {

// A step of the print button that failed for another reason than the printer.
struct Skriverfeil484 {};

} // namespace

void frmKampOppsett::lagUtskriftsknapper(QBoxLayout* kolonne)
{
    SSCommand3 = lagKnapp(QStringLiteral("SSCommand3"), QStringLiteral("Velg alternativ PDF-Printer"), this);
    C_HjelpomPDF = lagKnapp(QStringLiteral("C_HjelpomPDF"), QStringLiteral("Hjelp om PDF"), this);
    C_OK = lagKnapp(QStringLiteral("C_OK"), QStringLiteral("Utskrift Kampoppsett"), this);
    kolonne->addWidget(SSCommand3);
    kolonne->addWidget(C_HjelpomPDF);
    kolonne->addWidget(C_OK);
    // The help is for the Norwegian and Danish interface; a language without
    // texts of its own keeps it.
    const Lang l = langOf(m_state.Sprak, Chinese::Plain);
    C_HjelpomPDF->setVisible(l == Lang::Norsk || l == Lang::Dansk || l == Lang::Other);

    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_OK, &QPushButton::clicked, this, vern([this] { C_OK_Click(); }));
    connect(SSCommand3, &QPushButton::clicked, this, vern([this] { SSCommand3_Click(); }));
    connect(C_HjelpomPDF, &QPushButton::clicked, this, vern([this] { C_HjelpomPDF_Click(); }));
    utskriftsstandard();
}

void frmKampOppsett::utskriftsstandard()
{
    skrivUt = [this](const std::function<void(Canvas&)>& utskrift) {
        Hovedmeny2* h = hovedmeny();
        if (!h)
            throw PrinterError(PrinterError::NotAvailable, QStringLiteral("No printer"));
        const QString skrift = utskriftsskrift(m_state.Skriftnavn);
        const double storrelse = m_state.FontSize;
        skrivPaaSkriver(
            *h,
            [&](Canvas& c) {
                // The printer font chosen in the program; the printouts set only its size.
                c.setFontName(skrift);
                c.setFontSize(storrelse);
                c.setOrientation(Orientation::Portrait);
                utskrift(c);
            },
            kamprekkefolgeFeilTekst(m_state.Sprak));
    };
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
    skrivervalg = [this](QPrinter& p) {
        QPrintDialog d(&p, this);
        d.setOption(QAbstractPrintDialog::PrintPageRange, false);
        d.setOption(QAbstractPrintDialog::PrintSelection, false);
        d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return d.exec() == QDialog::Accepted;
    };
}

void frmKampOppsett::Print_Kamprekkefolge(int)
{
    const int pulje = m_state.AktivPulje;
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
        steg([&] {
            if (!skriverKlar || !skriverKlar())
                throw Skriverfeil484{};
        });
        steg([&] {
            const int pulje = m_state.AktivPulje;
            const QString tekst = T_FriTekst->toPlainText().trimmed();
            if (m_state.db().exec(QStringLiteral("UPDATE PuljeData SET FriTekst=? WHERE PuljeNr=?"), {tekst, pulje}) == 0)
                throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
            emit m_state.tournament.poolDataChanged(pulje);
        });
        if (m_state.Cupmodus) {
            steg([&] { generer(); });
            return;
        }
        if (!m_state.schedule.TiLagFemBaner) {
            m_state.schedule.KampantallKontrollert = false;
            steg([&] { generer(); });
            return;
        }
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
    const QString tekst = QString::fromUtf8(
        "PDF-Printer/Converter\r"
        "Printer-drivere for å konvertere direkte til PDF finnes gratis på nettet. Dette gir meget bra "
        "PDF-dokumenter.\r"
        "Kan benyttes for alle type utskrifter fra Kvelmora, og installeres som en vanlig printer på din PC.\r"
        "Eks. velg \"Skriv til fil (PDF)\" i utskriftsdialogen som kommer opp med knappen \"Velg alternativ "
        "PDF-Printer\", eller\r"
        "installer en fri PDF-skriverdriver fra operativsystemets programkilder og velg den som skriver!\r"
        "\r"
        "Obs at evt. PDF-Printer må angis som standardprinter først!");
    if (Hovedmeny2* h = hovedmeny())
        h->visPopup(tekst);
}

} // namespace kv
