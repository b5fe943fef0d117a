#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Fills the main window for fifteen games of twelve numbers from eighty, without a favourite,
// then clicks Draw `clicks` times, each click timed with its events processed and its repaint
// done, as a user's click is. Finds the controls by their design names and types into the boxes
// with keys, so that it measures any build of the main window alike. Prints each click's
// nanoseconds, one a line.
inline void clickDraw(QWidget &window, int clicks)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        std::exit(EXIT_FAILURE);
    }
    for (const auto &[name, value] : {std::pair{"Text1", "15"}, {"Text2", "12"}, {"Text3", "80"}}) {
        auto *const box = window.findChild<QWidget *>(QLatin1String(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QLatin1String(value));
    }
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("Option4")),
                      Qt::LeftButton);
    auto *const draw = window.findChild<QAbstractButton *>(QStringLiteral("Command1"));
    QCoreApplication::processEvents();

    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(static_cast<std::size_t>(clicks));
    QElapsedTimer timer;
    for (int i = 0; i < clicks; ++i) {
        timer.start();
        QTest::mouseClick(draw, Qt::LeftButton);
        QCoreApplication::processEvents();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    for (const qint64 each : nanoseconds) {
        std::printf("%lld\n", static_cast<long long>(each));
    }
    std::fflush(stdout);
}
