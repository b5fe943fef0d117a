// Starts a program on the X display and prints, when its first top-level window is mapped, the
// milliseconds since the start and the program's peak resident memory in kilobytes; then ends
// the program. Watches from outside, as a user's eyes do, so it measures any program alike.
// Usage: first_map PROGRAM [ARGUMENT...]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

double millisecondsSince(const timespec &start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_map PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // The server may still be busy with the program ended just before: try again a little later.
    for (int attempt = 1; xcb_connection_has_error(connection) != 0; ++attempt) {
        xcb_disconnect(connection);
        if (attempt == 50) {
            std::fprintf(stderr, "first_map: cannot open the display\n");
            return 1;
        }
        const timespec pause{0, 100'000'000};
        nanosleep(&pause, nullptr);
        connection = xcb_connect(nullptr, nullptr);
    }
    // Without a window manager a program's windows are the root's children: their mapping is a
    // change in the root's substructure.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    timespec started{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "first_map: cannot start %s\n", argv[1]);
        return 1;
    }
    // Waits for the map, at most thirty seconds, noticing a program that ends without one.
    double mapped = -1;
    bool ended = false;
    int status = 0;
    rusage usage{};
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped < 0 && millisecondsSince(started) < 30e3) {
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event{
            xcb_poll_for_event(connection), &free}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->event == root) {
                mapped = millisecondsSince(started);
                break;
            }
        }
        if (mapped >= 0 || ended || xcb_connection_has_error(connection) != 0) {
            break;
        }
        // Once the program has ended, what it mapped is already on the way: look once more.
        ended = wait4(child, &status, WNOHANG, &usage) == child;
        if (!ended) {
            poll(&display, 1, 100);
        }
    }
    if (!ended) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    xcb_disconnect(connection);
    if (mapped < 0) {
        std::fprintf(stderr, "first_map: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", mapped, usage.ru_maxrss);
    return 0;
}
