#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

namespace brelvane::language {

// The languages the program speaks besides the design's English, each as its translation file
// names it ("de" for brelvane_de.qm, "pt_BR"), in the order of translations/languages.tsv.
QStringList spoken();

// The first language of a person's list, most preferred first as QLocale::uiLanguages() gives
// it, that the program speaks, by the tags languages.tsv gives each: its file name ("de",
// "pt_BR"); empty for the design's English, which an English entry before any of them chooses
// too.
QString chosen(const QStringList &uiLanguages);

// The language chosen for the user of this process, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// in the order Qt reads them.
QString usersLanguage();

// Speaks a language (empty: the design's English): loads the program's translations and Qt's
// own for it, in place of any loaded before, and installs them in the application if one
// exists. Call again once an application exists to install them there.
void speak(const QString &language);

// The language being spoken, as speak() was given it.
QString speaking();

// The way the language being spoken runs: right to left in Hebrew, left to right in the rest.
// speak() sets it as the application's layout direction once a GUI application exists.
Qt::LayoutDirection direction();

// The families the language being spoken draws its texts in besides the design's faces, in the
// order they are tried: after every face, drawing only the characters the faces lack (Hebrew's
// letters, Han).
QStringList faces();

// The folder of the faces the program carries for the languages (design/language_faces.cmake),
// a folder for each family a copy stands in for: built in, or in a browser fetched with the
// language chosen, as its translations are, so holding only that language's. Empty for the
// design's English, which adds none.
QString facesFolder();

// A text in the language being spoken, looked up in the loaded translations themselves, not
// through the application: for what is written while Qt's application is still being made, as
// when no display can be reached.
QString translate(const char *context, const char *source);

} // namespace brelvane::language
