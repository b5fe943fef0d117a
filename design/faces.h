#pragma once

#include <QFont>
#include <QLatin1String>
#include <QString>

namespace brelvane::design {

// The faces the designs ask for. Where a face is not installed, a Debian face stands in for
// it, condensed or widened and spaced so that the design's text runs land where the design put
// them.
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

// The family a design face is drawn in: the face itself where it is installed, else its
// stand-in. A font names the stand-in outright: asked for a face it does not have, Qt would
// first work out a list of fallbacks for it, the dearest part of loading a font. Asks for the
// installed families once, so only after the application object exists.
QString familyFor(const QString &face);

// A design face at its size, as the windows draw it in the language being spoken: with the
// families that language adds (translations/languages.tsv), so no character of it shows as a
// box or in another language's form.
QFont font(const Face &face);

// Adds the faces the program carries with it, under :/faces: the stand-ins in a browser, which
// gives Qt no fonts of its own. A face in a folder is a copy of another family under a name of
// its own, and stands in for the family the folder is named after. Call once the application
// object exists, before any font is chosen.
void addCarriedFaces();

} // namespace brelvane::design
