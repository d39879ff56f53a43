/*
 * Builds the tournament report's mail and hands it to the xdg-email launcher as a process of its
 * own. startet() follows when the launcher runs, and how the process ends becomes a single
 * ferdig() with an EpostUtfall.
 */
#include "referees/epost.h"

#include "app/appstate.h"
#include "referees/turneringsrapport.h"

#include <QPointer>
#include <QProcess>

namespace kv {

Epost turneringsrapportEpost(const AppState& state)
{
    const QString lf = QStringLiteral("\n");
    Epost e;
    e.emne = QStringLiteral("Oversendelse av Turneringrapport til Forbundet fra ") + state.TurneringNavn;
    e.tekst = QStringLiteral("Til Skarvenlaget!") + lf + lf + QStringLiteral("Vedlagt finner dere Turneringsrapport for ")
        + lf + state.TurneringNavn + QStringLiteral(", ") + state.TurneringSted + lf + lf
        + QStringLiteral("Med vennlig hilsen") + lf + QString::fromUtf8("Arrangør klubben");
    e.vedlegg = rapportfilFor(state, 3);
    return e;
}

XdgEpost::XdgEpost(QObject* parent, QString program) : Epostklient(parent), m_program(std::move(program))
{
}

// The list goes to QProcess without a shell, so blanks or quotes in the subject, body or path need
// no escaping.
QStringList XdgEpost::argumenter(const Epost& e)
{
    return {QStringLiteral("--subject"), e.emne, QStringLiteral("--body"), e.tekst, QStringLiteral("--attach"),
            e.vedlegg};
}

void XdgEpost::send(const Epost& e)
{
    // Not a child of this object: the client may stay open after the window goes.
    auto* p = new QProcess;
    p->setProgram(m_program);
    p->setArguments(argumenter(e));
    p->setProcessChannelMode(QProcess::SeparateChannels);
    // The guard turns null when this object is destroyed; the handlers then emit nothing but still
    // free the process.
    QPointer<XdgEpost> meg(this);
    QObject::connect(p, &QProcess::started, p, [meg] {
        if (meg)
            emit meg->startet();
    });
    // Only FailedToStart is handled here, because then finished never comes and this is the one
    // place that frees the process; a crash is followed by finished and is mapped there.
    QObject::connect(p, &QProcess::errorOccurred, p, [meg, p](QProcess::ProcessError feil) {
        if (feil != QProcess::FailedToStart)
            return;
        if (meg)
            emit meg->ferdig(EpostUtfall::IkkeStartet, p->errorString());
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::finished, p, [meg, p](int kode, QProcess::ExitStatus status) {
        // Standard error is read before the process is scheduled for deletion. Exit 3 or 4 counts
        // as no client, and an empty error text falls back to the exit code.
        const QString feil = QString::fromLocal8Bit(p->readAllStandardError()).trimmed();
        p->deleteLater();
        if (!meg)
            return;
        if (status == QProcess::NormalExit && kode == 0)
            emit meg->ferdig(EpostUtfall::Levert, QString());
        else if (status == QProcess::NormalExit && (kode == 3 || kode == 4))
            emit meg->ferdig(EpostUtfall::IkkeStartet, feil);
        else
            emit meg->ferdig(EpostUtfall::Feilet,
                             feil.isEmpty() ? QStringLiteral("xdg-email ended with exit code %1").arg(kode) : feil);
    });
    p->start();
}

} // namespace kv
