#pragma once

#include <QFont>
#include <QLatin1String>

namespace brelvane::design {

// The faces the designs ask for. Where a face is not installed, a Debian face stands in for
// it, condensed or widened and spaced so that the design's text runs land where the design put
// them; a QFont keeps the design's family name either way.
inline constexpr QLatin1String ComicSansMS{"Comic Sans MS"};
inline constexpr QLatin1String MSSerif{"MS Serif"};
inline constexpr QLatin1String MSSansSerif{"MS Sans Serif"};
inline constexpr QLatin1String TimesNewRoman{"Times New Roman"};

// A design face at a design size. A run of text that must reach as far as the design's face
// took it, where a stand-in draws it short, has its letters spaced apart by extra pixels; the
// design's own face, where installed, is left as it is.
struct Face
{
    QLatin1String family;
    qreal points = 0;
    bool bold = false;
    qreal extraSpacing = 0;
};

// The standard dialog font of about 8 points, for windows that the designs give no font.
inline constexpr Face DialogFace{MSSansSerif, 8.25};

// Maps each design face that is not installed to its stand-in. Call once, after the
// application object exists.
void installFaces();

// A design face at its size, as the windows draw it.
QFont font(const Face &face);

} // namespace brelvane::design
