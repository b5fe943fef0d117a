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

// Maps each design face that is not installed to its stand-in. Call once, after the
// application object exists.
void installFaces();

// A design face at a design size, as the windows draw it.
QFont font(QLatin1String face, qreal points, bool bold = false);

// A run of text that must reach as far as the design's face took it, where a stand-in draws it
// short: its letters are spaced apart by the extra pixels given. The design's own face, where
// installed, is left as it is.
QFont spacedOut(QFont font, qreal extraPixels);

// The standard dialog font of about 8 points, for controls that the designs give no font.
QFont dialogFont();

} // namespace brelvane::design
