// Opening each secondary window afresh, to its first exposure, beside a bare QDialog of the
// calculator's size. Runs on the offscreen platform.

#include "app/startup.h"
#include "forms/program_windows.h"
#include "platform/qt_runtime.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

brelvane::QtRunTime &runTime()
{
    static brelvane::QtRunTime runTime;
    return runTime;
}

// Each secondary window as its command builds it, and a bare dialog of the calculator's size.
struct Window
{
    std::function<std::unique_ptr<QWidget>()> make;
    QString name; // its caption, learnt at its first opening
};

std::vector<Window> windows()
{
    std::vector<Window> result{{[] {
                                    auto dialog = std::make_unique<QDialog>();
                                    dialog->setWindowTitle(u"bare QDialog"_s);
                                    dialog->resize(449, 133);
                                    return std::unique_ptr<QWidget>(std::move(dialog));
                                },
                                {}}};
    for (const brelvane::ProgramWindow &window : brelvane::programWindows()) {
        if (!window.mainWindow) {
            result.push_back({[&window] { return window.make(runTime(), nullptr); }, {}});
        }
    }
    return result;
}

void openToFirstExposure(benchmark::State &state, const Window &window)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> opened = window.make();
        opened->show();
        if (!QTest::qWaitForWindowExposed(opened.get())) {
            state.SkipWithError("the window was never exposed");
            return;
        }
    }
}

// The first opening of each window in a fresh process, before any font or style is cached:
// the one a user waits for.
void reportFirstOpening(Window &window)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QWidget> opened = window.make();
    opened->show();
    const bool exposed = QTest::qWaitForWindowExposed(opened.get());
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    window.name = opened->windowTitle();
    std::printf("first opening of %-22s %7.3f ms%s\n", qPrintable(window.name), milliseconds,
                exposed ? "" : " (never exposed)");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    brelvane::prepareApplication();
    std::vector<Window> opened = windows();
    for (Window &window : opened) {
        reportFirstOpening(window);
    }
    for (const Window &window : opened) {
        const QByteArray name = "BM_Open/" + window.name.toUtf8();
        benchmark::RegisterBenchmark(name.constData(), openToFirstExposure, window)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
