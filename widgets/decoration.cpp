/*
 * Presents decorations to assistive technologies. The first Decoration built installs a factory,
 * through which Qt obtains an interface giving the widget's kind as its role and marking it
 * invisible.
 */
#include "decoration.h"

#include <QAccessibleWidget>

namespace brelvane {
namespace {

class AccessibleDecoration final : public QAccessibleWidget
{
  public:
    explicit AccessibleDecoration(Decoration *decoration)
        : QAccessibleWidget(decoration, decoration->kind() == Decoration::Kind::Picture
                                            ? QAccessible::Graphic
                                            : QAccessible::Separator)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set even while the widget is on screen, so that screen readers pass over it.
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *accessibleDecoration(const QString &className, QObject *object)
{
    // Qt asks again with each base class's name, so a BallPicture, refused under its own name, is
    // matched here as a Decoration.
    if (className == QLatin1String(Decoration::staticMetaObject.className())) {
        if (auto *const decoration = qobject_cast<Decoration *>(object)) {
            return new AccessibleDecoration(decoration);
        }
    }
    return nullptr;
}

} // namespace

Decoration::Decoration(Kind kind, const QString &description, QWidget *parent)
    : QWidget(parent)
    , kind_(kind)
{
    // A static's initialiser runs once, so later decorations do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleDecoration);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(description);
}

} // namespace brelvane
