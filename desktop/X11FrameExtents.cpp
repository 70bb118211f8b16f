// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/X11FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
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

// The atoms of the names, asked for all at once: one round trip to the server.
template <std::size_t Count>
std::array<xcb_atom_t, Count> Atoms(xcb_connection_t* connection, const std::array<const char*, Count>& names)
{
    std::array<xcb_intern_atom_cookie_t, Count> asked{};
    for (std::size_t index = 0; index < Count; ++index)
        asked[index] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[index])), names[index]);
    std::array<xcb_atom_t, Count> atoms{};
    for (std::size_t index = 0; index < Count; ++index) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, asked[index], nullptr));
        atoms[index] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, std::uint32_t length)
{
    return xcb_get_property(connection, 0, window, property, type, 0, length);
}

Owned<xcb_get_property_reply_t> PropertyReply(xcb_connection_t* connection, xcb_get_property_cookie_t asked)
{
    return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(connection, asked, nullptr));
}

xcb_get_property_cookie_t AskExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    return AskProperty(connection, window, extents, XCB_ATOM_CARDINAL, 4);
}

std::optional<QMargins> ExtentsIn(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply) != 4 * sizeof(std::uint32_t))
        return std::nullopt;
    // The property holds left, right, top, bottom.
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    return ExtentsIn(PropertyReply(connection, AskExtents(connection, window, extents)).get());
}

// Whether the root window's _NET_SUPPORTED lists the feature.
bool Lists(const xcb_get_property_reply_t* supported, xcb_atom_t feature)
{
    if (!supported || supported->type != XCB_ATOM_ATOM || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
    const int count = xcb_get_property_value_length(supported) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// What the window manager decides a window's frame by: its kind, size limits,
// decorations, state, name and class (for per-program rules).
constexpr std::array<const char*, 10> DecorationProperties{
    "WM_NORMAL_HINTS", "WM_HINTS", "WM_CLASS", "WM_NAME", "_NET_WM_NAME", "WM_WINDOW_ROLE",
    "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_MOTIF_WM_HINTS",
};

// Copies the window's decoration properties to the other window: all read in one
// round trip.
void CopyDecorationProperties(xcb_connection_t* connection, xcb_window_t from, xcb_window_t to)
{
    const auto properties = Atoms(connection, DecorationProperties);
    std::array<xcb_get_property_cookie_t, properties.size()> asked{};
    for (std::size_t index = 0; index < properties.size(); ++index)
        asked[index] = AskProperty(connection, from, properties[index], XCB_GET_PROPERTY_TYPE_ANY, 1 << 16);
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const Owned<xcb_get_property_reply_t> reply = PropertyReply(connection, asked[index]);
        if (!reply || reply->type == XCB_ATOM_NONE)
            continue;
        const int bytes = xcb_get_property_value_length(reply.get());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, to, properties[index], reply->type, reply->format,
                            static_cast<std::uint32_t>(bytes / (reply->format / 8)), xcb_get_property_value(reply.get()));
    }
}

// An unmapped stand-in for the window, of its size, with what the window manager
// decides the frame by: asked about it, the manager may move or configure it (openbox
// does), which the window itself is spared.
xcb_window_t MakeStandIn(xcb_connection_t* connection, const xcb_get_geometry_reply_t& geometry, xcb_window_t window)
{
    const xcb_window_t standIn = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, standIn, geometry.root, 0, 0, geometry.width, geometry.height,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    CopyDecorationProperties(connection, window, standIn);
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

// Asks the manager for the frame a stand-in of the window would get, and waits a
// moment for its answer.
std::optional<QMargins> AwaitManagersAnswer(xcb_connection_t* connection, const xcb_get_geometry_reply_t& geometry,
                                            xcb_window_t window, xcb_atom_t extents, xcb_atom_t request)
{
    const xcb_window_t standIn = MakeStandIn(connection, geometry, window);
    AskForExtents(connection, geometry.root, standIn, request);
    std::optional<QMargins> answer;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    while (!(answer = ReadExtents(connection, standIn, extents)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(PollInterval);
    xcb_destroy_window(connection, standIn);
    xcb_flush(connection);
    return answer;
}
} // namespace

std::optional<QMargins> X11FrameExtents(QWindow& window)
{
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The requests go out together, so that the answers take two round trips: the
    // names and the window's root and size, then the window's extents and what the
    // manager offers.
    const xcb_get_geometry_cookie_t askedGeometry = xcb_get_geometry(connection, id);
    const auto [extents, request, supported] =
        Atoms(connection, std::array{"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED"});
    const Owned<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, askedGeometry, nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_get_property_cookie_t askedExtents = AskExtents(connection, id, extents);
    const xcb_get_property_cookie_t askedSupported = AskProperty(connection, geometry->root, supported, XCB_ATOM_ATOM, 4096);
    const Owned<xcb_get_property_reply_t> known = PropertyReply(connection, askedExtents);
    const Owned<xcb_get_property_reply_t> offered = PropertyReply(connection, askedSupported);
    if (const auto margins = ExtentsIn(known.get()))
        return margins;
    if (!Lists(offered.get(), request))
        return std::nullopt;
    return AwaitManagersAnswer(connection, *geometry, id, extents, request);
}
