/*
 * Plays the desktop's bell through libcanberra on a thread of its own, so that ring() does not
 * wait for the library to load or play. ring() counts a request under the mutex, starts the thread
 * on first use and wakes it. play() opens one context, then serves requests until the destructor
 * sets stopping_. If loading or opening fails, the reason goes to stderr and later rings are taken
 * without a sound.
 */
#include "sound_theme_bell.h"

#include "brelvane/identity.h"

#include <QCoreApplication>
#include <canberra.h>
#include <cstdio>
#include <dlfcn.h>

namespace brelvane {
namespace {

// libcanberra, opened the first time a bell must ring on a window system without one: a start,
// and every run on X11, where the X server rings the bell, loads none of it or of the sound
// libraries it brings along.
class Canberra
{
  public:
    Canberra()
        : library_(dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL))
    {
        if (library_ != nullptr) {
            create = symbol<decltype(&ca_context_create)>("ca_context_create");
            changeProps = symbol<decltype(&ca_context_change_props)>("ca_context_change_props");
            open = symbol<decltype(&ca_context_open)>("ca_context_open");
            play = symbol<decltype(&ca_context_play)>("ca_context_play");
            destroy = symbol<decltype(&ca_context_destroy)>("ca_context_destroy");
            error = symbol<decltype(&ca_strerror)>("ca_strerror");
        }
    }
    ~Canberra()
    {
        if (library_ != nullptr) {
            dlclose(library_);
        }
    }
    Canberra(const Canberra &) = delete;
    Canberra &operator=(const Canberra &) = delete;

    bool loaded() const
    {
        // One missing symbol counts as not loaded, so no null pointer is called later.
        return create != nullptr && changeProps != nullptr && open != nullptr && play != nullptr &&
               destroy != nullptr && error != nullptr;
    }

    // The header gives only the types; the addresses come from dlsym at run time.
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_strerror) error = nullptr;

  private:
    template <typename Function> Function symbol(const char *name) const
    {
        return reinterpret_cast<Function>(dlsym(library_, name));
    }

    void *const library_;
};

// Says once on stderr, in the user's language, why the bell stays silent.
void saySilent(const QString &why)
{
    const QString message =
        QLatin1String(identity::Executable) + QStringLiteral(": ") +
        QCoreApplication::translate("brelvane::SoundThemeBell", "the bell stays silent: %1\n")
            .arg(why);
    std::fputs(message.toLocal8Bit().constData(), stderr);
}

} // namespace

// Sets the flag under the mutex, so the wake cannot fall between the player's test and its sleep,
// then joins before the members it uses are destroyed. Without any ring there is no thread to
// join.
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
        // Counted before the thread starts, so the first ring is still found after the slow
        // loading, even if its notification came too early.
        ++rings_;
        if (!player_.joinable()) {
            player_ = std::thread(&SoundThemeBell::play, this);
        }
    }
    wake_.notify_one();
}

void SoundThemeBell::play()
{
    // Declared first, so the library is closed only after the context has been destroyed.
    const Canberra canberra;
    ca_context *context = nullptr;
    // Stays a failure when the library is not loaded, which keeps the loop below from calling
    // play.
    int status = CA_ERROR_NOTAVAILABLE;
    if (!canberra.loaded()) {
        const char *const why = dlerror();
        saySilent(why != nullptr ? QCoreApplication::translate("brelvane::SoundThemeBell",
                                                               "libcanberra cannot be loaded: %1")
                                       .arg(QString::fromLocal8Bit(why))
                                 : QCoreApplication::translate("brelvane::SoundThemeBell",
                                                               "libcanberra cannot be loaded"));
    } else {
        status = canberra.create(&context);
        if (status == CA_SUCCESS) {
            status = canberra.changeProps(context, CA_PROP_APPLICATION_NAME, identity::Name,
                                          CA_PROP_APPLICATION_ID, identity::ApplicationId, nullptr);
        }
        if (status == CA_SUCCESS) {
            status = canberra.open(context);
        }
        if (status != CA_SUCCESS) {
            saySilent(QString::fromLocal8Bit(canberra.error(status)));
        }
    }

    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return rings_ > 0 || stopping_; });
        // Stopping comes first: rings still pending are dropped.
        if (stopping_) {
            break;
        }
        // Requests merge: three rings during one pass give one further sound.
        rings_ = 0;
        // Released while playing, so ring() is not held up.
        lock.unlock();
        if (status == CA_SUCCESS) {
            // "bell-window-system", or the theme's plain "bell" where it has none.
            canberra.play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                          CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
        }
        lock.lock();
    }
    lock.unlock();
    // Tests the pointer, not the status, since a context can exist although opening it failed.
    if (context != nullptr) {
        canberra.destroy(context);
    }
}

} // namespace brelvane
