#include "Platform/ByteChannel.h"

#include <array>
#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>

namespace {
bool isTransient(int error)
{
    return error == EAGAIN || error == EINTR;
}
} // namespace

eByteChannel::eByteChannel(eFileDescriptor line)
    : m_line(std::move(line)), m_interruption(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

std::optional<std::size_t> eByteChannel::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout)
{
    // A wait that nothing can interrupt would keep its thread from ever being joined.
    if (!m_interruption.isOpen())
        return std::nullopt;

    std::array<pollfd, 2> sources{{{m_line.get(), POLLIN, 0}, {m_interruption.get(), POLLIN, 0}}};
    if (::poll(sources.data(), sources.size(), static_cast<int>(timeout.count())) < 0 && !isTransient(errno))
        return std::nullopt;

    const auto& [line, interruption] = sources;
    if (interruption.revents != 0) {
        eventfd_t count = 0;
        ::eventfd_read(m_interruption.get(), &count);
    }
    if (line.revents == 0)
        return 0;

    const ssize_t count = ::read(m_line.get(), buffer.data(), buffer.size());
    if (count > 0)
        return count;
    if (count < 0 && isTransient(errno) && (line.revents & (POLLHUP | POLLERR)) == 0)
        return 0;
    return std::nullopt;
}

bool eByteChannel::write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout)
{
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + timeout;
    while (!bytes.empty()) {
        const ssize_t count = ::write(m_line.get(), bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && !isTransient(errno))
            return false;

        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd line{m_line.get(), POLLOUT, 0};
        ::poll(&line, 1, static_cast<int>(left.count()));
        if ((line.revents & (POLLHUP | POLLERR)) != 0)
            return false;
    }
    return true;
}

void eByteChannel::interrupt()
{
    ::eventfd_write(m_interruption.get(), 1);
}
