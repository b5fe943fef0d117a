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
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

template <typename MakeWindow> void openToFirstExposure(benchmark::State &state, MakeWindow make)
{
    for (auto _ : state) {
        const std::unique_ptr<QDialog> window = make();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was never exposed");
            return;
        }
    }
}

brelvane::QtRunTime &runTime()
{
    static brelvane::QtRunTime runTime;
    return runTime;
}

void BM_BareDialog(benchmark::State &state)
{
    openToFirstExposure(state, [] {
        auto dialog = std::make_unique<QDialog>();
        dialog->resize(449, 133);
        return dialog;
    });
}

void BM_OddsCalculator(benchmark::State &state)
{
    openToFirstExposure(state,
                        [] { return std::make_unique<brelvane::OddsCalculator>(runTime()); });
}

void BM_LuckyNumberWindow(benchmark::State &state)
{
    openToFirstExposure(state,
                        [] { return std::make_unique<brelvane::LuckyNumberWindow>(runTime()); });
}

void BM_QuickHelpWindow(benchmark::State &state)
{
    openToFirstExposure(state, [] { return std::make_unique<brelvane::QuickHelpWindow>(); });
}

void BM_AboutWindow(benchmark::State &state)
{
    openToFirstExposure(state, [] { return std::make_unique<brelvane::AboutWindow>(); });
}

void BM_DisclaimerWindow(benchmark::State &state)
{
    openToFirstExposure(state, [] { return std::make_unique<brelvane::DisclaimerWindow>(); });
}

} // namespace

BENCHMARK(BM_BareDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OddsCalculator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LuckyNumberWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QuickHelpWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AboutWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DisclaimerWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first opening of each window in a fresh process, before any font or style is cached:
// the one a user waits for.
template <typename MakeWindow> void reportFirstOpening(const char *name, MakeWindow make)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QDialog> window = make();
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window.get());
    std::printf("first opening of %-13s %7.3f ms%s\n", name, timer.nsecsElapsed() / 1e6,
                exposed ? "" : " (never exposed)");
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    brelvane::prepareApplication();
    reportFirstOpening("bare QDialog", [] {
        auto dialog = std::make_unique<QDialog>();
        dialog->resize(449, 133);
        return dialog;
    });
    reportFirstOpening("calculator",
                       [] { return std::make_unique<brelvane::OddsCalculator>(runTime()); });
    reportFirstOpening("lucky number",
                       [] { return std::make_unique<brelvane::LuckyNumberWindow>(runTime()); });
    reportFirstOpening("quick help", [] { return std::make_unique<brelvane::QuickHelpWindow>(); });
    reportFirstOpening("about", [] { return std::make_unique<brelvane::AboutWindow>(); });
    reportFirstOpening("disclaimer", [] { return std::make_unique<brelvane::DisclaimerWindow>(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
