#pragma once

// Printer fonts. The printouts name their fonts as "Arial", "Times New Roman" and
// "Courier New" and place columns by the measured widths of those faces; the
// program draws them with the metric-compatible Liberation faces, so that the
// measured columns land where the layouts expect them.

#include <QFont>
#include <QString>

namespace kv {

// The font of a printed text as the printout asks for it. `name` is kept as it
// was set, whichever face draws it.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The face drawn when no installed face has the name a printout asks for.
inline constexpr const char* DefaultPrinterFace = "Liberation Sans";

// The installed face that draws a font name: the Liberation face of a name that
// has one, the face of that name when it is installed, else the default face.
QString printerFace(const QString& name);

// A QFont for a font spec, on the face printerFace() gives, sized in twips (its
// pixel size is the point size x 20) for a painter that draws in twips. Hinting
// and kerning are off: a text measures the sum of its characters' advances, the
// same on every device and resolution.
QFont printerFont(const FontSpec& spec);

} // namespace kv
