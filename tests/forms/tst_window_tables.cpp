#include "design/design.h"
#include "forms/program_windows.h"
#include "forms/window_design.h"
#include "support/design_checks.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "textbox/text_box.h"
#include "translations/language.h"
#include "widgets/option_button.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::ControlDesign;
using brelvane::ControlKind;
using brelvane::Trait;

// Every window is built as its table says: each row's control by its design name, of its kind, in
// its frame or the client area, at its place and size, a repeated row's copies each a pitch below
// the last, with its caption and face, shown unless hidden, and no button a default one. Whether
// the tables are the design is for the look tests (tst_look).
class TestWindowTables : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void buildsEveryRowAsItSays_data();
    void buildsEveryRowAsItSays();
    void mirrorsEveryRowRightToLeft_data() { buildsEveryRowAsItSays_data(); }
    void mirrorsEveryRowRightToLeft();
    void opensEveryWindowMirroredRightToLeft();
    void aLabelsPlacingBlanksStayInSight_data();
    void aLabelsPlacingBlanksStayInSight();
};

namespace {

const brelvane::WindowDesign &designOf(const QString &window)
{
    return *std::find_if(brelvane::programWindows().begin(), brelvane::programWindows().end(),
                         [&](const brelvane::ProgramWindow &each) {
                             return window == QLatin1String(each.designName());
                         })
                ->design;
}

// A row's place in pixels, in its frame or the client area, as the design gives it.
QRect designedGeometry(const ControlDesign &control, int copy)
{
    QRect twips = control.twips.translated(0, control.pitchTwips * copy);
    if (control.kind == ControlKind::Line) {
        // A line along the top edge, centred on it: the lower half of its thickness shows.
        twips.setHeight((twips.height() + brelvane::design::TwipsPerPixel) / 2);
    }
    return brelvane::design::px(twips);
}

// The width, in pixels, of the frame a row lies in, or of the client area.
int parentWidthOf(const brelvane::WindowDesign &design, const ControlDesign &control)
{
    if (control.frame == nullptr) {
        return brelvane::design::px(design.clientTwips).width();
    }
    const auto frame = std::find_if(
        design.controls.begin(), design.controls.end(),
        [&](const ControlDesign &each) { return qstrcmp(each.name, control.frame) == 0; });
    return designedGeometry(*frame, 0).width();
}

// Whether a label's caption is placed by the blanks it begins with: one aligned to its start.
bool placedByBlanks(const QLabel &label)
{
    return label.alignment().testFlag(Qt::AlignLeft) && label.text().startsWith(u' ') &&
           !label.text().trimmed().isEmpty();
}

// The program speaking the first language of its table that runs right to left (Hebrew), as its
// users start it, for as long as this lives: the application runs right to left because the
// language does.
class RightToLeft
{
  public:
    RightToLeft()
    {
        for (const QString &language : brelvane::language::spoken()) {
            brelvane::language::speak(language);
            if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
                return;
            }
        }
        qFatal("no language of the program's table runs right to left");
    }
    ~RightToLeft() { brelvane::language::speak({}); }
    RightToLeft(const RightToLeft &) = delete;
    RightToLeft &operator=(const RightToLeft &) = delete;
};

} // namespace

void TestWindowTables::buildsEveryRowAsItSays_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("copy");
    for (const brelvane::ProgramWindow &window : brelvane::programWindows()) {
        const std::span<const ControlDesign> rows = window.design->controls;
        QVERIFY2(!rows.empty(), window.designName());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (int copy = 0; copy < rows[row].count; ++copy) {
                const QString name = brelvane::controlName(rows[row], copy);
                QTest::addRow("%s.%s", window.designName(), qPrintable(name))
                    << QString::fromLatin1(window.designName()) << static_cast<int>(row) << copy;
            }
        }
    }
}

void TestWindowTables::buildsEveryRowAsItSays()
{
    QFETCH(QString, window);
    QFETCH(int, row);
    QFETCH(int, copy);
    brelvane::testing::RecordingRunTime runTime;
    const std::unique_ptr<QWidget> built = brelvane::makeProgramWindow(window, runTime);
    const brelvane::WindowDesign &design = designOf(window);
    const ControlDesign &control = design.controls[static_cast<std::size_t>(row)];
    const auto *const main = qobject_cast<const QMainWindow *>(built.get());
    const QWidget *const client = main != nullptr ? main->centralWidget() : built.get();

    const auto *const widget = built->findChild<QWidget *>(brelvane::controlName(control, copy));
    QVERIFY(widget != nullptr);
    const QWidget *const parent = control.frame != nullptr
                                      ? built->findChild<QWidget *>(QLatin1String(control.frame))
                                      : client;
    QCOMPARE(widget->parentWidget(), parent);

    QCOMPARE(widget->geometry(), designedGeometry(control, copy));
    // A label's blanks before its caption leave what lies beneath them in sight.
    if (const auto *const label = qobject_cast<const QLabel *>(widget);
        label != nullptr && placedByBlanks(*label)) {
        QVERIFY(label->mask().boundingRect().left() > 0);
    }

    switch (control.kind) {
    case ControlKind::Label:
        QVERIFY(qobject_cast<const QLabel *>(widget) != nullptr);
        break;
    case ControlKind::TextBox:
        QVERIFY(qobject_cast<const brelvane::TextBox *>(widget) != nullptr);
        break;
    case ControlKind::OptionButton:
        QVERIFY(qobject_cast<const brelvane::OptionButton *>(widget) != nullptr);
        break;
    case ControlKind::Frame:
        QVERIFY(qobject_cast<const QGroupBox *>(widget) != nullptr);
        break;
    case ControlKind::CommandButton: {
        const auto *const button = qobject_cast<const QPushButton *>(widget);
        QVERIFY(button != nullptr);
        QVERIFY(!button->autoDefault() && !button->isDefault());
        break;
    }
    case ControlKind::Ball:
    case ControlKind::Line:
        break;
    }
    // A control shows its caption, in the window's language; a box's text is the window's own
    // to set (the calculator shows the odds of its opening numbers).
    if (control.caption != nullptr && control.kind != ControlKind::TextBox) {
        QCOMPARE(brelvane::testing::caption(widget),
                 QCoreApplication::translate(built->metaObject()->className(), control.caption));
    }
    const brelvane::design::Face face = control.face.points > 0 ? control.face : design.face;
    QCOMPARE(widget->font().family(), brelvane::design::familyFor(face.family));
    QCOMPARE(widget->font().pointSizeF(), face.points);
    QCOMPARE(widget->font().bold(), face.bold);
    QVERIFY(!widget->font().italic());
    QCOMPARE(widget->isVisibleTo(built.get()), !control.traits.testFlag(Trait::Hidden));
}

// Right to left, each row stands where the design puts it seen in a mirror: its right edge as far
// from its parent's right edge as its left edge was from the left, an option button's circle on
// the right of its caption. A result row's games still read left to right.
void TestWindowTables::mirrorsEveryRowRightToLeft()
{
    QFETCH(QString, window);
    QFETCH(int, row);
    QFETCH(int, copy);
    const RightToLeft rightToLeft;
    brelvane::testing::RecordingRunTime runTime;
    const std::unique_ptr<QWidget> built = brelvane::makeProgramWindow(window, runTime);
    const brelvane::WindowDesign &design = designOf(window);
    const ControlDesign &control = design.controls[static_cast<std::size_t>(row)];
    const auto *const widget = built->findChild<QWidget *>(brelvane::controlName(control, copy));
    QVERIFY(widget != nullptr);

    const int parentWidth = parentWidthOf(design, control);
    const QRect designed = designedGeometry(control, copy);
    QCOMPARE(widget->geometry(),
             designed.translated(parentWidth - designed.width() - 2 * designed.left(), 0));
    QCOMPARE(widget->layoutDirection(),
             control.traits.testFlag(Trait::LeftToRight) ? Qt::LeftToRight : Qt::RightToLeft);
    // A label's blanks before its caption leave what lies beneath them in sight: on its right
    // before a caption of Hebrew, on its left before one that runs left to right (" ???"), as
    // the caption's own letters lay it out.
    if (const auto *const label = qobject_cast<const QLabel *>(widget);
        label != nullptr && placedByBlanks(*label)) {
        const QRect covered = label->mask().boundingRect();
        if (label->text().isRightToLeft()) {
            QCOMPARE(covered.left(), 0);
            QVERIFY(covered.right() < label->width() - 1);
        } else {
            QVERIFY(covered.left() > 0);
            QCOMPARE(covered.right(), label->width() - 1);
        }
    }
    // An option button's circle is on the right, its caption left of it.
    if (const auto *const option = qobject_cast<const brelvane::OptionButton *>(widget)) {
        QVERIFY(option->indicatorRect().left() > option->width() / 2);
        QCOMPARE(option->captionRect().left(), 0);
        QVERIFY(option->captionRect().right() < option->indicatorRect().left());
    }
}

// Right to left, a window opens as far from the screen's right edge as the design puts it from
// the left, at the same height.
void TestWindowTables::opensEveryWindowMirroredRightToLeft()
{
    for (const brelvane::ProgramWindow &window : brelvane::programWindows()) {
        const QString name = QString::fromLatin1(window.designName());
        brelvane::testing::RecordingRunTime runTime;
        const std::unique_ptr<QWidget> leftToRight = brelvane::makeProgramWindow(name, runTime);
        const RightToLeft rightToLeft;
        const std::unique_ptr<QWidget> mirrored = brelvane::makeProgramWindow(name, runTime);
        const QRect screen = mirrored->screen()->geometry();
        QCOMPARE(mirrored->pos(), QPoint(screen.width() - leftToRight->x() - leftToRight->width(),
                                         leftToRight->y()));
    }
}

void TestWindowTables::aLabelsPlacingBlanksStayInSight_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("inSightOnTheRight");
    QTest::newRow("left to right") << Qt::LeftToRight << u" ???"_s << false;
    QTest::newRow("right to left, a caption that runs left to right")
        << Qt::RightToLeft << u" ???"_s << false;
    QTest::newRow("right to left, a caption in Hebrew")
        << Qt::RightToLeft << u"   \u05DE\u05E1\u05E4\u05E8"_s << true;
    QTest::newRow("left to right, a caption in Hebrew")
        << Qt::LeftToRight << u"   \u05DE\u05E1\u05E4\u05E8"_s << true;
}

// A label's placing blanks leave what lies beneath them in sight, on the side its caption's own
// letters begin from, whichever way the window runs.
void TestWindowTables::aLabelsPlacingBlanksStayInSight()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, caption);
    QFETCH(bool, inSightOnTheRight);
    QWidget window;
    window.setLayoutDirection(direction);
    QLabel *const label = brelvane::design::label(&window, caption);
    label->setGeometry(0, 0, 120, 17);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect covered = label->mask().boundingRect();
    QVERIFY(!covered.isEmpty());
    if (inSightOnTheRight) {
        QCOMPARE(covered.left(), 0);
        QVERIFY(covered.right() < label->width() - 1);
    } else {
        QVERIFY(covered.left() > 0);
        QCOMPARE(covered.right(), label->width() - 1);
    }
}

QTEST_MAIN(TestWindowTables)
#include "tst_window_tables.moc"
