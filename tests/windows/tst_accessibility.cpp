#include "support/quiet_offscreen.h"
#include "support/recording_runtime.h"
#include "support/windows_by_name.h"
#include "windows/design.h"
#include "windows/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;
using brelvane::TextBox;
using brelvane::testing::RecordingRunTime;

namespace {

// The roles a user acts on: each must have a name that a screen reader can speak.
bool needsAName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::MenuItem:
    case QAccessible::CheckBox:
        return true;
    default:
        return false;
    }
}

// Walks an accessibility tree; returns the controls without a name and counts those with one.
QStringList unnamedControls(QAccessibleInterface *root, int &named)
{
    QStringList unnamed;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node == nullptr) {
            return;
        }
        // A hidden control (the spare box Text20) is out of a screen reader's reach.
        const bool hiddenWidget =
            node->state().invisible && node->object() != nullptr && node->object()->isWidgetType();
        if (needsAName(node->role()) && !hiddenWidget) {
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed << u"%1 (role %2)"_s
                               .arg(node->object() ? node->object()->objectName() : QString())
                               .arg(int(node->role()));
            } else {
                ++named;
            }
        }
        for (int i = 0; i < node->childCount(); ++i) {
            walk(node->child(i));
        }
    };
    walk(root);
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void everyInputHasAName_data();
    void everyInputHasAName();
    void resultRowsAreNamedAndReadable();
};

void TestAccessibility::everyInputHasAName_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("minimumNamed");
    // The main window: 4 boxes, 15 rows, 4 options, 3 buttons, 4 bar items, 9 menu items.
    QTest::newRow("main window") << "Form1" << 39;
    QTest::newRow("calculator") << "Form6" << 5;
    QTest::newRow("lucky number") << "Form2" << 1;
    QTest::newRow("quick help") << "Form8" << 1;
    QTest::newRow("about") << "Form3" << 1;
    QTest::newRow("disclaimer") << "Form5" << 1;
}

void TestAccessibility::everyInputHasAName()
{
    QFETCH(QString, form);
    QFETCH(int, minimumNamed);

    RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::testing::makeWindow(form, runTime);
    QVERIFY(window != nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    int named = 0;
    QStringList unnamed =
        unnamedControls(QAccessible::queryAccessibleInterface(window.get()), named);
    // The menus' items are in the tree only while a menu is open: walk them too.
    for (QMenu *const menu : window->findChildren<QMenu *>()) {
        unnamed += unnamedControls(QAccessible::queryAccessibleInterface(menu), named);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QVERIFY2(named >= minimumNamed, qPrintable(QString::number(named)));
}

void TestAccessibility::resultRowsAreNamedAndReadable()
{
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *const row = window.findChild<TextBox *>(u"Text5"_s);
    row->setText(u" 1, 2, 3"_s);
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(row);
    QCOMPARE(accessible->text(QAccessible::Name), u"Result row 2"_s);
    QCOMPARE(accessible->text(QAccessible::Value), u" 1, 2, 3"_s);

    brelvane::OddsCalculator calculator(runTime);
    QAccessibleInterface *const odds =
        QAccessible::queryAccessibleInterface(calculator.findChild<TextBox *>(u"Text3"_s));
    QCOMPARE(odds->text(QAccessible::Name), u"Odds"_s);
    QCOMPARE(odds->text(QAccessible::Value), u"  7059052 to one"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
