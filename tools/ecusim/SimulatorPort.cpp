/*
 * Passes bytes between a pseudo-terminal and the simulated ECU. The serving thread reads what the
 * client sends; carry applies a pending fault, deliver hands the bytes on, and the ECU's answer
 * takes the same two steps back. One recursive mutex guards the shared state, since these calls
 * nest, and the thread lets go of it while it waits for input.
 */
#include "ecusim/SimulatorPort.h"

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using enum eLineFault::Direction;

namespace {
constexpr std::chrono::milliseconds kFramePeriod = 1000ms / eLogFrame::kPerSecond;
/// A client that takes nothing for this long has gone.
constexpr std::chrono::milliseconds kWriteTimeout = 2s;

/// The pseudo-terminal's own name goes to the next one made anywhere once this one closes, so a link to it that
/// outlives this process (after a kill, say) would lead a client still following it into a stranger's line. This name
/// ends with the descriptor that holds the line open.
std::string nameThatEndsWithUs(const ePseudoTerminal& terminal)
{
    return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(terminal.clientEnd.get());
}

/// Whatever else lies at the path is not ours to remove.
void removeLink(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (std::filesystem::is_symlink(path, ignored))
        std::filesystem::remove(path, ignored);
}
} // namespace

eSimulatorPort::eSimulatorPort(const wxString& path, const eSimulatorOptions& options) : m_path(path), m_ecu(options)
{
    plugIn();
}

eSimulatorPort::~eSimulatorPort()
{
    // Without the cut, joining the thread could wait forever for a loop that still finds the port
    // plugged in.
    unplug();
}

void eSimulatorPort::runFrames(int count)
{
    for (; count > 0; --count) {
        // Locked for each frame, so that the serving thread can answer the client between two of
        // them.
        const std::scoped_lock lock(m_mutex);
        carry(FromEcu, m_ecu.step());
    }
}

void eSimulatorPort::setRealTime(bool isRealTime)
{
    const std::scoped_lock lock(m_mutex);
    m_nextFrame = isRealTime ? std::optional(steady_clock::now()) : std::nullopt;
    // The thread may be in a read without a time limit; this makes it work out a new timeout.
    if (m_isPluggedIn)
        m_terminal->channel->interrupt();
}

void eSimulatorPort::unplug()
{
    std::unique_lock lock(m_mutex);
    cut();
    // The thread needs the mutex to leave its loop, so joining it under the lock would never end.
    lock.unlock();
    if (m_thread.joinable())
        m_thread.join();
}

void eSimulatorPort::plugIn()
{
    // The old thread removes the link and the terminal as it ends, so it must be gone before new
    // ones are made.
    unplug();
    const std::scoped_lock lock(m_mutex);
    m_terminal = createPseudoTerminal();
    if (!m_terminal)
        throw std::runtime_error("cannot create a pseudo-terminal");
    // Creating the link throws if anything is still at the path, such as an ordinary file.
    removeLink(m_path.utf8_string());
    std::filesystem::create_symlink(nameThatEndsWithUs(*m_terminal), m_path.utf8_string());

    // Half a message or a running stream from the last client must not reach the next.
    m_ecu.line().reset();
    m_ecu.stopLiveData();
    m_isPluggedIn = true;
    m_thread = std::jthread([this, &channel = *m_terminal->channel] { serve(channel); });
}

void eSimulatorPort::setSilent(bool isSilent)
{
    const std::scoped_lock lock(m_mutex);
    m_isSilent = isSilent;
}

void eSimulatorPort::injectFault(const eLineFault& fault)
{
    const std::scoped_lock lock(m_mutex);
    m_fault = fault;
}

bool eSimulatorPort::cancelFault()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_fault, std::nullopt).has_value();
}

void eSimulatorPort::serve(eByteChannel& channel)
{
    std::array<std::uint8_t, 4096> buffer{};
    std::unique_lock lock(m_mutex);
    while (m_isPluggedIn) {
        const std::chrono::milliseconds timeout = timeToNextDuty();
        lock.unlock();
        const std::optional<std::size_t> count = channel.read(buffer, timeout);
        lock.lock();

        if (!count) {
            cut();
        } else if (*count > 0) {
            carry(ToEcu, std::span(buffer).first(*count));
            // Taken after carry, so the time of a delay fault does not count as quiet.
            m_lastInput = steady_clock::now();
        } else {
            doDuties();
        }
    }
    removeLink(m_path.utf8_string());
    m_terminal.reset();
}

std::chrono::milliseconds eSimulatorPort::timeToNextDuty()
{
    std::optional<eTime> due = m_nextFrame;
    if (m_ecu.line().isWaitingForQuiet())
        due = std::min(due.value_or(eTime::max()), m_lastInput + kLineQuietTime);
    if (!due)
        return eByteChannel::kForever;
    // Rounded up, as 3 ms for 3.2 would wake the thread too early. A duty that is overdue gives 0.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - steady_clock::now()), 0ms);
}

void eSimulatorPort::doDuties()
{
    const eTime now = steady_clock::now();
    if (now - m_lastInput >= kLineQuietTime)
        carry(FromEcu, m_ecu.line().lineQuiet());
    // After 0.4 s of stall, the due time still moves by one period per frame, so the missed frames
    // follow quickly. After 10 s, it jumps to one second ago and the rest are dropped.
    if (m_nextFrame && now >= *m_nextFrame) {
        // A short stall is caught up with; after a long one the world simply goes on.
        m_nextFrame = std::max(*m_nextFrame, now - 1s) + kFramePeriod;
        runFrames(1);
    }
}

// With atByte 5, a batch of 3 passes and leaves 2; of the next 4, two pass and the third is
// struck. Bytes count even while the port is silent.
void eSimulatorPort::carry(eLineFault::Direction direction, std::span<const std::uint8_t> bytes)
{
    const bool isWatched = m_fault && m_fault->direction == direction;
    if (!isWatched || m_fault->atByte >= bytes.size()) {
        if (isWatched)
            m_fault->atByte -= bytes.size();
        deliver(direction, bytes);
        return;
    }

    // Cleared before anything is delivered, so the answer that deliver may carry back cannot meet
    // the same fault. The rest holds at least the struck byte.
    const eLineFault fault = *std::exchange(m_fault, std::nullopt);
    deliver(direction, bytes.first(fault.atByte));
    eBytes rest(bytes.begin() + static_cast<std::ptrdiff_t>(fault.atByte), bytes.end());
    switch (fault.kind) {
    case eLineFault::Kind::Drop:
        rest.erase(rest.begin());
        break;
    case eLineFault::Kind::Corrupt:
        rest.front() ^= 0x10;
        break;
    case eLineFault::Kind::Delay:
        // The mutex stays locked during the sleep. After a long enough delay the ECU is told of
        // the quiet before the remaining bytes arrive.
        std::this_thread::sleep_for(fault.delay);
        if (direction == ToEcu && fault.delay >= kLineQuietTime)
            deliver(FromEcu, m_ecu.line().lineQuiet());
        break;
    case eLineFault::Kind::Disconnect:
        // deliver then drops the rest, struck byte included.
        cut();
        break;
    }
    deliver(direction, rest);
}

void eSimulatorPort::deliver(eLineFault::Direction direction, std::span<const std::uint8_t> bytes)
{
    if (!m_isPluggedIn || m_isSilent)
        return;
    // The answer goes through carry, so a fault set for the other direction can strike it.
    if (direction == ToEcu)
        carry(FromEcu, m_ecu.line().receive(bytes));
    else if (!m_terminal->channel->write(bytes, kWriteTimeout))
        m_ecu.stopLiveData();
}

/// The serving thread closes the port, because it may be reading from it.
void eSimulatorPort::cut()
{
    // A second cut does nothing, which matters once the thread has reset the terminal.
    if (std::exchange(m_isPluggedIn, false))
        m_terminal->channel->interrupt();
}
