#pragma once

#include "textbox/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>
#include <memory>

namespace brelvane::testing {

// One window of the program, opened afresh for every test function: open() from init(), close()
// from cleanup(), which also checks that no window is left behind. Controls are found by their
// design names.
template <typename Window> class WindowFixture
{
  public:
    template <typename... Arguments> void open(Arguments &&...arguments)
    {
        window_ = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void close()
    {
        window_.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    Window &window() const { return *window_; }

    // A control that must exist: a missing one is a fault of the test's table, so it stops.
    template <typename Control = QWidget> Control *child(const QString &name) const
    {
        Control *const found = window_->template findChild<Control *>(name);
        if (found == nullptr) {
            qFatal("%s has no %s named %s", qPrintable(window_->objectName()),
                   Control::staticMetaObject.className(), qPrintable(name));
        }
        return found;
    }
    template <typename Control = QWidget> Control *child(const char *name) const
    {
        return child<Control>(QString::fromLatin1(name));
    }

    brelvane::TextBox *box(const QString &name) const { return child<brelvane::TextBox>(name); }

    void click(const QString &name) const
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }
    void click(const char *name) const { click(QString::fromLatin1(name)); }

  private:
    std::unique_ptr<Window> window_;
};

} // namespace brelvane::testing
