#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace brelvane {

// The desktop's bell sound from its sound theme, played through libcanberra, which follows the
// desktop's sound settings. It plays on a thread of its own, started at the first ring, so
// ringing never waits for the sound server. Without a sound server the bell says so once on
// stderr and stays silent.
class SoundThemeBell
{
  public:
    SoundThemeBell() = default;
    ~SoundThemeBell();
    SoundThemeBell(const SoundThemeBell &) = delete;
    SoundThemeBell &operator=(const SoundThemeBell &) = delete;

    void ring();

  private:
    void play();

    std::mutex mutex_;
    std::condition_variable wake_;
    int rings_ = 0;
    bool stopping_ = false;
    std::thread player_;
};

} // namespace brelvane
