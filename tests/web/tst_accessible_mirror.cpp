#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/scripted_random.h"
#include "textbox/text_box.h"
#include "translations/language.h"
#include "web/accessible_mirror.h"
#include "web/page_keys.h"
#include "web/page_windows.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <map>

using namespace Qt::StringLiterals;
using brelvane::AccessibleMirror;
using brelvane::MainWindow;
using brelvane::MirrorNode;
using brelvane::MirrorUpdate;
using brelvane::TextBox;
using brelvane::testing::RecordingRunTime;
using Kind = MirrorNode::Kind;

Q_DECLARE_METATYPE(Kind)

namespace {

// The page as the mirror tells it, kept from the updates as the page's script keeps its
// elements: each object, each box's text, and where the focus is.
class MirroredPage
{
  public:
    void apply(const MirrorUpdate &update)
    {
        updates.push_back(update);
        for (const quint32 id : update.removed) {
            nodes_.erase(id);
            texts_.erase(id);
        }
        for (const MirrorNode &node : update.nodes) {
            QVERIFY2(node.parent == 0 || nodes_.contains(node.parent),
                     "a node comes after the one it lies in");
            nodes_[node.id] = node;
        }
        for (const MirrorUpdate::TextChange &change : update.texts) {
            QString &text = texts_[change.id];
            if (change.removed == MirrorUpdate::TextChange::WholeText) {
                text = change.inserted;
            } else {
                text.replace(change.position, change.removed, change.inserted);
            }
        }
        if (update.focus.has_value()) {
            focus = update.focus;
        }
    }

    // The one object of a kind and a name; the test stops if there is none or more than one.
    const MirrorNode &the(Kind kind, const QString &name) const
    {
        const MirrorNode *found = nullptr;
        for (const auto &[id, node] : nodes_) {
            if (node.kind == kind && node.name == name) {
                if (found != nullptr) {
                    qFatal("two objects named %s", qPrintable(name));
                }
                found = &node;
            }
        }
        if (found == nullptr) {
            qFatal("no object named %s", qPrintable(name));
        }
        return *found;
    }
    bool has(Kind kind, const QString &name) const
    {
        return std::any_of(nodes_.begin(), nodes_.end(), [&](const auto &entry) {
            return entry.second.kind == kind && entry.second.name == name;
        });
    }
    bool hasNamed(const QString &name) const
    {
        return std::any_of(nodes_.begin(), nodes_.end(),
                           [&](const auto &entry) { return entry.second.name == name; });
    }
    int count(Kind kind) const
    {
        return static_cast<int>(std::count_if(
            nodes_.begin(), nodes_.end(), [kind](const auto &e) { return e.second.kind == kind; }));
    }
    const MirrorNode &node(quint32 id) const { return nodes_.at(id); }
    bool contains(quint32 id) const { return nodes_.contains(id); }
    QString text(quint32 id) const { return texts_.contains(id) ? texts_.at(id) : QString(); }
    QString textOf(const QString &boxName) const { return text(the(Kind::TextBox, boxName).id); }

    std::vector<MirrorUpdate> updates;
    std::optional<quint32> focus;

  private:
    std::map<quint32, MirrorNode> nodes_;
    std::map<quint32, QString> texts_;
};

// The main window shown as in a page, with the mirror telling the page of it from the start.
struct MirroredMainWindow
{
    MirroredMainWindow()
    {
        runTime.showsAsAPage = true;
        main.show();
        if (!QTest::qWaitForWindowExposed(&main)) {
            qFatal("the main window did not show");
        }
        mirror.flush();
    }
    ~MirroredMainWindow() { QApplication::closeAllWindows(); }

    TextBox *box(const char *name) const { return main.findChild<TextBox *>(QLatin1String(name)); }
    // What the page learns from what has happened since it was last told.
    const MirrorUpdate &told()
    {
        const std::size_t before = page.updates.size();
        mirror.flush();
        static const MirrorUpdate nothing;
        return page.updates.size() > before ? page.updates.back() : nothing;
    }

    brelvane::PageWindows windows;
    RecordingRunTime runTime;
    MainWindow main{runTime};
    MirroredPage page;
    AccessibleMirror mirror{[this](const MirrorUpdate &update) { page.apply(update); }};
};

QRect onScreen(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint()), widget.size())
        .translated(-widget.screen()->geometry().topLeft());
}

} // namespace

// The page's side of Qt's accessibility tree, the program's own windows mirrored as a browser's
// screen readers are to find them, and what the page's elements do reaching the controls.
class TestAccessibleMirror : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void mirrorsWhatADesktopScreenReaderFinds_data();
    void mirrorsWhatADesktopScreenReaderFinds();
    void leavesOutWhatADesktopScreenReaderSkips();
    void placesEachObjectWhereItIsDrawn();
    void boxesRunAsTheProgramsDoRightToLeft();
    void tellsADrawAsTheRowsTextsOnly();
    void editsFromThePageReachTheBoxOnce_data();
    void editsFromThePageReachTheBoxOnce();
    void aLockedBoxKeepsItsTextAndThePageIsGivenIt();
    void aMegabyteGoesOverOnceThenAsItsEdits();
    void focusFollowsBothWays();
    void aMirrorMadeOnceTheWindowIsUpIsToldTheFocus();
    void aModalWindowBlocksTheOthers();
    void menusOpenAndTheirCommandsCloseThem();
    void aBoxsOwnMenuIsAWindowOfItsOwn();
    void checkableMenuItemsTellTheirMarks();
    void pageKeysAreQtKeys_data();
    void pageKeysAreQtKeys();
    void pageKeysReachShortcutsMenusAndTheFocusChain();
};

void TestAccessibleMirror::mirrorsWhatADesktopScreenReaderFinds_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("in"); // the name of the object it lies in

    QTest::newRow("a box, named and described")
        << Kind::TextBox << u"Number of Games"_s << u"1 to 15"_s << QString() << u"Brelvane"_s;
    QTest::newRow("a result row") << Kind::TextBox << u"Result row 15"_s << QString() << QString()
                                  << u"Brelvane"_s;
    QTest::newRow("an option, in its frame")
        << Kind::RadioButton << u"Bonus / Powerball (last ball from new batch)"_s << QString()
        << QString() << u"Draw Style"_s;
    QTest::newRow("the favourite box, in its frame")
        << Kind::TextBox << u"Favourite Number"_s << QString() << QString()
        << u"Factor in Favourite Number"_s;
    QTest::newRow("a label") << Kind::Label << u"Number of Games:"_s << QString() << QString()
                             << u"Brelvane"_s;
    QTest::newRow("a button") << Kind::Button << u"Draw"_s << QString() << QString()
                              << u"Brelvane"_s;
    QTest::newRow("a menu, by its letter")
        << Kind::MenuItem << u"File"_s << QString() << u"Alt+F"_s << u"Menu bar"_s;
    QTest::newRow("a command on the bar") << Kind::MenuItem << u"Probability Calculator"_s
                                          << QString() << u"Alt+P"_s << u"Menu bar"_s;
}

void TestAccessibleMirror::mirrorsWhatADesktopScreenReaderFinds()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, shortcut);
    QFETCH(QString, in);
    MirroredMainWindow shown;
    const MirrorNode &node = shown.page.the(kind, name);
    QCOMPARE(node.description, description);
    QCOMPARE(node.shortcut, shortcut);
    QCOMPARE(shown.page.node(node.parent).name, in);
    QVERIFY(!node.disabled);
}

// The pictures, the lines, the hidden box and the notification are not there, nor are the
// menus while they are shut; every box a reader can reach is.
void TestAccessibleMirror::leavesOutWhatADesktopScreenReaderSkips()
{
    MirroredMainWindow shown;
    const MirroredPage &page = shown.page;
    QCOMPARE(page.count(Kind::TextBox), 3 + 1 + 15);
    QCOMPARE(page.count(Kind::Menu), 0);
    QCOMPARE(page.count(Kind::Separator), 0);
    QCOMPARE(page.count(Kind::Window), 1);
    QVERIFY(!page.hasNamed(u"Row 1"_s));
    QVERIFY(!page.hasNamed(u"Line"_s));
    QVERIFY(page.the(Kind::MenuItem, u"File"_s).opensMenu);
    QVERIFY(!page.the(Kind::MenuItem, u"File"_s).expanded);
    QVERIFY(!page.the(Kind::MenuItem, u"Probability Calculator"_s).opensMenu);
    // The boxes the Tab key stops at, and the rows, which it passes.
    QVERIFY(page.the(Kind::TextBox, u"Number of Games"_s).tabStop);
    QVERIFY(!page.the(Kind::TextBox, u"Result row 1"_s).tabStop);
    // The boxes a number is typed into ask a phone for its digits; the rows hold games.
    QVERIFY(page.the(Kind::TextBox, u"Favourite Number"_s).number);
    QVERIFY(!page.the(Kind::TextBox, u"Result row 1"_s).number);
}

void TestAccessibleMirror::placesEachObjectWhereItIsDrawn()
{
    MirroredMainWindow shown;
    for (const char *name : {"Text1", "Text19", "Text18"}) {
        TextBox *const box = shown.box(name);
        QCOMPARE(shown.page.the(Kind::TextBox, box->accessibleName()).rect, onScreen(*box));
    }
    auto *const draw = shown.main.findChild<QPushButton *>(u"Command1"_s);
    QCOMPARE(shown.page.the(Kind::Button, u"Draw"_s).rect, onScreen(*draw));
    // An option whose caption wraps, all of it.
    auto *const normal = shown.main.findChild<QRadioButton *>(u"Option1"_s);
    QCOMPARE(shown.page.the(Kind::RadioButton, normal->accessibleName()).rect, onScreen(*normal));

    // Moved, the window and all it holds are told where they are now.
    shown.main.move(shown.main.pos() + QPoint(40, 30));
    QTRY_COMPARE(shown.page.the(Kind::Button, u"Draw"_s).rect, onScreen(*draw));
}

// In a language written right to left the boxes run so, and are where the mirrored window draws
// them; a result row's games still run left to right, in the page as in the program.
void TestAccessibleMirror::boxesRunAsTheProgramsDoRightToLeft()
{
    const auto rightToLeft = [] {
        for (const QString &language : brelvane::language::spoken()) {
            brelvane::language::speak(language);
            if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
                return true;
            }
        }
        return false;
    };
    QVERIFY2(rightToLeft(), "no language of the program's table runs right to left");
    {
        MirroredMainWindow shown;
        TextBox *const games = shown.box("Text1");
        const MirrorNode &gamesNode = shown.page.the(Kind::TextBox, games->accessibleName());
        QVERIFY(gamesNode.rightToLeft);
        QCOMPARE(gamesNode.rect, onScreen(*games));
        TextBox *const row = shown.box("Text4");
        const MirrorNode &rowNode = shown.page.the(Kind::TextBox, row->accessibleName());
        QVERIFY(!rowNode.rightToLeft);
        QCOMPARE(rowNode.rect, onScreen(*row));
        // Mirrored: the games' box left of the label that asks for it.
        QVERIFY(games->geometry().right() <
                shown.main.findChild<QLabel *>(u"Label1"_s)->geometry().left());
    }
    brelvane::language::speak({});
}

// A Draw writes the rows, and the page is told the rows' new texts and nothing else: every
// element stays as it was.
void TestAccessibleMirror::tellsADrawAsTheRowsTextsOnly()
{
    MirroredMainWindow shown;
    brelvane::testing::ScriptedRandom random =
        brelvane::testing::ScriptedRandom::OfBalls({4, 9, 1, 7, 2, 8, 3, 5, 6}, 9);
    shown.runTime.random = &random;
    for (const auto &[box, text] : {std::pair{"Text1", "3"}, {"Text2", "3"}, {"Text3", "9"}}) {
        shown.box(box)->setText(QLatin1String(text));
    }
    shown.main.findChild<QRadioButton *>(u"Option4"_s)->click();
    shown.told();

    shown.main.findChild<QPushButton *>(u"Command1"_s)->click();
    const MirrorUpdate &draw = shown.told();
    QVERIFY(draw.nodes.empty());
    QCOMPARE(draw.texts.size(), std::size_t{3});
    for (int row = 1; row <= 3; ++row) {
        const QString name = u"Result row %1"_s.arg(row);
        QCOMPARE(shown.page.textOf(name), shown.box(qPrintable(u"Text%1"_s.arg(row + 3)))->text());
        QVERIFY(!shown.page.textOf(name).isEmpty());
    }
}

void TestAccessibleMirror::editsFromThePageReachTheBoxOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("a digit typed at the end") << u"1"_s << 1 << 1 << u"5"_s << u"15"_s;
    QTest::newRow("a number committed at once") << QString() << 0 << 0 << u"15"_s << u"15"_s;
    QTest::newRow("a composition replaced by its word") << u"2"_s << 0 << 1 << u"15"_s << u"15"_s;
    QTest::newRow("a selection typed over") << u"123"_s << 1 << 3 << u"x"_s << u"1x"_s;
    QTest::newRow("a character deleted") << u"123"_s << 1 << 2 << QString() << u"13"_s;
    QTest::newRow("letters and a minus sign, kept as typed")
        << QString() << 0 << 0 << u"-1e5 abc"_s << u"-1e5 abc"_s;
    QTest::newRow("markup, kept as text")
        << QString() << 0 << 0 << u"<img src=x>"_s << u"<img src=x>"_s;
}

void TestAccessibleMirror::editsFromThePageReachTheBoxOnce()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    MirroredMainWindow shown;
    TextBox *const box = shown.box("Text1");
    box->setText(before);
    shown.told();
    const quint32 id = shown.page.the(Kind::TextBox, u"Number of Games"_s).id;
    const int cursor = start + static_cast<int>(typed.size());

    shown.mirror.edit(id, start, end, typed, static_cast<int>(after.size()), cursor, cursor);
    QCOMPARE(box->text(), after);
    QCOMPARE(box->cursorPosition(), cursor);
    QVERIFY(box->hasFocus());
    // The page has the text already: nothing of it comes back.
    QVERIFY(shown.told().texts.empty());
    // Undone as typing is.
    box->undo();
    QCOMPARE(box->text(), before);
}

void TestAccessibleMirror::aLockedBoxKeepsItsTextAndThePageIsGivenIt()
{
    RecordingRunTime runTime;
    MirroredPage page;
    AccessibleMirror mirror([&page](const MirrorUpdate &update) { page.apply(update); });
    const std::unique_ptr<QWidget> calculator = brelvane::makeProgramWindow(u"Form6", runTime);
    calculator->show();
    QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
    mirror.flush();
    const MirrorNode &odds = page.the(Kind::TextBox, u"Odds"_s);
    QVERIFY(odds.readOnly);
    const QString shownOdds = calculator->findChild<TextBox *>(u"Text3"_s)->text();
    QCOMPARE(page.text(odds.id), shownOdds);

    mirror.edit(odds.id, 0, 0, u"9"_s, static_cast<int>(shownOdds.size()) + 1, 1, 1);
    mirror.flush();
    QCOMPARE(calculator->findChild<TextBox *>(u"Text3"_s)->text(), shownOdds);
    QCOMPARE(page.text(odds.id), shownOdds);
}

// A megabyte pasted into a box's element reaches the box once and never comes back; a key typed
// then in the box itself goes over as the one character it adds.
void TestAccessibleMirror::aMegabyteGoesOverOnceThenAsItsEdits()
{
    MirroredMainWindow shown;
    TextBox *const box = shown.box("Text1");
    const quint32 id = shown.page.the(Kind::TextBox, u"Number of Games"_s).id;
    const QString megabyte(1 << 20, u'7');
    shown.mirror.edit(id, 0, 0, megabyte, static_cast<int>(megabyte.size()),
                      static_cast<int>(megabyte.size()), static_cast<int>(megabyte.size()));
    QCOMPARE(box->text().size(), megabyte.size());
    QVERIFY(shown.told().texts.empty());

    QTest::keyClick(box, Qt::Key_8);
    const MirrorUpdate &typed = shown.told();
    QCOMPARE(typed.texts.size(), std::size_t{1});
    QCOMPARE(typed.texts.front().inserted, u"8"_s);
    QCOMPARE(typed.texts.front().position, megabyte.size());
}

void TestAccessibleMirror::focusFollowsBothWays()
{
    MirroredMainWindow shown;
    QApplication::setActiveWindow(&shown.main);
    shown.box("Text2")->setFocus();
    shown.told();
    QCOMPARE(shown.page.focus, shown.page.the(Kind::TextBox, u"Pick how many Numbers"_s).id);

    shown.mirror.focus(shown.page.the(Kind::Button, u"Clear"_s).id);
    QVERIFY(shown.main.findChild<QPushButton *>(u"Command2"_s)->hasFocus());
    shown.told();
    QCOMPARE(shown.page.focus, shown.page.the(Kind::Button, u"Clear"_s).id);
}

// The page makes its mirror once the main window is drawn, long after Qt gave the focus.
void TestAccessibleMirror::aMirrorMadeOnceTheWindowIsUpIsToldTheFocus()
{
    RecordingRunTime runTime;
    MainWindow main(runTime);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(&main);
    main.findChild<TextBox *>(u"Text3"_s)->setFocus();
    QTRY_VERIFY(main.findChild<TextBox *>(u"Text3"_s)->hasFocus());

    MirroredPage page;
    AccessibleMirror mirror([&page](const MirrorUpdate &update) { page.apply(update); });
    mirror.flush();
    QCOMPARE(page.focus, page.the(Kind::TextBox, u"From a total of how many Numbers"_s).id);
}

// While the calculator is open, the main window is blocked: its controls do nothing and take no
// focus, and the page follows the focus back to the calculator.
void TestAccessibleMirror::aModalWindowBlocksTheOthers()
{
    MirroredMainWindow shown;
    const quint32 clear = shown.page.the(Kind::Button, u"Clear"_s).id;
    shown.main.findChild<QAction *>(u"prob"_s)->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QWidget *const calculator = QApplication::activeModalWidget();
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    QApplication::setActiveWindow(calculator);
    shown.told();
    const MirrorNode dialog = shown.page.the(Kind::Dialog, u"Probability Calculator"_s);
    QVERIFY(dialog.modal);
    QVERIFY(!dialog.blocked);
    QVERIFY(shown.page.the(Kind::Window, u"Brelvane"_s).blocked);
    QCOMPARE(shown.page.node(shown.page.the(Kind::TextBox, u"Odds"_s).parent).kind, Kind::Dialog);

    shown.mirror.activate(clear);
    shown.mirror.focus(shown.page.the(Kind::TextBox, u"Number of Games"_s).id);
    QCOMPARE(shown.runTime.beeps, 0);
    QVERIFY(!shown.box("Text1")->hasFocus());
    shown.told();
    QCOMPARE(shown.page.node(*shown.page.focus).name,
             QApplication::focusWidget()->accessibleName());

    // The main window's close box waits too; the calculator's closes it.
    shown.mirror.close(shown.page.the(Kind::Window, u"Brelvane"_s).id);
    QVERIFY(shown.main.isVisible());
    shown.mirror.close(dialog.id);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &shown.main);
    shown.told();
    QVERIFY(!shown.page.has(Kind::Dialog, u"Probability Calculator"_s));
    QVERIFY(!shown.page.has(Kind::TextBox, u"Odds"_s));
    QVERIFY(!shown.page.the(Kind::Window, u"Brelvane"_s).blocked);
    // The focus the page had went with the calculator: it is told where Qt's is now.
    QVERIFY(shown.page.focus.has_value() && shown.page.contains(*shown.page.focus));
}

void TestAccessibleMirror::menusOpenAndTheirCommandsCloseThem()
{
    MirroredMainWindow shown;
    QApplication::setActiveWindow(&shown.main);
    shown.mirror.activate(shown.page.the(Kind::MenuItem, u"File"_s).id);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    shown.told();
    QVERIFY(shown.page.the(Kind::MenuItem, u"File"_s).expanded);
    const MirrorNode &menu = shown.page.the(Kind::Menu, u"File"_s);
    QCOMPARE(menu.parent, shown.page.the(Kind::MenuItem, u"File"_s).id);
    QCOMPARE(shown.page.count(Kind::Separator), 1);
    const MirrorNode &lucky = shown.page.the(Kind::MenuItem, u"Today's Lucky No."_s);
    QCOMPARE(lucky.parent, menu.id);

    shown.mirror.activate(lucky.id);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(shown.runTime.shown, QStringList{u"Form2"_s});
    shown.told();
    QVERIFY(!shown.page.has(Kind::Menu, u"File"_s));
    QVERIFY(!shown.page.the(Kind::MenuItem, u"File"_s).expanded);
    QVERIFY(shown.page.has(Kind::Dialog, u"Today's Lucky No."_s));
}

// A screen reader is told of a box's menu as it pops up, outside every window; the page has it
// as a window of its own, and its commands work from there.
void TestAccessibleMirror::aBoxsOwnMenuIsAWindowOfItsOwn()
{
    MirroredMainWindow shown;
    TextBox *const box = shown.box("Text1");
    box->setText(u"42"_s);
    box->setFocus();
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &opening);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    shown.told();
    QCOMPARE(shown.page.count(Kind::Menu), 1);
    const MirrorNode *menu = nullptr;
    for (const MirrorUpdate &update : shown.page.updates) {
        for (const MirrorNode &node : update.nodes) {
            if (node.kind == Kind::Menu) {
                menu = &shown.page.node(node.id);
            }
        }
    }
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->parent, 0u);
    QCOMPARE(menu->rect, onScreen(*QApplication::activePopupWidget()));
    // Named as Qt names it, with the key the box's menu writes beside it.
    const MirrorNode &selectAll = shown.page.the(Kind::MenuItem, u"Select All\tCtrl+A"_s);
    QCOMPARE(selectAll.parent, menu->id);

    shown.mirror.activate(selectAll.id);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(box->selectedText(), u"42"_s);
    shown.told();
    QCOMPARE(shown.page.count(Kind::Menu), 0);
}

void TestAccessibleMirror::checkableMenuItemsTellTheirMarks()
{
    MirroredMainWindow shown;
    QApplication::setActiveWindow(&shown.main);
    shown.mirror.activate(shown.page.the(Kind::MenuItem, u"List Numbers"_s).id);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    shown.told();
    const MirrorNode drawn = shown.page.the(Kind::MenuItem, u"In Order Drawn"_s);
    QVERIFY(drawn.checkable && drawn.exclusive && drawn.checked);
    shown.mirror.activate(shown.page.the(Kind::MenuItem, u"From lowest to highest"_s).id);
    QVERIFY(shown.main.findChild<QAction *>(u"lohi"_s)->isChecked());

    // Bonus takes the mark back and disables the item: the menu, opened again, tells both.
    shown.main.findChild<QRadioButton *>(u"Option2"_s)->click();
    shown.mirror.activate(shown.page.the(Kind::MenuItem, u"List Numbers"_s).id);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    shown.told();
    QVERIFY(shown.page.the(Kind::MenuItem, u"In Order Drawn"_s).checked);
    QVERIFY(!shown.page.the(Kind::MenuItem, u"From lowest to highest"_s).checked);
    QVERIFY(shown.page.the(Kind::MenuItem, u"From lowest to highest"_s).disabled);
    QApplication::activePopupWidget()->close();
}

void TestAccessibleMirror::pageKeysAreQtKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");

    QTest::newRow("Tab") << u"Tab"_s << u"Tab"_s << Qt::KeyboardModifiers() << int(Qt::Key_Tab)
                         << u"\t"_s;
    QTest::newRow("Shift+Tab, Qt's Backtab")
        << u"Tab"_s << u"Tab"_s << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(Qt::Key_Backtab)
        << u"\t"_s;
    QTest::newRow("Enter") << u"Enter"_s << u"Enter"_s << Qt::KeyboardModifiers()
                           << int(Qt::Key_Return) << u"\r"_s;
    QTest::newRow("F5") << u"F5"_s << u"F5"_s << Qt::KeyboardModifiers() << int(Qt::Key_F5)
                        << QString();
    QTest::newRow("a letter") << u"l"_s << u"KeyL"_s << Qt::KeyboardModifiers() << int(Qt::Key_L)
                              << u"l"_s;
    QTest::newRow("Alt with a letter, by its place")
        << u"ƒ"_s << u"KeyF"_s << Qt::KeyboardModifiers(Qt::AltModifier) << int(Qt::Key_F)
        << u"ƒ"_s;
    QTest::newRow("Control with a letter types nothing")
        << u"c"_s << u"KeyC"_s << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_C)
        << QString();
    QTest::newRow("a letter beyond ASCII")
        << u"é"_s << u"Digit2"_s << Qt::KeyboardModifiers() << int(QChar(u'É').unicode()) << u"é"_s;
    QTest::newRow("Space") << u" "_s << u"Space"_s << Qt::KeyboardModifiers() << int(Qt::Key_Space)
                           << u" "_s;
    QTest::newRow("a composing keyboard's key, none of Qt's")
        << u"Process"_s << QString() << Qt::KeyboardModifiers() << int(Qt::Key_unknown)
        << QString();
    QTest::newRow("an unknown key") << u"Unidentified"_s << QString() << Qt::KeyboardModifiers()
                                    << int(Qt::Key_unknown) << QString();
}

void TestAccessibleMirror::pageKeysAreQtKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    const brelvane::PageKey page = brelvane::pageKey(key, code, modifiers);
    QCOMPARE(int(page.key), qtKey);
    QCOMPARE(page.text, text);
}

// A key pressed in one of the page's elements acts as on the windows: F1 opens Quick Help, Tab
// moves on to the next box, Alt and a menu's letter opens the menu.
void TestAccessibleMirror::pageKeysReachShortcutsMenusAndTheFocusChain()
{
    MirroredMainWindow shown;
    QApplication::setActiveWindow(&shown.main);
    QTRY_COMPARE(QGuiApplication::focusWindow(), shown.main.windowHandle());
    shown.box("Text1")->setFocus();
    const auto press = [](const QString &key, const QString &code, Qt::KeyboardModifiers held) {
        const bool taken = brelvane::deliverPageKey(true, key, code, held);
        brelvane::deliverPageKey(false, key, code, held);
        return taken;
    };

    QVERIFY(press(u"Tab"_s, u"Tab"_s, {}));
    QVERIFY(shown.box("Text2")->hasFocus());
    QVERIFY(press(u"Tab"_s, u"Tab"_s, Qt::ShiftModifier));
    QVERIFY(shown.box("Text1")->hasFocus());

    QVERIFY(press(u"F1"_s, u"F1"_s, {}));
    QTRY_COMPARE(shown.runTime.shown, QStringList{u"Form8"_s});
    QApplication::activeModalWidget()->close();
    QApplication::setActiveWindow(&shown.main);
    QTRY_COMPARE(QGuiApplication::focusWindow(), shown.main.windowHandle());

    press(u"f"_s, u"KeyF"_s, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->accessibleName().isEmpty()
                 ? static_cast<QMenu *>(QApplication::activePopupWidget())->title()
                 : QApplication::activePopupWidget()->accessibleName(),
             u"File"_s);
    QApplication::activePopupWidget()->close();
    QVERIFY(!press(u"Process"_s, QString(), {}));
}

QTEST_MAIN(TestAccessibleMirror)
#include "tst_accessible_mirror.moc"
