#include "design/look.h"
#include "forms/program_windows.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/rendered_text.h"
#include "translations/language.h"
#include "widgets/decoration.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::testing::RenderedText;
using brelvane::testing::renderedText;

namespace {

// Every window's design name.
QStringList windowNames()
{
    QStringList names;
    for (const brelvane::ProgramWindow &window : brelvane::programWindows()) {
        names << QLatin1String(window.designName());
    }
    return names;
}

// Every language the program speaks, the design's English (empty) first.
QStringList languages()
{
    return QStringList{QString()} + brelvane::language::spoken();
}

// A language as a row's name shows it.
QString languageName(const QString &language)
{
    return language.isEmpty() ? u"en"_s : language;
}

// A table with a row for every window in every language.
void addWindowsInEveryLanguage()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("language");
    for (const QString &language : languages()) {
        for (const QString &design : windowNames()) {
            QTest::addRow("%s %s", qPrintable(design), qPrintable(languageName(language)))
                << design << language;
        }
    }
}

// A window of the program as a user first sees it, in the language given.
struct OpenWindow
{
    brelvane::testing::RecordingRunTime runTime;
    std::unique_ptr<QWidget> window;

    explicit OpenWindow(const QString &design, const QString &language = {})
    {
        brelvane::language::speak(language);
        window = brelvane::makeProgramWindow(design, runTime);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("%s was never exposed", qPrintable(design));
        }
    }

    // What the program draws itself: every window whole, the main window's menu bar too.
    QImage picture() const { return window->grab().toImage(); }
};

// Two renderings of the same pixel, drawn into a window or into a picture of its control alone,
// differ by a step of rounding at most; another control over it differs by far more.
bool alike(QRgb first, QRgb second)
{
    return std::abs(qRed(first) - qRed(second)) <= 2 &&
           std::abs(qGreen(first) - qGreen(second)) <= 2 &&
           std::abs(qBlue(first) - qBlue(second)) <= 2;
}

// The run of question marks in a label's caption, from the left of its first to the right of its
// last, in the label's logical coordinates. Left to right, they begin where what comes before
// them ends; right to left, they lie where the label's one line, laid out in the direction its
// letters run and aligned to the label's right, puts them.
QPair<int, int> questionMarks(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QString caption = label->text();
    const qsizetype at = caption.indexOf(u"???"_s);
    const QRect area = label->contentsRect();
    if (label->layoutDirection() == Qt::LeftToRight) {
        const int left = area.left() + metrics.horizontalAdvance(caption.first(at));
        return {left, left + metrics.horizontalAdvance(u"???"_s)};
    }
    QTextOption option(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()) |
                       Qt::AlignAbsolute);
    option.setTextDirection(caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QTextLayout layout(caption, label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    const qreal start = line.cursorToX(int(at));
    const qreal end = line.cursorToX(int(at + 3));
    return {area.left() + int(std::round(std::min(start, end))),
            area.left() + int(std::round(std::max(start, end)))};
}

// Whether a window runs right to left, as the language spoken has it.
bool rightToLeft(const QWidget *window)
{
    return window->layoutDirection() == Qt::RightToLeft;
}

// Where one control's text lies under another control, which is allowed only for the question
// marks of "Pick ??? Numbers:" under the cyan ones laid over them: the rest of its words, the
// "k" of "Pick" too, must show. The point is in the lower control's logical coordinates.
bool designedOverlay(const QLabel *below, const QWidget *above, QPoint point)
{
    if (below == nullptr || below->objectName() != "Label2"_L1 ||
        above->objectName() != "Label5"_L1 || below->window()->objectName() != "Form1"_L1) {
        return false;
    }
    const auto [marksLeft, marksRight] = questionMarks(below);
    return point.x() >= marksLeft - 1 && point.x() <= marksRight + 1;
}

// Labels, pictures and lines: the controls the design's platform draws on their container's
// face, beneath every other control.
bool isWindowless(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) != nullptr ||
           qobject_cast<const brelvane::Decoration *>(control) != nullptr;
}

// The visible control, other than the given one and those that hold it, at a point of the
// window.
QWidget *controlAbove(QWidget *window, const QWidget *control, const QPoint &point)
{
    QWidget *const top = window->childAt(point);
    if (top == nullptr || top == control || top->isAncestorOf(control) ||
        control->isAncestorOf(top)) {
        return nullptr;
    }
    return top;
}

// The texts that show on purpose with little contrast: the cyan question marks on the grey,
// and the greyed caption of the favourite box while No, or nothing, is chosen.
bool designedFaintText(const QWidget *control)
{
    const QString name = control->objectName();
    return control->window()->objectName() == "Form1"_L1 &&
           (name == "Label5"_L1 || name == "Label6"_L1 || name == "Label10"_L1);
}

// A device pixel of a control's picture, as the logical point of the window it falls in.
QPoint inWindow(const QWidget *control, const QPoint &pixel, qreal ratio)
{
    return control->mapTo(control->window(), QPoint()) +
           QPoint(int(std::floor(pixel.x() / ratio)), int(std::floor(pixel.y() / ratio)));
}

// The leftmost and the rightmost ink of a control's text, in the window's logical coordinates.
int inkLeft(QWidget *control)
{
    const RenderedText rendered = renderedText(control);
    return inWindow(control, rendered.inkBounds.topLeft(), rendered.with.devicePixelRatio()).x();
}

int inkRight(QWidget *control)
{
    const RenderedText rendered = renderedText(control);
    return inWindow(control, rendered.inkBounds.topRight(), rendered.with.devicePixelRatio()).x();
}

// The pixels of a label's ink between two of its logical columns that show in its window, as
// window points: those that another control hides do not. Only ink a reader sees counts, not the
// faint edge anti-aliasing leaves beside a glyph.
QList<QPoint> showingInk(QLabel *label, int left, int right)
{
    QWidget *const window = label->window();
    const QImage shown = window->grab().toImage();
    const RenderedText rendered = renderedText(label);
    const qreal ratio = rendered.with.devicePixelRatio();
    const QPoint origin = label->mapTo(window, QPoint()) * ratio;
    QList<QPoint> showing;
    for (const QPoint &pixel : rendered.ink) {
        const int x = int(std::floor(pixel.x() / ratio));
        const bool seen = brelvane::testing::contrast(rendered.with.pixel(pixel),
                                                      rendered.without.pixel(pixel)) >= 1.5;
        if (x >= left && x <= right && seen &&
            alike(shown.pixel(origin + pixel), rendered.with.pixel(pixel))) {
            showing << inWindow(label, pixel, ratio);
        }
    }
    return showing;
}

// Whether an option button's caption begins closer to its circle than the style sets it, to show
// whole in a box the design made for a shorter word.
bool setCloser(const brelvane::OptionButton *option)
{
    const QRect indicator = option->indicatorRect();
    const int spacing =
        option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    // Right to left, the caption ends left of the circle.
    if (option->layoutDirection() == Qt::RightToLeft) {
        return option->captionRect().right() > indicator.left() - 1 - spacing;
    }
    return option->captionRect().left() < indicator.right() + 1 + spacing;
}

// The captions that may be set closer: the favourite's "No" where the language's word for it is
// longer than the design's room and no shorter word says it.
struct CloserCaption
{
    QLatin1String design;
    QLatin1String control;
    QLatin1String language;
};
// clang-format off
constexpr CloserCaption CloserCaptions[]{
    {"Form1"_L1, "Option4"_L1, "de"_L1},
    {"Form1"_L1, "Option4"_L1, "fr"_L1},
    {"Form1"_L1, "Option4"_L1, "pt_BR"_L1},
    {"Form1"_L1, "Option4"_L1, "ru"_L1},
    {"Form1"_L1, "Option4"_L1, "tr"_L1},
};
// clang-format on

bool maySetCloser(const QString &design, const QString &control, const QString &language)
{
    return std::any_of(std::begin(CloserCaptions), std::end(CloserCaptions),
                       [&](const CloserCaption &caption) {
                           return caption.design == design && caption.control == control &&
                                  caption.language == language;
                       });
}

// The file of a window's picture in a language.
QString pictureName(const QString &design, const QString &language)
{
    return u"%1_%2.png"_s.arg(design, languageName(language));
}

// Renders each window in each language as a program started in a plain environment draws it, into a
// folder, by running this test program again with the environment of a machine without a desktop
// theme.
QString renderPlainly(const QString &folder)
{
    QProcess plain;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"QT_STYLE_OVERRIDE"_s, u"QT_QPA_PLATFORMTHEME"_s,
                                u"XDG_CONFIG_HOME"_s, u"BRELVANE_DARK_PALETTE"_s}) {
        environment.remove(name);
    }
    plain.setProcessEnvironment(environment);
    plain.start(QCoreApplication::applicationFilePath(), {u"--render"_s, folder});
    if (!plain.waitForFinished(120000) || plain.exitCode() != 0) {
        return QString::fromLocal8Bit(plain.readAllStandardError());
    }
    return {};
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

  public:
    // The style and window colour the desktop's theme gave the program before it installed
    // its own look.
    QString desktopStyle;
    QColor desktopWindowColour;

  private Q_SLOTS:
    void initTestCase();
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void theDesktopsThemeIsInPlace();
    void everyTextFitsItsControlAndShows_data();
    void everyTextFitsItsControlAndShows();
    void everyTextStandsOutFromItsBackground_data();
    void everyTextStandsOutFromItsBackground();
    void textRunsLandWhereTheDesignPutThem_data();
    void textRunsLandWhereTheDesignPutThem();
    void labelsLieBeneathEveryOtherControl_data();
    void labelsLieBeneathEveryOtherControl();
    void looksTheSameWhateverTheDesktopsTheme_data();
    void looksTheSameWhateverTheDesktopsTheme();
    void contextMenusTakeTheDesignsFace_data();
    void contextMenusTakeTheDesignsFace();
    void contextMenusSpeakTheLanguage_data();
    void contextMenusSpeakTheLanguage();

  private:
    QTemporaryDir plainPictures;
};

void TestLook::initTestCase()
{
    brelvane::testing::prepareWindowTests();
    // A steady cursor: pictures taken at different moments show it alike.
    QApplication::setCursorFlashTime(0);
    QVERIFY(plainPictures.isValid());
}

// The environment this run was given did reach the program, so that what follows can fail.
void TestLook::theDesktopsThemeIsInPlace()
{
    const QString override = qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower();
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == "qt6ct"_L1) {
        QCOMPARE(desktopStyle, u"qt6ct-style"_s);
    } else if (!override.isEmpty()) {
        QCOMPARE(desktopStyle, override);
    }
    if (qEnvironmentVariableIsSet("BRELVANE_DARK_PALETTE")) {
        QVERIFY(desktopWindowColour.lightness() < 100);
    }
    const auto *const style = qobject_cast<const QProxyStyle *>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name(), u"fusion"_s);
}

void TestLook::everyTextFitsItsControlAndShows_data()
{
    addWindowsInEveryLanguage();
}

// Each text needs no more room than its control gives it, and every pixel of its ink shows in
// the window: no other control lies over it.
void TestLook::everyTextFitsItsControlAndShows()
{
    QFETCH(QString, design);
    QFETCH(QString, language);
    const OpenWindow open(design, language);
    QWidget *const window = open.window.get();
    if (QWidget *const focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    const QImage shown = window->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();

    QStringList faults;
    for (QWidget *const control : brelvane::testing::textControls(window)) {
        const QString name = control->objectName();
        if (const auto room = brelvane::testing::textRoom(control)) {
            if (!room->room.contains(room->needed)) {
                faults << u"%1 needs %2x%3 at %4,%5 in %6x%7 at %8,%9"_s.arg(name)
                              .arg(room->needed.width())
                              .arg(room->needed.height())
                              .arg(room->needed.x())
                              .arg(room->needed.y())
                              .arg(room->room.width())
                              .arg(room->room.height())
                              .arg(room->room.x())
                              .arg(room->room.y());
            }
        }
        const auto *const option = qobject_cast<const brelvane::OptionButton *>(control);
        if (option != nullptr && setCloser(option) &&
            !maySetCloser(design, name, languageName(language))) {
            faults << name + u" reaches past the design's room for its caption"_s;
        }
        const RenderedText rendered = renderedText(control);
        if (rendered.ink.isEmpty()) {
            faults << name + u" draws no text"_s;
            continue;
        }
        const QPoint origin = control->mapTo(window, QPoint()) * ratio;
        QSet<QString> coverers;
        for (const QPoint &pixel : rendered.ink) {
            if (alike(shown.pixel(origin + pixel), rendered.with.pixel(pixel))) {
                continue;
            }
            QWidget *const above = controlAbove(window, control, inWindow(control, pixel, ratio));
            const QPoint point(int(std::floor(pixel.x() / ratio)),
                               int(std::floor(pixel.y() / ratio)));
            if (above != nullptr &&
                designedOverlay(qobject_cast<QLabel *>(control), above, point)) {
                continue;
            }
            coverers << (above != nullptr ? above->objectName() : u"?"_s);
        }
        if (!coverers.isEmpty()) {
            faults << u"%1 lies under %2"_s.arg(name, QStringList(coverers.values()).join(u", "_s));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

void TestLook::everyTextStandsOutFromItsBackground_data()
{
    everyTextFitsItsControlAndShows_data();
}

// WCAG's 4.5:1 for normal text, measured on the rendered pixels.
void TestLook::everyTextStandsOutFromItsBackground()
{
    QFETCH(QString, design);
    QFETCH(QString, language);
    const OpenWindow open(design, language);
    if (QWidget *const focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    QStringList faint;
    for (QWidget *const control : brelvane::testing::textControls(open.window.get())) {
        const double ratio = brelvane::testing::textContrast(renderedText(control));
        if (ratio < 4.5 && !designedFaintText(control)) {
            faint << u"%1 %2:1"_s.arg(control->objectName()).arg(ratio, 0, 'f', 2);
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u", "_s)));
}

void TestLook::labelsLieBeneathEveryOtherControl_data()
{
    everyTextFitsItsControlAndShows_data();
}

// No label, picture or line is painted over any pixel of a box, button, option button or
// frame, edge or ink: at every point of such a control, the control on top is it or its own.
void TestLook::labelsLieBeneathEveryOtherControl()
{
    QFETCH(QString, design);
    QFETCH(QString, language);
    const OpenWindow open(design, language);
    QWidget *const window = open.window.get();
    QStringList faults;
    for (QWidget *const control : window->findChildren<QWidget *>()) {
        if (isWindowless(control) || !control->isVisibleTo(window) ||
            control->parentWidget() == nullptr) {
            continue;
        }
        const QRect area(control->mapTo(window, QPoint()), control->size());
        QSet<QString> over;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                QWidget *const top = window->childAt(x, y);
                if (top != nullptr && isWindowless(top) && !control->isAncestorOf(top)) {
                    over << top->objectName();
                }
            }
        }
        if (!over.isEmpty()) {
            faults << u"%1 lies over %2"_s.arg(QStringList(over.values()).join(u", "_s),
                                               control->objectName());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

void TestLook::textRunsLandWhereTheDesignPutThem_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages()) {
        QTest::newRow(qPrintable(languageName(language))) << language;
    }
}

void TestLook::textRunsLandWhereTheDesignPutThem()
{
    QFETCH(QString, language);
    const OpenWindow main(u"Form1"_s, language);
    QWidget *const window = main.window.get();
    // The cyan question marks follow "From a total of" closely, apart from its last letter as in
    // English: a pixel alone reads as touching it. (As close as a blank only where the design face
    // itself is installed: the stand-in's words are narrower, and widening them more would push
    // "Number of Games:", set in the same size, out of its label.)
    // Right to left, they follow it on its left.
    auto *const total = window->findChild<QLabel *>(u"Label3"_s);
    auto *const totalMarks = window->findChild<QLabel *>(u"Label6"_s);
    const int gap = rightToLeft(window) ? inkLeft(total) - inkRight(totalMarks) - 1
                                        : inkLeft(totalMarks) - inkRight(total) - 1;
    QVERIFY2(gap >= 2 && gap <= 4, qPrintable(u"gap %1 px"_s.arg(gap)));

    // The cyan question marks lie over those of "Pick ??? Numbers:" and hide them whole: no
    // sliver of the black ones shows beside them.
    auto *const pick = window->findChild<QLabel *>(u"Label2"_s);
    auto *const cyan = window->findChild<QLabel *>(u"Label5"_s);
    const auto [marksLeft, marksRight] = questionMarks(pick);
    const QList<QPoint> sliver = showingInk(pick, marksLeft, marksRight);
    QVERIFY2(
        sliver.isEmpty(),
        qPrintable(u"%1 pixels of the question marks show, the first at %2,%3"_s.arg(sliver.size())
                       .arg(sliver.isEmpty() ? 0 : sliver.first().x())
                       .arg(sliver.isEmpty() ? 0 : sliver.first().y())));
    const int shift = rightToLeft(window)
                          ? inkRight(cyan) - pick->mapTo(window, QPoint(marksRight, 0)).x()
                          : inkLeft(cyan) - pick->mapTo(window, QPoint(marksLeft, 0)).x();
    QVERIFY2(std::abs(shift) <= 2, qPrintable(u"the cyan marks stand %1 px off"_s.arg(shift)));

    // The calculator's entries stand over the runs of blanks in its sentence.
    const OpenWindow calculator(u"Form6"_s, language);
    for (const auto &[entryName, sentenceName] :
         {std::pair{u"Text1"_s, u"Label1"_s}, std::pair{u"Text1"_s, u"Label2"_s},
          std::pair{u"Text2"_s, u"Label3"_s}}) {
        auto *const sentence = calculator.window->findChild<QLabel *>(sentenceName);
        const QRect entry =
            calculator.window->findChild<brelvane::TextBox *>(entryName)->geometry();
        const RenderedText words = renderedText(sentence);
        for (const QPoint &pixel : words.ink) {
            QVERIFY2(!entry.contains(inWindow(sentence, pixel, words.with.devicePixelRatio())),
                     qPrintable(u"a word of %1 lies under %2"_s.arg(sentenceName, entryName)));
        }
    }

    // The disclaimer's last words are above its button, in sight.
    const OpenWindow disclaimer(u"Form5"_s, language);
    auto *const text = disclaimer.window->findChild<QLabel *>(u"Label1"_s);
    const QRect button = disclaimer.window->findChild<QPushButton *>(u"Command1"_s)->geometry();
    const auto room = brelvane::testing::textRoom(text);
    QVERIFY(room.has_value());
    QVERIFY2(text->mapTo(disclaimer.window.get(), room->needed.bottomLeft()).y() < button.top(),
             "the disclaimer runs under its button");
}

void TestLook::looksTheSameWhateverTheDesktopsTheme_data()
{
    addWindowsInEveryLanguage();
}

// Whatever style or colours the desktop gives the program (this test runs again under a dark
// palette, QT_STYLE_OVERRIDE and a qt6ct colour scheme), every window looks as a program
// started without any of them draws it.
void TestLook::looksTheSameWhateverTheDesktopsTheme()
{
    QFETCH(QString, design);
    QFETCH(QString, language);
    static const QString plainRun = renderPlainly(plainPictures.path());
    QVERIFY2(plainRun.isEmpty(), qPrintable(plainRun));
    const QImage plain(QDir(plainPictures.path()).filePath(pictureName(design, language)));
    QVERIFY(!plain.isNull());
    const OpenWindow open(design, language);
    const QImage themed = open.picture().convertToFormat(plain.format());
    QCOMPARE(themed.size(), plain.size());
    QVERIFY2(themed == plain, "the window looks different under the desktop's theme");
}

void TestLook::contextMenusTakeTheDesignsFace_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("box");
    QTest::newRow("main window") << u"Form1"_s << u"Text1"_s;
    QTest::newRow("calculator") << u"Form6"_s << u"Text1"_s;
}

// A box's context menu speaks in the face and size of the main window's menus, the design's
// dialog face, whatever menu font the desktop sets (qt6ct's is large).
// A box's context menu, as a right click opens it.
std::unique_ptr<QMenu> contextMenu(brelvane::TextBox *box)
{
    const QPoint point(5, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, box->mapToGlobal(point));
    QApplication::sendEvent(box, &event);
    return std::unique_ptr<QMenu>(box->findChild<QMenu *>(u"qt_edit_menu"_s));
}

void TestLook::contextMenusTakeTheDesignsFace()
{
    QFETCH(QString, design);
    QFETCH(QString, box);
    const OpenWindow main(u"Form1"_s);
    const QFont menusFont = main.window->findChild<QMenu *>(u"F"_s)->font();
    const OpenWindow open(design);
    auto *const textBox = open.window->findChild<brelvane::TextBox *>(box);
    QVERIFY(textBox != nullptr);
    const std::unique_ptr<QMenu> menu = contextMenu(textBox);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->font().family(), menusFont.family());
    QCOMPARE(menu->font().pointSizeF(), menusFont.pointSizeF());
    QCOMPARE(QFontInfo(menu->font()).family(), QFontInfo(menusFont).family());
}

void TestLook::contextMenusSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages().sliced(1)) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// A box's context menu is Qt's, in Qt's own translation of the language.
void TestLook::contextMenusSpeakTheLanguage()
{
    QFETCH(QString, language);
    const OpenWindow open(u"Form1"_s, language);
    const std::unique_ptr<QMenu> menu =
        contextMenu(open.window->findChild<brelvane::TextBox *>(u"Text1"_s));
    QVERIFY(menu != nullptr);
    const QString selectAll = menu->actions().constLast()->text().section(u'\t', 0, 0);
    QCOMPARE(selectAll, QCoreApplication::translate("QLineEdit", "Select All"));
    QVERIFY2(selectAll != "Select All"_L1, qPrintable(selectAll));
}

int main(int argc, char *argv[])
{
    brelvane::design::keepTheDesktopsSettingsOut();
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--render") == 0) {
        brelvane::testing::prepareWindowTests();
        QApplication::setCursorFlashTime(0);
        for (const QString &language : languages()) {
            for (const QString &design : windowNames()) {
                const OpenWindow open(design, language);
                if (!open.picture().save(QDir(QString::fromLocal8Bit(argv[2]))
                                             .filePath(pictureName(design, language)))) {
                    return 1;
                }
            }
        }
        return 0;
    }
    if (qEnvironmentVariableIsSet("BRELVANE_DARK_PALETTE")) {
        // What a dark desktop theme sets before the program's first window.
        QPalette dark(Qt::white, QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
    }
    TestLook test;
    test.desktopStyle = QApplication::style()->name();
    test.desktopWindowColour = QApplication::palette().color(QPalette::Window);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
