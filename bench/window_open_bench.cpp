// Opening each secondary window afresh, to its first exposure, beside a bare QDialog of the
// calculator's size. Runs on the offscreen platform.

#include "app/startup.h"
#include "platform/qt_runtime.h"
#include "windows/about_window.h"
#include "windows/disclaimer_window.h"
#include "windows/lucky_number_window.h"
#include "windows/odds_calculator.h"
#include "windows/quick_help_window.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

brelvane::QtRunTime &runTime()
{
    static brelvane::QtRunTime runTime;
    return runTime;
}

// Each window as its command builds it, under the benchmark's name and a reader's name.
struct Window
{
    const char *benchmark;
    const char *name;
    std::unique_ptr<QDialog> (*make)();
};

const std::array<Window, 6> Windows{{
    {"BM_BareDialog", "bare QDialog",
     [] {
         auto dialog = std::make_unique<QDialog>();
         dialog->resize(449, 133);
         return dialog;
     }},
    {"BM_OddsCalculator", "calculator",
     []() -> std::unique_ptr<QDialog> {
         return std::make_unique<brelvane::OddsCalculator>(runTime());
     }},
    {"BM_LuckyNumberWindow", "lucky number",
     []() -> std::unique_ptr<QDialog> {
         return std::make_unique<brelvane::LuckyNumberWindow>(runTime());
     }},
    {"BM_QuickHelpWindow", "quick help",
     []() -> std::unique_ptr<QDialog> { return std::make_unique<brelvane::QuickHelpWindow>(); }},
    {"BM_AboutWindow", "about",
     []() -> std::unique_ptr<QDialog> { return std::make_unique<brelvane::AboutWindow>(); }},
    {"BM_DisclaimerWindow", "disclaimer",
     []() -> std::unique_ptr<QDialog> { return std::make_unique<brelvane::DisclaimerWindow>(); }},
}};

void openToFirstExposure(benchmark::State &state, const Window &window)
{
    for (auto _ : state) {
        const std::unique_ptr<QDialog> opened = window.make();
        opened->show();
        if (!QTest::qWaitForWindowExposed(opened.get())) {
            state.SkipWithError("the window was never exposed");
            return;
        }
    }
}

// The first opening of each window in a fresh process, before any font or style is cached:
// the one a user waits for.
void reportFirstOpening(const Window &window)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QDialog> opened = window.make();
    opened->show();
    const bool exposed = QTest::qWaitForWindowExposed(opened.get());
    std::printf("first opening of %-13s %7.3f ms%s\n", window.name, timer.nsecsElapsed() / 1e6,
                exposed ? "" : " (never exposed)");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    brelvane::prepareApplication();
    for (const Window &window : Windows) {
        reportFirstOpening(window);
    }
    for (const Window &window : Windows) {
        benchmark::RegisterBenchmark(window.benchmark, openToFirstExposure, window)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
