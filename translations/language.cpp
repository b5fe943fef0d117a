#include "language.h"

#include "languages_table.h"

#include <QCoreApplication>
#include <QDir>
#ifdef BRELVANE_WITH_WINDOWS
#include <QGuiApplication>
#endif
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace brelvane::language {
namespace {

using namespace Qt::StringLiterals;

// The translations of the language being spoken: the program's, then Qt's for what Qt itself
// shows (its dialogs' buttons, a box's context menu, the help's headings).
struct Loaded
{
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;

    std::array<QTranslator *, 2> both() const { return {program.get(), qt.get()}; }
};

Loaded &loaded()
{
    static Loaded translations;
    return translations;
}

// A language tag as the rule reads it: its language, its script and its country, from a
// browser's "zh-Hant-TW", a desktop's "pt_BR.UTF-8" or a table's "pt-BR"; a country of "*" is
// any country or none.
struct Tag
{
    QString language;
    QString script;
    QString region;
};

Tag tagOf(QStringView text)
{
    // A desktop's locale may end in its encoding or a variant.
    for (const char16_t end : {u'.', u'@'}) {
        if (const qsizetype at = text.indexOf(end); at >= 0) {
            text = text.first(at);
        }
    }
    Tag tag;
    bool first = true;
    const QString normal = text.toString().replace(u'_', u'-');
    for (const QString &part : normal.split(u'-', Qt::SkipEmptyParts)) {
        if (first) {
            tag.language = part.toLower();
            first = false;
        } else if (part.size() == 4 && tag.script.isEmpty()) {
            tag.script = part.first(1).toUpper() + part.sliced(1).toLower();
        } else if ((part.size() == 2 || part == u"*"_s) && tag.region.isEmpty()) {
            tag.region = part.toUpper();
        }
    }
    return tag;
}

// How precisely a pattern of the table takes a tag: -1 when it does not; more for a script
// matched than for a country, and for a country than for none.
int precision(const Tag &pattern, const Tag &tag)
{
    if (pattern.language != tag.language) {
        return -1;
    }
    if (!pattern.script.isEmpty() && pattern.script != tag.script) {
        return -1;
    }
    if (pattern.region != u"*"_s && pattern.region != tag.region) {
        return -1;
    }
    return (pattern.script.isEmpty() ? 0 : 2) +
           (pattern.region.isEmpty() || pattern.region == u"*"_s ? 0 : 1);
}

// The program's name for the language of a tag a person's list holds, or empty when it does not
// speak it: the table's row whose patterns take the tag most precisely.
QString spokenName(const QString &uiLanguage)
{
    const Tag tag = tagOf(uiLanguage);
    QString best;
    int bestPrecision = -1;
    for (const TableRow &row : Table) {
        for (const QString &pattern :
             QString::fromLatin1(row.chosenFor).split(u' ', Qt::SkipEmptyParts)) {
            if (const int matched = precision(tagOf(pattern), tag); matched > bestPrecision) {
                bestPrecision = matched;
                best = QString::fromLatin1(row.code);
            }
        }
    }
    return best;
}

// Where the program's translations lie: built in, or where a page put the chosen language's.
QString translationsFolder()
{
#ifdef BRELVANE_LANGUAGE_FILES
    return QStringLiteral(BRELVANE_LANGUAGE_FILES);
#else
    return QStringLiteral(":/translations");
#endif
}

// The table's row of a language the program speaks; none for the design's English.
const TableRow *rowOf(const QString &language)
{
    for (const TableRow &row : Table) {
        if (language == QLatin1String(row.code)) {
            return &row;
        }
    }
    return nullptr;
}

void installIn(QCoreApplication *application)
{
    if (application == nullptr) {
        return;
    }
    for (QTranslator *const translator : loaded().both()) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            QCoreApplication::installTranslator(translator);
        }
    }
}

} // namespace

QStringList spoken()
{
    QStringList languages;
    for (const TableRow &row : Table) {
        languages << QString::fromLatin1(row.code);
    }
    return languages;
}

QString chosen(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (tagOf(uiLanguage).language == u"en"_s) {
            return {};
        }
        if (const QString name = spokenName(uiLanguage); !name.isEmpty()) {
            return name;
        }
    }
    return {};
}

QString usersLanguage()
{
    return chosen(QLocale::system().uiLanguages());
}

void speak(const QString &language)
{
    Loaded &current = loaded();
    if (current.language != language) {
        // A translator taken away leaves the application's list as it goes.
        current = Loaded{language, nullptr, nullptr};
        if (!language.isEmpty()) {
            current.program = std::make_unique<QTranslator>();
            if (!current.program->load(u"brelvane_"_s + language, translationsFolder())) {
                current.program.reset();
            }
            current.qt = std::make_unique<QTranslator>();
            if (!current.qt->load(u"qtbase_"_s + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                current.qt.reset();
            }
        }
    }
    installIn(QCoreApplication::instance());
#ifdef BRELVANE_WITH_WINDOWS
    // Set outright, so that Qt's own guess from its translations (which the browser carries
    // only some of) never decides it.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(direction());
    }
#endif
}

QString speaking()
{
    return loaded().language;
}

QString facesFolder()
{
    if (loaded().language.isEmpty()) {
        return {};
    }
#ifdef BRELVANE_LANGUAGE_FILES
    return QStringLiteral(BRELVANE_LANGUAGE_FILES "/faces");
#else
    return QStringLiteral(":/languages/faces");
#endif
}

Qt::LayoutDirection direction()
{
    const TableRow *const row = rowOf(loaded().language);
    return row != nullptr && row->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList faces()
{
    QStringList families;
    if (const TableRow *const row = rowOf(loaded().language)) {
        for (const QString &family :
             QString::fromUtf8(row->faces).split(u',', Qt::SkipEmptyParts)) {
            families << family.trimmed();
        }
    }
    return families;
}

QString translate(const char *context, const char *source)
{
    for (const QTranslator *const translator : loaded().both()) {
        if (translator != nullptr) {
            if (QString text = translator->translate(context, source); !text.isNull()) {
                return text;
            }
        }
    }
    return QString::fromUtf8(source);
}

} // namespace brelvane::language
