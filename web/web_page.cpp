/*
 * Forwards each request to a method of one JavaScript object, looked up anew at every call; texts
 * cross as UTF-8 std::string copies.
 */
#include "web_page.h"

#include <QByteArray>
#include <QString>
#include <emscripten/val.h>

namespace brelvane::webpage {
namespace {

emscripten::val page()
{
    return emscripten::val::module_property("brelvane");
}

} // namespace

void ring()
{
    page().call<void>("ring");
}

void writeClipboard(const QString &text)
{
    page().call<void>("writeClipboard", text.toStdString());
}

void announce(const QString &text)
{
    page().call<void>("announce", text.toStdString());
}

void updateMirror(const QByteArray &update)
{
    // The bytes are copied unconverted, so the JSON must already be UTF-8, which embind by default
    // expects in a std::string.
    page().call<void>("updateMirror", update.toStdString());
}

void windowShown()
{
    page().call<void>("windowShown");
}

void programEnded()
{
    page().call<void>("programEnded");
}

bool prefersReducedMotion()
{
    return page().call<bool>("prefersReducedMotion");
}

} // namespace brelvane::webpage
