#include "faces.h"

#include "translations/language.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QtGui/private/qfont_p.h>
#include <algorithm>
#include <array>

namespace brelvane::design {
namespace {

// The Debian face that stands in for each design face. Liberation Sans and Serif are drawn to
// the widths of Arial and Times New Roman, the nearest of MS Sans Serif and MS Serif; Comic Neue
// is the nearest to Comic Sans MS in shape and, adjusted below, in the width of its runs.
struct StandIn
{
    QLatin1String face;
    QLatin1String family;
};

constexpr std::array StandIns{
    StandIn{ComicSansMS, QLatin1String("Comic Neue")},
    StandIn{MSSansSerif, QLatin1String("Liberation Sans")},
    StandIn{MSSerif, QLatin1String("Liberation Serif")},
    StandIn{TimesNewRoman, QLatin1String("Liberation Serif")},
};

// What neither a design face nor a language's families have (the thin spaces that set a
// caption's gaps) is drawn in one family the program depends on, not in whichever face the
// desktop's fallback finds first, whose taller lines could overflow the design's labels.
constexpr QLatin1String LastResort("DejaVu Sans");

// How a stand-in is drawn at a design size: condensed or widened (percent of its width), and
// letters and words spaced apart or together (in ems), so that the designs' text runs land
// where they should: the disclaimer whole above its button, the calculator's entry over the
// blanks of its sentence, the cyan question marks close after "From a total of", and every
// caption inside its control. A size of 0 holds for the sizes not listed.
struct Adjustment
{
    QLatin1String face;
    qreal points;
    int stretch;
    qreal letterSpacing;
    qreal wordSpacing;
};

constexpr std::array Adjustments{
    // Comic Sans MS is wider in its letters and narrower in its blanks than Comic Neue. The
    // main window's size widens most: its "From a total of" runs up to the question marks
    // as far as "Number of Games:" still fits its label.
    Adjustment{ComicSansMS, 9.75, 110, 0, -0.10},
    Adjustment{ComicSansMS, 0, 105, 0, -0.05},
    // MS Sans Serif's small sizes are narrower than Arial's.
    Adjustment{MSSansSerif, 0, 93, 0, 0},
    Adjustment{MSSerif, 0, 100, 0, 0},
    Adjustment{TimesNewRoman, 0, 100, 0, 0},
};

// Whether the design face itself is installed, asked once: a face installed while the program
// runs is taken at its next start. Looks the faces up in the list of installed families rather
// than with QFontDatabase::hasFamily, which first has fontconfig resolve each name as an alias:
// slower at start, and true for a face that a configuration maps onto another one.
bool installed(const QString &face)
{
    static const QStringList installedFaces = [] {
        const QStringList families = QFontDatabase::families();
        QStringList faces;
        for (const StandIn &standIn : StandIns) {
            // A family that more than one foundry makes is listed as "Family [Foundry]".
            const QString name(standIn.face);
            const QString byFoundry = name + QStringLiteral(" [");
            const bool found =
                std::any_of(families.begin(), families.end(), [&](const QString &family) {
                    return family.compare(name, Qt::CaseInsensitive) == 0 ||
                           family.startsWith(byFoundry, Qt::CaseInsensitive);
                });
            if (found) {
                faces << name;
            }
        }
        return faces;
    }();
    return installedFaces.contains(face);
}

const Adjustment *adjustmentFor(QLatin1String face, qreal points)
{
    const Adjustment *fallback = nullptr;
    for (const Adjustment &adjustment : Adjustments) {
        if (adjustment.face != face) {
            continue;
        }
        if (adjustment.points == points) {
            return &adjustment;
        }
        if (adjustment.points == 0) {
            fallback = &adjustment;
        }
    }
    return fallback;
}

QStringList copiesOf(const QString &family);

// The copies of families the program carries built in, by the family each stands in for.
QHash<QString, QStringList> &builtInCopies()
{
    static QHash<QString, QStringList> copies;
    return copies;
}

// The families a design face's text is drawn in, in the order Qt tries them for each character:
// the family found for the face and the program's copies of it, then the language's for what
// the faces lack, then the last resort.
QStringList familiesFor(const QString &family)
{
    // A family the browser has only as a carried copy is listed with it: Qt takes a list's
    // families as they are named, and would pass over to the next one.
    QStringList families = QStringList{family} + copiesOf(family);
    for (const QString &languageFace : language::faces()) {
        // The program's copy, cut to the language's texts and fitted to the design's lines,
        // then the system's original for what the copy lacks.
        families << copiesOf(languageFace) << languageFace;
    }
    return families << LastResort;
}

// Adds the faces in a folder: each file's under its own family, each folder's as a copy of the
// family the folder is named after.
void addFacesIn(const QString &folder)
{
    const QDir carried(folder);
    if (carried.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        return;
    }
    // A character a carried face lacks is drawn in a face Qt brought itself, in Qt's order.
    // Left to itself, Qt would try every family by the alphabet, so the name a copy is given
    // would decide which face draws what its original lacks.
    const QStringList qtsOwn = QFontDatabase::families();
    const auto fallBack = [&qtsOwn](const QString &family, QStringList substitutes) {
        for (const QString &own : qtsOwn) {
            if (own != family && !substitutes.contains(own)) {
                substitutes << own;
            }
        }
        QFont::insertSubstitutions(family, substitutes);
    };
    for (const QString &file : carried.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(carried.filePath(file));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            fallBack(family, {});
        }
    }
    // Asked for by the family it was copied from, Qt finds the copy in its place.
    for (const QString &family : carried.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir copiesFolder(carried.filePath(family));
        QStringList copyFamilies;
        for (const QString &file : copiesFolder.entryList(QDir::Files)) {
            const int id = QFontDatabase::addApplicationFont(copiesFolder.filePath(file));
            for (const QString &copy : QFontDatabase::applicationFontFamilies(id)) {
                if (!copyFamilies.contains(copy)) {
                    copyFamilies << copy;
                }
            }
        }
        fallBack(family, copyFamilies);
        builtInCopies()[family] << copyFamilies;
    }
}

// The program's copies of a family: those built in (the browser's cut stand-ins), then those of
// the language being spoken (the faces it adds, and in a browser what the built-in cuts lack of
// its letters), added to Qt's faces the first time a language asks for the family.
QStringList copiesOf(const QString &family)
{
    const QStringList builtIn = builtInCopies().value(family);
    const QString languages = language::facesFolder();
    if (languages.isEmpty()) {
        return builtIn;
    }
    static QHash<QString, QStringList> added;
    const QString path = languages + u'/' + family;
    auto known = added.constFind(path);
    if (known == added.cend()) {
        QStringList copies;
        const QDir folder(path);
        for (const QString &file : folder.entryList(QDir::Files)) {
            copies << QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFont(folder.filePath(file)));
        }
        known = added.insert(path, copies);
    }
    return builtIn + *known;
}

// Qt 6.4's font cache tells two fonts of the same face apart by how many fallback families they
// list, not by which (QFontCache::Key): once a process had drawn Japanese, Chinese was drawn in
// the Japanese faces. So each language's fonts are looked up in an empty cache.
void forgetOtherLanguagesFonts()
{
    static QString lastLanguage;
    if (const QString speaking = language::speaking(); speaking != lastLanguage) {
        lastLanguage = speaking;
        QFontCache::instance()->clear();
    }
}

} // namespace

QString familyFor(const QString &face)
{
    if (!installed(face)) {
        for (const StandIn &standIn : StandIns) {
            if (standIn.face == face) {
                return standIn.family;
            }
        }
    }
    return face;
}

QFont font(const Face &face)
{
    forgetOtherLanguagesFonts();
    const QString designFamily(face.family);
    const QString family = familyFor(designFamily);
    QFont result{family};
    result.setFamilies(familiesFor(family));
    result.setPointSizeF(face.points);
    result.setBold(face.bold);
    result.setItalic(false);
    // The design's own face needs no adjustment; a stand-in is adjusted to its widths, and set
    // without kerning, as the designs' text was drawn.
    if (family != designFamily) {
        result.setKerning(false);
        result.setHintingPreference(QFont::PreferVerticalHinting);
        if (const Adjustment *adjustment = adjustmentFor(face.family, face.points)) {
            const qreal emPixels = face.points * 96 / 72;
            result.setStretch(adjustment->stretch);
            result.setLetterSpacing(QFont::AbsoluteSpacing,
                                    adjustment->letterSpacing * emPixels + face.extraSpacing);
            result.setWordSpacing(adjustment->wordSpacing * emPixels);
        }
    }
    return result;
}

void addCarriedFaces()
{
    addFacesIn(QStringLiteral(":/faces"));
}

} // namespace brelvane::design
