// Prints the moment the X server maps each top-level window, as it tells its clients: one line
// "<nanoseconds since the epoch> <window id>" per MapNotify on the root window, read as the event
// arrives (the watcher sleeps in the server connection, it never polls). "ready" comes first,
// once the server has taken the selection, so that a window mapped after it cannot be missed.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct Free
{
    void operator()(void* p) const { std::free(p); }
};

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (std::unique_ptr<xcb_generic_error_t, Free> error{xcb_request_check(connection, selected)}) {
        std::fprintf(stderr, "map_watch: cannot watch the root window (error %d)\n",
                     error->error_code);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (std::unique_ptr<xcb_generic_event_t, Free> event{xcb_wait_for_event(connection)}) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const long long at = nowNs();
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        std::printf("%lld %" PRIu32 "\n", at, map->window);
        std::fflush(stdout);
    }
    xcb_disconnect(connection);
    return 0;
}
