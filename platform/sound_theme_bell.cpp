#include "sound_theme_bell.h"

#include "brelvane/identity.h"

#include <canberra.h>
#include <cstdio>

namespace brelvane {

SoundThemeBell::~SoundThemeBell()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (player_.joinable()) {
        player_.join();
    }
}

void SoundThemeBell::ring()
{
    {
        const std::lock_guard lock(mutex_);
        ++rings_;
        if (!player_.joinable()) {
            player_ = std::thread(&SoundThemeBell::play, this);
        }
    }
    wake_.notify_one();
}

void SoundThemeBell::play()
{
    ca_context *context = nullptr;
    int status = ca_context_create(&context);
    if (status == CA_SUCCESS) {
        status = ca_context_change_props(context, CA_PROP_APPLICATION_NAME, identity::Name,
                                         CA_PROP_APPLICATION_ID, identity::ApplicationId, nullptr);
    }
    if (status == CA_SUCCESS) {
        status = ca_context_open(context);
    }
    if (status != CA_SUCCESS) {
        std::fprintf(stderr, "brelvane: the bell stays silent: %s\n", ca_strerror(status));
    }

    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return rings_ > 0 || stopping_; });
        if (stopping_) {
            break;
        }
        rings_ = 0;
        lock.unlock();
        if (status == CA_SUCCESS) {
            // "bell-window-system", or the theme's plain "bell" where it has none.
            ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                            CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
        }
        lock.lock();
    }
    lock.unlock();
    if (context != nullptr) {
        ca_context_destroy(context);
    }
}

} // namespace brelvane
