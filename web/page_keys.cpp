#include "page_keys.h"

#include <QGuiApplication>
#include <algorithm>
#include <qpa/qwindowsysteminterface.h>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

struct NamedKey
{
    QLatin1StringView name;
    Qt::Key key;
    // The character it types, where it types one.
    QLatin1StringView text;
};

// The keys a browser names with a word, as KeyboardEvent.key gives them, that the windows act on.
constexpr NamedKey NamedKeys[] = {
    {"Tab"_L1, Qt::Key_Tab, "\t"_L1},
    {"Enter"_L1, Qt::Key_Return, "\r"_L1},
    {"Escape"_L1, Qt::Key_Escape, "\x1b"_L1},
    {"Backspace"_L1, Qt::Key_Backspace, "\b"_L1},
    {"Delete"_L1, Qt::Key_Delete, "\x7f"_L1},
    {"Insert"_L1, Qt::Key_Insert, {}},
    {"Home"_L1, Qt::Key_Home, {}},
    {"End"_L1, Qt::Key_End, {}},
    {"PageUp"_L1, Qt::Key_PageUp, {}},
    {"PageDown"_L1, Qt::Key_PageDown, {}},
    {"ArrowLeft"_L1, Qt::Key_Left, {}},
    {"ArrowRight"_L1, Qt::Key_Right, {}},
    {"ArrowUp"_L1, Qt::Key_Up, {}},
    {"ArrowDown"_L1, Qt::Key_Down, {}},
    {"Alt"_L1, Qt::Key_Alt, {}},
    {"AltGraph"_L1, Qt::Key_AltGr, {}},
    {"Shift"_L1, Qt::Key_Shift, {}},
    {"Control"_L1, Qt::Key_Control, {}},
    {"Meta"_L1, Qt::Key_Meta, {}},
    {"ContextMenu"_L1, Qt::Key_Menu, {}},
};

// A letter or digit held with Alt or Control names its place: the character it gives then
// depends on the keyboard (Option+F on a Mac gives "ƒ").
std::optional<Qt::Key> keyOfPlace(const QString &code)
{
    if (code.size() == 4 && code.startsWith("Key"_L1) && code[3] >= u'A' && code[3] <= u'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + (code[3].unicode() - u'A'));
    }
    if (code.size() == 6 && code.startsWith("Digit"_L1) && code[5].isDigit()) {
        return static_cast<Qt::Key>(Qt::Key_0 + (code[5].unicode() - u'0'));
    }
    return std::nullopt;
}

} // namespace

PageKey pageKey(const QString &key, const QString &code, Qt::KeyboardModifiers modifiers)
{
    const bool command = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    PageKey page;
    if (const auto *const named =
            std::find_if(std::begin(NamedKeys), std::end(NamedKeys),
                         [&key](const NamedKey &entry) { return key == entry.name; });
        named != std::end(NamedKeys)) {
        page.key = named->key;
        page.text = command ? QString() : QString(named->text);
        // Qt names Tab with Shift a key of its own.
        if (page.key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) != 0) {
            page.key = Qt::Key_Backtab;
        }
        return page;
    }
    if (key.size() > 1 && key.startsWith(u'F')) {
        bool isNumber = false;
        const int number = key.mid(1).toInt(&isNumber);
        if (isNumber && number >= 1 && number <= 35) {
            page.key = static_cast<Qt::Key>(Qt::Key_F1 + number - 1);
        }
        return page;
    }
    // One character: the key it is, unless a modifier makes its place what counts.
    const bool oneCharacter = key.size() == 1 || (key.size() == 2 && key[0].isHighSurrogate());
    if (!oneCharacter) {
        return page;
    }
    if (const std::optional<Qt::Key> place = keyOfPlace(code);
        place && (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0) {
        page.key = *place;
    } else if (key == " "_L1) {
        page.key = Qt::Key_Space;
    } else {
        const char32_t character = key.toUcs4().value(0);
        page.key = static_cast<Qt::Key>(QChar::toUpper(character));
    }
    if (!command) {
        page.text = key;
    }
    return page;
}

bool deliverPageKey(bool pressed, const QString &key, const QString &code,
                    Qt::KeyboardModifiers modifiers)
{
    const PageKey page = pageKey(key, code, modifiers);
    QWindow *const window = QGuiApplication::focusWindow();
    if (page.key == Qt::Key_unknown || window == nullptr) {
        return false;
    }
    return QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, pressed ? QEvent::KeyPress : QEvent::KeyRelease, page.key, modifiers, page.text);
}

} // namespace brelvane
