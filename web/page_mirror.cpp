/*
 * Joins the page's script to the accessible mirror in both directions. Going out, each update the
 * mirror tells becomes JSON and is passed to webpage::updateMirror. Coming in, the functions bound
 * at the end find the mirror through joined, and do nothing or return an empty text while it is
 * null. Keys take another path: they go to deliverPageKey and need no mirror.
 */
#include "page_mirror.h"

#include "page_keys.h"
#include "web_page.h"

#include <emscripten/bind.h>
#include <string>

namespace brelvane {
namespace {

// The page calls the program without a context: the one mirror is reached from it through this.
PageMirror *joined = nullptr;

// Embind passes a script's string as UTF-16, the units QString counts in too, so positions such as
// edit's start and end need no conversion.
QString fromPage(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

void activate(quint32 id)
{
    if (joined != nullptr) {
        joined->mirror().activate(id);
    }
}

void close(quint32 id)
{
    if (joined != nullptr) {
        joined->mirror().close(id);
    }
}

void focus(quint32 id)
{
    if (joined != nullptr) {
        joined->mirror().focus(id);
    }
}

void edit(quint32 id, int start, int end, const std::u16string &text, int lengthAfter, int anchor,
          int cursor)
{
    if (joined != nullptr) {
        joined->mirror().edit(id, start, end, fromPage(text), lengthAfter, anchor, cursor);
    }
}

void select(quint32 id, int anchor, int cursor)
{
    if (joined != nullptr) {
        joined->mirror().select(id, anchor, cursor);
    }
}

std::u16string text(quint32 id)
{
    return joined != nullptr ? joined->mirror().text(id).toStdU16String() : std::u16string();
}

// A key of the page's, with its modifiers as the bits of KeyboardEvent's shiftKey, ctrlKey,
// altKey and metaKey (1, 2, 4, 8): whether the program took it.
bool key(bool pressed, const std::u16string &name, const std::u16string &code, int held)
{
    // For example, held 5 is 1 + 4, so Shift and Alt are set.
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (held & 1) != 0);
    modifiers.setFlag(Qt::ControlModifier, (held & 2) != 0);
    modifiers.setFlag(Qt::AltModifier, (held & 4) != 0);
    modifiers.setFlag(Qt::MetaModifier, (held & 8) != 0);
    return deliverPageKey(pressed, fromPage(name), fromPage(code), modifiers);
}

} // namespace

PageMirror::PageMirror()
    : mirror_([](const MirrorUpdate &update) { webpage::updateMirror(mirrorUpdateJson(update)); })
{
    // Set only once mirror_ is built, so no call from the page reaches a half-made mirror.
    joined = this;
}

PageMirror::~PageMirror()
{
    // The body runs before mirror_ is destroyed, so later calls find null.
    joined = nullptr;
}

// Registered during static initialisation, before a PageMirror need exist, hence the null checks
// above. The script calls the quoted names, so those must stay as they are.
EMSCRIPTEN_BINDINGS(brelvane_mirror)
{
    emscripten::function("brelvaneMirrorActivate", &activate);
    emscripten::function("brelvaneMirrorClose", &close);
    emscripten::function("brelvaneMirrorFocus", &focus);
    emscripten::function("brelvaneMirrorEdit", &edit);
    emscripten::function("brelvaneMirrorSelect", &select);
    emscripten::function("brelvaneMirrorText", &text);
    emscripten::function("brelvaneMirrorKey", &key);
}

} // namespace brelvane
