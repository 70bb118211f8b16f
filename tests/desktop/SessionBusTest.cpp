// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus is hidden from the libraries exactly where libdbus would autolaunch
// one: no address, or an empty one, and no user bus at $XDG_RUNTIME_DIR/bus (a
// socket, not a link to one, of this user). A bus that the session has stays.
#include "desktop/SessionBus.h"
#include "tests/support/Unprivileged.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const char* const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
const char* const RuntimeVariable = "XDG_RUNTIME_DIR";

// What stands at $XDG_RUNTIME_DIR/bus.
enum class UserBus { NoRuntimeDir, Nothing, Socket, LinkToSocket, File, OthersSocket };

// A listening Unix socket at the path for the life of the object.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
            throw std::runtime_error("cannot make a socket at " + path.toStdString());
        path.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
            throw std::runtime_error("cannot listen at " + path.toStdString());
    }
    ~ListeningSocket() { ::close(fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int fd;
};

// Sets the variable to the value, or unsets it, and gives back the value it had at
// the end.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name(name), previous(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(previous); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) { value ? qputenv(name, *value) : qunsetenv(name); }

    const char* name;
    std::optional<QByteArray> previous;
};

std::string AddressAfterwards()
{
    return qEnvironmentVariableIsSet(AddressVariable) ? qgetenv(AddressVariable).toStdString() : "<unset>";
}

class SessionBusTest : public ::testing::Test {
protected:
    // Runs PreventSessionBusAutolaunch with the address and the user bus given; returns
    // the address the libraries see then.
    std::string addressSeen(std::optional<QByteArray> address, UserBus userBus)
    {
        const QByteArray runtime = QFile::encodeName(folder.path());
        const QByteArray bus = runtime + "/bus";
        std::optional<ListeningSocket> socket;
        if (userBus == UserBus::Socket || userBus == UserBus::OthersSocket)
            socket.emplace(bus);
        if (userBus == UserBus::OthersSocket)
            HandToNobody(bus.toStdString());
        if (userBus == UserBus::LinkToSocket) {
            socket.emplace(runtime + "/real-bus");
            if (!QFile::link(QStringLiteral("real-bus"), QFile::decodeName(bus)))
                throw std::runtime_error("cannot link to the socket");
        }
        if (userBus == UserBus::File && !QFile(QFile::decodeName(bus)).open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot make the file");

        const ScopedVariable runtimeDir(RuntimeVariable,
                                        userBus == UserBus::NoRuntimeDir ? std::nullopt : std::optional(runtime));
        const ScopedVariable sessionAddress(AddressVariable, std::move(address));
        PreventSessionBusAutolaunch();
        return AddressAfterwards();
    }

    QTemporaryDir folder;
};

struct BusCase {
    const char* name;
    std::optional<QByteArray> address;
    UserBus userBus;
    const char* seen;
};

TEST_F(SessionBusTest, HidesTheBusWhereLibdbusWouldAutolaunchOne)
{
    const BusCase cases[] = {
        {"an address", "unix:path=/run/user/1000/bus", UserBus::NoRuntimeDir, "unix:path=/run/user/1000/bus"},
        {"a user bus", std::nullopt, UserBus::Socket, "<unset>"},
        {"a user bus, the address empty", "", UserBus::Socket, ""},
        {"no bus and no runtime folder", std::nullopt, UserBus::NoRuntimeDir, "disabled:"},
        {"no bus, the address empty", "", UserBus::NoRuntimeDir, "disabled:"},
        {"nothing in the runtime folder", std::nullopt, UserBus::Nothing, "disabled:"},
        {"a link to a socket", std::nullopt, UserBus::LinkToSocket, "disabled:"},
        {"a file for a bus", std::nullopt, UserBus::File, "disabled:"},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
        EXPECT_EQ(addressSeen(c.address, c.userBus), c.seen);
    }
}

// libdbus passes over a user bus that another user owns, as after sudo -E.
TEST_F(SessionBusTest, HidesTheBusWhereTheUserBusIsAnotherUsers)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "only root can hand a socket to another user";
    EXPECT_EQ(addressSeen(std::nullopt, UserBus::OthersSocket), "disabled:");
}
} // namespace
