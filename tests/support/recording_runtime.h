#pragma once

#include "platform/random_generator.h"
#include "platform/runtime.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

namespace brelvane::testing {

// Records what a window asks of the run-time. The clipboard is a list of events: "<clear>" for
// each clearing, the text itself for each text placed.
class RecordingRunTime final : public RunTime
{
  public:
    void Beep() override { ++beeps; }
    void ClearClipboard() override { clipboard.append(ClearEvent()); }
    void SetClipboardText(const QString &text) override { clipboard.append(text); }
    void ShowModal(std::unique_ptr<QDialog> window) override
    {
        shown.append(window->objectName());
        if (showModal) {
            showModal(*window);
        }
        if (showsAsAPage) {
            // Modal, but returning at once; the window goes when it is closed.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setWindowModality(Qt::ApplicationModal);
            window.release()->show();
        }
    }
    void EndProgram() override { ++endings; }

    float TimeOfDaySeconds() const override { return timeOfDay; }
    std::chrono::year_month_day TodaysDate() const override { return today; }
    RandomSource &Random() override { return random != nullptr ? *random : generator; }

    static QString ClearEvent() { return QStringLiteral("<clear>"); }

    int beeps = 0;
    int endings = 0;
    QStringList clipboard;
    QStringList shown;
    // What ShowModal does with the window before discarding it; nothing by default, so no test
    // blocks.
    std::function<void(QDialog &)> showModal;
    // Whether ShowModal keeps the window open as a browser page does, after showModal.
    bool showsAsAPage = false;
    float timeOfDay = 45296.75F;
    std::chrono::year_month_day today{std::chrono::year{2026} / 12 / 13};
    RandomSource *random = nullptr; // a scripted source, when a test needs one
    RandomGenerator generator;
};

} // namespace brelvane::testing
