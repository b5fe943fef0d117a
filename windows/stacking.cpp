#include "stacking.h"

#include "widgets/decoration.h"

#include <QLabel>
#include <QList>

namespace brelvane {
namespace {

bool isWindowless(const QObject *control)
{
    return qobject_cast<const QLabel *>(control) != nullptr ||
           qobject_cast<const Decoration *>(control) != nullptr;
}

void stackChildren(QWidget *container)
{
    QList<QWidget *> windowless;
    for (QObject *const child : container->children()) {
        if (isWindowless(child)) {
            windowless << static_cast<QWidget *>(child);
        }
    }
    // Lowered from the topmost down, each ends beneath the one lowered before it: the group
    // keeps its order at the bottom of the stack.
    for (auto control = windowless.rbegin(); control != windowless.rend(); ++control) {
        (*control)->lower();
    }
}

} // namespace

void stackAsDesigned(QWidget *window)
{
    stackChildren(window);
    for (QWidget *const container : window->findChildren<QWidget *>()) {
        stackChildren(container);
    }
}

} // namespace brelvane
