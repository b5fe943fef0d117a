// A result row of the main window painted alone, against a QLineEdit in its place with the same
// face, size, palette and text, the two alternately, on the offscreen platform. Prints the median
// of each's repaint in microseconds and their ratio.
#include "app/startup.h"
#include "forms/main_window.h"
#include "textbox/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Takes a copy because nth_element reorders it, and needs at least one value. For an even count it
// gives the upper of the two middle values: of 1, 2, 3, 4, index 2 holds 3.
qint64 median(std::vector<qint64> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Repaints a box `times` times, each repaint timed.
void repaint(QWidget &box, int times, std::vector<qint64> &nanoseconds)
{
    QElapsedTimer timer;
    for (int i = 0; i < times; ++i) {
        timer.start();
        // repaint() paints before it returns, where update() would only queue the work and leave
        // the timer measuring nothing.
        box.repaint();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
}

void compare(QWidget &window, int rounds)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        std::exit(EXIT_FAILURE);
    }
    auto *const row = window.findChild<brelvane::TextBox *>(QStringLiteral("Text4"));
    row->setText(QStringLiteral(" 41, 47, 42, 27, 51, 78, 39, 62, 18, 64, 26, 55"));
    // The row's parent owns the line edit, and as a sibling it can take the row's geometry
    // unchanged.
    auto *const lineEdit = new QLineEdit(row->text(), row->parentWidget());
    lineEdit->setFont(row->font());
    lineEdit->setPalette(row->palette());
    lineEdit->setReadOnly(row->isReadOnly());
    lineEdit->setAlignment(row->alignment());
    lineEdit->setGeometry(row->geometry());
    // The cursor starts at the end of the text given; at 0 the line edit shows the text from its
    // beginning.
    lineEdit->setCursorPosition(0);

    constexpr int PerRound = 200;
    std::vector<qint64> rowTimes;
    std::vector<qint64> lineEditTimes;
    for (int round = 0; round < rounds; ++round) {
        // The two share one rectangle, so one is hidden before the other is timed. Processing
        // events first keeps the repaints that hiding and showing ask for out of the timings.
        lineEdit->hide();
        row->show();
        QCoreApplication::processEvents();
        repaint(*row, PerRound, rowTimes);
        row->hide();
        lineEdit->show();
        QCoreApplication::processEvents();
        repaint(*lineEdit, PerRound, lineEditTimes);
    }
    const double rowMedian = static_cast<double>(median(rowTimes)) / 1e3;
    const double lineEditMedian = static_cast<double>(median(lineEditTimes)) / 1e3;
    std::printf("Result row repaint: TextBox median %.1f us, QLineEdit median %.1f us, "
                "ratio %.2f (%d rounds of %d each, alternately)\n",
                rowMedian, lineEditMedian, rowMedian / lineEditMedian, rounds, PerRound);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    // Set before runProgram makes the QApplication, which chooses its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A count of 1 passes on the program's name alone, so the rounds are not read as the program's
    // own command line.
    int qtArgc = 1;
    return brelvane::runProgram(qtArgc, argv, [rounds](brelvane::MainWindow &window) {
        // runProgram calls this before its event loop starts, when quit() would have no effect;
        // the timer puts the comparison off until the loop runs.
        QTimer::singleShot(0, &window, [&window, rounds] {
            compare(window, rounds);
            QApplication::quit();
        });
    });
}
