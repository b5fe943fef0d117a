// Opening each secondary window afresh, to its first exposure, beside a bare QDialog of the
// calculator's size. Runs on the offscreen platform.

#include "app/startup.h"
#include "platform/qt_runtime.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form5.h"
#include "windows/form6.h"
#include "windows/form8.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

template <typename MakeWindow> void OpenToFirstExposure(benchmark::State &state, MakeWindow make)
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

brelvane::QtRunTime &RunTime()
{
    static brelvane::QtRunTime runTime;
    return runTime;
}

void BM_BareDialog(benchmark::State &state)
{
    OpenToFirstExposure(state, [] {
        auto dialog = std::make_unique<QDialog>();
        dialog->resize(449, 133);
        return dialog;
    });
}

void BM_Form6Calculator(benchmark::State &state)
{
    OpenToFirstExposure(state, [] { return std::make_unique<brelvane::Form6>(RunTime()); });
}

void BM_Form2LuckyNumber(benchmark::State &state)
{
    OpenToFirstExposure(state, [] { return std::make_unique<brelvane::Form2>(RunTime()); });
}

void BM_Form8QuickHelp(benchmark::State &state)
{
    OpenToFirstExposure(state, [] { return std::make_unique<brelvane::Form8>(); });
}

void BM_Form3About(benchmark::State &state)
{
    OpenToFirstExposure(state, [] { return std::make_unique<brelvane::Form3>(); });
}

void BM_Form5Disclaimer(benchmark::State &state)
{
    OpenToFirstExposure(state, [] { return std::make_unique<brelvane::Form5>(); });
}

} // namespace

BENCHMARK(BM_BareDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form6Calculator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form2LuckyNumber)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form8QuickHelp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form3About)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form5Disclaimer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first opening of each window in a fresh process, before any font or style is cached:
// the one a user waits for.
template <typename MakeWindow> void ReportFirstOpening(const char *name, MakeWindow make)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QDialog> window = make();
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window.get());
    std::printf("first opening of %-12s %7.3f ms%s\n", name, timer.nsecsElapsed() / 1e6,
                exposed ? "" : " (never exposed)");
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    brelvane::PrepareApplication();
    ReportFirstOpening("bare QDialog", [] {
        auto dialog = std::make_unique<QDialog>();
        dialog->resize(449, 133);
        return dialog;
    });
    ReportFirstOpening("Form6", [] { return std::make_unique<brelvane::Form6>(RunTime()); });
    ReportFirstOpening("Form2", [] { return std::make_unique<brelvane::Form2>(RunTime()); });
    ReportFirstOpening("Form8", [] { return std::make_unique<brelvane::Form8>(); });
    ReportFirstOpening("Form3", [] { return std::make_unique<brelvane::Form3>(); });
    ReportFirstOpening("Form5", [] { return std::make_unique<brelvane::Form5>(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
