/*
 * Builds the print settings from the program state and prepares the canvas for a printout by
 * setting the font name, the size and the orientation. At each step it measures the left margin,
 * the alignment width and the column unit in whatever font and page are current at that moment.
 * Because each measurement uses the font set just before it, the order of the steps in
 * Sett_Sideoppsett decides the results.
 */
#include "printing/sideoppsett.h"

#include "app/appstate.h"
#include "printing/canvas.h"
#include "printing/fonts.h"

#include <cmath>

namespace kv {

Utskriftsvalg utskriftsvalg(const AppState& state)
{
    Utskriftsvalg v;
    v.Liggende = state.Liggende;
    v.Skriftstorrelse = state.Skriftstorrelse;
    v.SkriftLast = state.SkriftLast;
    v.FontSize = state.FontSize;
    v.Skriftnavn = state.Skriftnavn;
    v.MedKampresultater = state.MedKampresultater;
    return v;
}

qint64 avrund(double v)
{
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<qint64>(std::nearbyint(v));
}

// A blank name gives Arial, and a name whose printer face is not the default face is kept. A name
// that resolves to the default face is kept only if it is Arial or that face's own name; any other
// such name falls back to Arial.
QString utskriftsskrift(const QString& skriftnavn)
{
    static const QString standard = QStringLiteral("Arial");
    if (skriftnavn.trimmed().isEmpty())
        return standard;
    if (printerFace(skriftnavn) != QLatin1String(DefaultPrinterFace))
        return skriftnavn;
    // The default face draws its own name and the default font's.
    if (skriftnavn.compare(standard, Qt::CaseInsensitive) == 0
        || skriftnavn.compare(QLatin1String(DefaultPrinterFace), Qt::CaseInsensitive) == 0)
        return skriftnavn;
    return standard;
}

namespace {

// The comparison is case-sensitive, so "courier new" gives 0. A listed font gives the rounded
// width of "x".
int justeringsbredde(const Canvas& c)
{
    // The fonts whose digits stand half an "x" further right than the layouts
    // expect; the names are compared exactly.
    const QString navn = c.fontName();
    for (const char* n : {"Courier 10cpi", "Courier New", "MS Sans Serif", "System"})
        if (navn == QLatin1String(n))
            return int(avrund(c.textWidth(QStringLiteral("x"))));
    return 0;
}

void liggendeEllerStaende(Canvas& c, const Utskriftsvalg& v)
{
    if (v.Liggende) {
        c.setOrientation(Orientation::Landscape);
        if (!v.SkriftLast)
            c.setFontSize(v.Skriftstorrelse);
    } else {
        c.setOrientation(Orientation::Portrait);
    }
}

} // namespace

Sidemaal Sett_Sideoppsett(Canvas& c, const Utskriftsvalg& v, Utskriftstype type)
{
    const bool cup = type == Utskriftstype::CupTabell;
    const bool serie = type == Utskriftstype::SerieTabell;
    Sidemaal m;

    c.setFontName(utskriftsskrift(v.Skriftnavn));
    if (cup)
        c.setFontSize(v.FontSize);
    m.Justeringsbredde = justeringsbredde(c);
    if (serie) {
        c.setFontSize(v.FontSize);
        liggendeEllerStaende(c, v);
    }
    m.kroppsstorrelse = int(avrund(c.fontSize()));
    // For the standings the margin is measured after the orientation and landscape size are set.
    // For the results it is measured before their orientation step.
    m.Venstremarg = int(avrund(c.textWidth(cup || serie ? QStringLiteral("xxxxxx") : QStringLiteral("xxxxxxxxxx"))));
    if (cup)
        c.setOrientation(Orientation::Portrait);
    if (type == Utskriftstype::ResultaterAlene)
        liggendeEllerStaende(c, v);
    else if (type == Utskriftstype::ResultaterEtterTabell && v.Liggende && !v.SkriftLast)
        c.setFontSize(v.Skriftstorrelse);
    // The column unit is measured last, so it follows the final orientation's page width.
    m.kolonnebredde = avrund(c.pageWidth() / 12);
    return m;
}

} // namespace kv
