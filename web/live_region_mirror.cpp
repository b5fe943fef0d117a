#include "live_region_mirror.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace brelvane {
namespace {

// Whether a control is hidden on its own account, not only because its window is not shown yet:
// a window is read as it opens.
bool hidden(QAccessibleInterface *node)
{
    const auto *const widget = qobject_cast<const QWidget *>(node->object());
    return widget != nullptr ? widget->isHidden() : node->state().invisible;
}

// Each text a window shows, depth first, as its accessible tree holds them; what is hidden
// or has no text is left out.
void collectTexts(QAccessibleInterface *node, QStringList &texts)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *const child = node->child(i);
        if (child == nullptr || hidden(child)) {
            continue;
        }
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name).simplified();
        }
        collectTexts(child, texts);
    }
}

} // namespace

LiveRegionMirror::LiveRegionMirror(Sink tell, QObject *parent)
    : QObject(parent)
    , tell_(std::move(tell))
{
    QCoreApplication::instance()->installEventFilter(this);
}

LiveRegionMirror::~LiveRegionMirror()
{
    if (QCoreApplication *const application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool LiveRegionMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto *const widget = static_cast<QWidget *>(watched);
    if (widget->isWindow() && qobject_cast<QDialog *>(widget) != nullptr) {
        tell_(spokenReading(*widget));
    } else if (QAccessibleInterface *const accessible =
                   QAccessible::queryAccessibleInterface(widget);
               accessible != nullptr && accessible->role() == QAccessible::Notification) {
        tell_(accessible->text(QAccessible::Name));
    }
    return false;
}

QString spokenReading(QWidget &window)
{
    QStringList said;
    const auto say = [&said](QString text, bool asSentence) {
        // What was said already, or is part of what was, is not said again.
        const bool told = std::any_of(said.begin(), said.end(), [&text](const QString &before) {
            return before.contains(text);
        });
        if (text.isEmpty() || told) {
            return;
        }
        // A caption has no full stop of its own to end it; the texts have the design's.
        if (asSentence && !text.endsWith(u'.') && !text.endsWith(u'?') && !text.endsWith(u'!')) {
            text += u'.';
        }
        said << text;
    };
    say(window.windowTitle(), true);
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(&window);
    if (accessible != nullptr) {
        say(accessible->text(QAccessible::Description).simplified(), true);
        QStringList texts;
        collectTexts(accessible, texts);
        for (const QString &text : texts) {
            say(text, false);
        }
    }
    return said.join(u' ');
}

} // namespace brelvane
