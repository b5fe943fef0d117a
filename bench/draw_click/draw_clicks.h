#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

// The processor time the process has used, user and system together, in nanoseconds.
inline qint64 processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Fills the main window for fifteen games of twelve numbers from eighty, without a favourite,
// then clicks Draw: `forced` times each followed by a repaint of the whole window, done at once,
// then `ordinary` times as a user's clicks come, each with its events processed (so with the
// repaint the click asked for). Finds the controls by their design names and types into the
// boxes with keys, so that it measures any build of the main window alike. Prints each forced
// click's nanoseconds ("forced N"), then the ordinary clicks' time and processor time together
// ("ordinary N CPU").
//
// Between two clicks, untimed, the pool changes from 80 to 79 and back: a build that seeds its
// draw from the time of day alone draws the same games for every click within one tick of its
// clock (a few milliseconds), and a box given its own text again does not repaint. A user's
// clicks, far apart, each change every row; so do the probe's.
inline void clickDraw(QWidget &window, int forced, int ordinary)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        std::exit(EXIT_FAILURE);
    }
    const auto type = [&window](const char *name, const char *value) {
        auto *const box = window.findChild<QWidget *>(QLatin1String(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QLatin1String(value));
    };
    type("Text1", "15");
    type("Text2", "12");
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("Option4")),
                      Qt::LeftButton);
    auto *const draw = window.findChild<QAbstractButton *>(QStringLiteral("Command1"));
    int click = 0;
    const auto changePool = [&] {
        type("Text3", ++click % 2 == 0 ? "79" : "80");
        // The focus goes back to Draw, where the click would take it, so that the click does
        // not repaint the box it leaves.
        draw->setFocus();
        QCoreApplication::processEvents();
    };

    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(static_cast<std::size_t>(forced));
    QElapsedTimer timer;
    for (int i = 0; i < forced; ++i) {
        changePool();
        timer.start();
        QTest::mouseClick(draw, Qt::LeftButton);
        QCoreApplication::processEvents();
        window.repaint();
        nanoseconds.push_back(timer.nsecsElapsed());
    }

    qint64 elapsed = 0;
    qint64 processor = 0;
    for (int i = 0; i < ordinary; ++i) {
        changePool();
        const qint64 processorBefore = processorTime();
        timer.start();
        QTest::mouseClick(draw, Qt::LeftButton);
        QCoreApplication::processEvents();
        elapsed += timer.nsecsElapsed();
        processor += processorTime() - processorBefore;
    }

    for (const qint64 each : nanoseconds) {
        std::printf("forced %lld\n", static_cast<long long>(each));
    }
    std::printf("ordinary %lld %lld\n", static_cast<long long>(elapsed),
                static_cast<long long>(processor));
    std::fflush(stdout);
}
