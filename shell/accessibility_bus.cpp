// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/accessibility_bus.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds AnswerWithin{1000};

// A D-Bus address's value, its %XX escapes undone.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            text += static_cast<char>(std::strtol(std::string(value.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The socket the first address of a list names, for the unix transport's
// path and abstract forms; nullopt for anything else, which is left to Qt.
std::optional<sockaddr_un> socketOf(std::string_view addresses)
{
    const std::string_view address = addresses.substr(0, addresses.find(';'));
    if (!address.starts_with("unix:"))
        return std::nullopt;
    std::string_view keys = address.substr(5);
    while (!keys.empty()) {
        const std::string_view key = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), key.size() + 1));
        const bool abstract = key.starts_with("abstract=");
        if (!abstract && !key.starts_with("path="))
            continue;
        const std::string path = unescaped(key.substr(key.find('=') + 1));
        sockaddr_un socket{};
        socket.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        if (path.empty() || path.size() + offset >= sizeof socket.sun_path)
            return std::nullopt;
        std::memcpy(socket.sun_path + offset, path.data(), path.size());
        return socket;
    }
    return std::nullopt;
}

// The first line a client says to a bus: who it is, as the bus's own
// clients say it.
std::string hello()
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line(1, '\0');
    line += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::geteuid())) {
        line += Hex[static_cast<unsigned char>(digit) >> 4];
        line += Hex[digit & 15];
    }
    return line + "\r\n";
}

// Whether the bus there says anything, or closes, within a second of that
// first line. One that refuses the connection is no wait for Qt either, and
// counts as answering.
bool answers(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + AnswerWithin;
    const auto left = [&] {
        const auto ms
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, ms.count()));
    };
    const bool abstract = address.sun_path[0] == '\0';
    const std::size_t length = offsetof(sockaddr_un, sun_path)
        + (abstract ? 1 + std::strlen(address.sun_path + 1) : std::strlen(address.sun_path));
    bool answered = true;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), static_cast<socklen_t>(length)) == 0
        || errno == EAGAIN || errno == EINPROGRESS) {
        pollfd connected{fd, POLLOUT, 0};
        const std::string line = hello();
        if (::poll(&connected, 1, left()) != 1)
            answered = false;
        else if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
            pollfd said{fd, POLLIN, 0};
            answered = ::poll(&said, 1, left()) == 1;
        }
    }
    ::close(fd);
    return answered;
}

} // namespace

void withoutHungAccessibilityBus(std::ostream& err)
{
    const char* named = std::getenv("AT_SPI_BUS_ADDRESS");
    if (!named || !*named)
        return;
    const std::optional<sockaddr_un> socket = socketOf(named);
    if (!socket || answers(*socket))
        return;
    err << "skitterfall: the accessibility bus AT_SPI_BUS_ADDRESS names does not answer; going on without it\n";
    ::unsetenv("AT_SPI_BUS_ADDRESS");
}
