#include "shell/innstillinger.h"

#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace kv {

namespace {

constexpr int SprakLinje = 8;

// The settings file's lines without their line ends, as bytes: the lines the
// program does not read are written back exactly as they stood, whatever their
// encoding. A trailing blank is kept ("Chinese " is a language of its own).
QList<QByteArray> lesLinjer(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A settings file is a few short lines; anything far larger is not ours.
    const QByteArray data = f.read(64 * 1024);
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool erKjentSprak(const QString& s)
{
    return languages().contains(s) || s == QLatin1String("Chinese ") || s == QLatin1String("Chinese");
}

} // namespace

QString innstillingsfilSti()
{
    return QDir(konfigMappe()).filePath(Innstillingsfil);
}

QString lesSprak(const QString& path)
{
    const QList<QByteArray> lines = lesLinjer(path);
    if (lines.size() < SprakLinje)
        return {};
    const QString s = QString::fromUtf8(lines.at(SprakLinje - 1));
    return erKjentSprak(s) ? s : QString();
}

bool skrivSprak(const QString& path, const QString& sprak)
{
    QList<QByteArray> lines = lesLinjer(path);
    while (lines.size() < SprakLinje)
        lines.append(QByteArray());
    lines[SprakLinje - 1] = sprak.toUtf8();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(lines.join("\r\n") + "\r\n");
    return f.commit();
}

void settStartverdier(AppState& state)
{
    state.AntallDeltakere = 3;
    state.AntallCupPuljer = 8;
    state.Spilleform = QStringLiteral("Lagspill");
    state.SeierPoengBoccia = 3;
    state.SeierPoengCurling = 3;
    state.konfig.DommerPaakrevd = true;
    state.Skriftstorrelse = 10;
    state.Liggende = false;
    state.SkriftLast = false;
    state.AktivRankingKlasse = 1;
    state.Bronsemodus = 1;
    state.AntallDefinerteBaner = 1;
    state.CuplagHentet = false;
    state.GammelFilversjon = false;
}

QString opplosningTekst(int bredde, int hoyde)
{
    return QString::number(bredde) + QStringLiteral(" x ") + QString::number(hoyde);
}

} // namespace kv
