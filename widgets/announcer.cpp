#include "announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

// The announcer as assistive technologies see it: a notification whose name is the text told.
// Like a desktop's notices it stands directly under the application, not inside the window it
// serves: a screen reader then tells the result alone, without reading the window out again.
class AccessibleAnnouncer final : public QAccessibleWidget
{
  public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcer *>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == "brelvane::Announcer"_L1) {
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Registered once for every announcer of the program.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setObjectName(u"announcer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    text_ = text.size() <= LongestText ? text : text.first(LongestText) + u' ' + tr("… cut short");
    // Showing is what a screen reader speaks; hidden again at once, nothing of it lingers.
    show();
    hide();
}

} // namespace brelvane
