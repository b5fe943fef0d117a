#include "language.h"

#include <QCoreApplication>
#include <QDir>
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

// The program's name for a language a person reads ("de-AT", "pt-BR", "fr"), or empty when it
// does not speak it. A language is spoken whatever the country, except Portuguese, which is
// Brazil's alone: "pt" alone means Brazil's, as Qt's locales take it.
QString spokenName(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    const QString name = locale.name(); // "de_AT", "pt_BR"
    for (const QString &file : spoken()) {
        const bool byCountry = file.contains(u'_');
        if (byCountry ? name == file : name.section(u'_', 0, 0) == file) {
            return file;
        }
    }
    return {};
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
    // The translations are built into the program, so the list is read once. The names are
    // matched by hand: a wildcard filter would compile a regular expression at every start.
    static const QStringList languages = [] {
        const QString prefix = u"brelvane_"_s;
        const QString suffix = u".qm"_s;
        QStringList found;
        for (const QString &file : QDir(u":/translations"_s).entryList(QDir::Files)) {
            if (file.startsWith(prefix) && file.endsWith(suffix)) {
                found << file.sliced(prefix.size()).chopped(suffix.size()); // brelvane_de.qm: de
            }
        }
        return found;
    }();
    return languages;
}

QString chosen(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (QLocale(uiLanguage).language() == QLocale::English) {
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
            if (!current.program->load(u":/translations/brelvane_"_s + language)) {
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
}

QString speaking()
{
    return loaded().language;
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
