// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/X11FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {
// Openbox answers within 3 ms; a manager that takes longer leaves the window to be
// checked once it is on the screen.
constexpr auto AnswerTime = std::chrono::milliseconds(100);
constexpr auto PollInterval = std::chrono::milliseconds(1);

// The connection to the X server where the program runs on X11. Other platforms may
// offer the X11 interface too (offscreen does), without a connection behind it.
xcb_connection_t* XcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const Owned<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4 * sizeof(std::uint32_t))
        return std::nullopt;
    // The property holds left, right, top, bottom.
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

bool ManagerOffers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// What the window manager decides a window's frame by: its kind, size limits,
// decorations, state, name and class (for per-program rules).
constexpr const char* DecorationProperties[] = {
    "WM_NORMAL_HINTS", "WM_HINTS", "WM_CLASS", "WM_NAME", "_NET_WM_NAME", "WM_WINDOW_ROLE",
    "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_MOTIF_WM_HINTS",
};

void CopyProperty(xcb_connection_t* connection, xcb_window_t from, xcb_window_t to, xcb_atom_t property)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, from, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return;
    const int bytes = xcb_get_property_value_length(reply.get());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, to, property, reply->type, reply->format,
                        static_cast<std::uint32_t>(bytes / (reply->format / 8)), xcb_get_property_value(reply.get()));
}

// An unmapped stand-in for the window, with what the window manager decides the frame
// by: asked about it, the manager may move or configure it (openbox does), which the
// window itself is spared.
xcb_window_t MakeStandIn(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const xcb_window_t standIn = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, standIn, root, 0, 0, geometry ? geometry->width : 1,
                      geometry ? geometry->height : 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    for (const char* name : DecorationProperties)
        CopyProperty(connection, window, standIn, Atom(connection, name));
    return standIn;
}

void AskForExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}
} // namespace

std::optional<QMargins> X11FrameExtents(QWindow& window)
{
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (const auto known = ReadExtents(connection, id, extents))
        return known;
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !ManagerOffers(connection, root, request))
        return std::nullopt;
    const xcb_window_t standIn = MakeStandIn(connection, root, id);
    AskForExtents(connection, root, standIn, request);
    std::optional<QMargins> answer;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    while (!(answer = ReadExtents(connection, standIn, extents)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(PollInterval);
    xcb_destroy_window(connection, standIn);
    xcb_flush(connection);
    return answer;
}
