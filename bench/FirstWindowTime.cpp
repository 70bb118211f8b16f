// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and tells how long it took to map its first
// top-level window (with --title, its first of that title): the milliseconds from just
// before the program is started to the X server's map of that window, on standard
// output. Then ends the program (SIGTERM) and waits for it. Watches the screen's root
// window for the map, so that the time holds no polling; run it where no window
// manager reparents windows. Exit status 0, or 1 where the program maps no such window
// within 30 s or ends first. Used by bench/first-window.
// Usage: velmora_first_window_time [--title TITLE] PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto MostWait = std::chrono::seconds(30);

// Asks for the maps of the root window's children and waits until the server has
// taken that: a program started afterwards cannot map a window unseen.
bool WatchMaps(xcb_connection_t* connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t change = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, change), &std::free);
    return !error;
}

// The window's title as the program set it (WM_NAME, which Qt sets with the title).
std::string Title(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                                                0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Whether the event is the map of a window that a window manager would manage (not a
// pop-up that bypasses it), of the title where one is asked for.
bool IsTopLevelMap(xcb_connection_t* connection, const xcb_generic_event_t& event,
                   const std::optional<std::string>& title)
{
    if ((event.response_type & 0x7F) != XCB_MAP_NOTIFY)
        return false;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    return !map.override_redirect && (!title || Title(connection, map.window) == *title);
}

// Waits for that map until the deadline; false where it does not come or the program ends.
bool AwaitFirstMap(xcb_connection_t* connection, pid_t program, const std::optional<std::string>& title,
                   Clock::time_point deadline)
{
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = IsTopLevelMap(connection, *event, title);
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection) || waitpid(program, nullptr, WNOHANG) == program)
            return false;
        poll(&display, 1, 10);
    }
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    std::optional<std::string> title;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--title") == 0) {
        title = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--title TITLE] PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (const int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot connect to the X display (xcb error %d)\n", argv[0], error);
        return 2;
    }
    if (!WatchMaps(connection)) {
        std::fprintf(stderr, "%s: the X server refuses to tell of its windows' maps\n", argv[0]);
        return 2;
    }
    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const bool mapped = program > 0 && AwaitFirstMap(connection, program, title, start + MostWait);
    const Clock::time_point end = Clock::now();
    if (program > 0) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
    }
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "%s: %s mapped no such window\n", argv[0], argv[first]);
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}
