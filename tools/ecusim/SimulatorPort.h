#pragma once

#include "Platform/SerialPort.h"
#include "ecusim/EcuSimulator.h"

#include <mutex>
#include <thread>

/// Something that happens to one byte on the cable.
struct eLineFault {
    enum class Kind { Drop, Corrupt, Delay, Disconnect };
    enum class Direction { ToEcu, FromEcu };

    Kind kind = Kind::Drop;
    Direction direction = Direction::ToEcu;
    /// How many bytes pass in that direction first.
    std::size_t atByte = 0;
    std::chrono::milliseconds delay{};
};

/// A simulated ECU behind a pseudo-terminal, and the cable to it. A thread of its own answers the client.
class eSimulatorPort {
public:
    /// Keeps the serving thread off the ECU while it lives, so do not talk to the ECU over the link meanwhile.
    class eAccess {
    public:
        eAccess(std::recursive_mutex& mutex, eEcuSimulator& ecu) : m_lock(mutex), m_ecu(ecu) {}
        eEcuSimulator* operator->() const { return &m_ecu; }

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        eEcuSimulator& m_ecu;
    };

    /// Starts plugged in, with time standing still. `path` becomes a symbolic link to the port, which keeps its name
    /// from one plugging to the next and leads nowhere once this process has gone. Throws `std::runtime_error` when
    /// that or the ECU cannot be made.
    explicit eSimulatorPort(const wxString& path, const eSimulatorOptions& options = {});
    ~eSimulatorPort();

    /// `port->hold(channels::RPM, 3000)`
    eAccess operator->() { return {m_mutex, m_ecu}; }
    const wxString& path() const { return m_path; }

    /// Lets that many frames' time pass at once, and sends the frames.
    void runFrames(int count);
    void setRealTime(bool isRealTime);

    /// The ECU keeps its power and its working memory.
    void unplug();
    void plugIn();
    /// The port stays, but nothing gets through: the ignition is off, say.
    void setSilent(bool isSilent);

    /// Replaces a fault that has not struck yet.
    void injectFault(const eLineFault& fault);
    /// Removes the fault. True when it had not struck.
    bool cancelFault();

private:
    using eTime = std::chrono::steady_clock::time_point;

    void serve(eByteChannel& channel);
    std::chrono::milliseconds timeToNextDuty();
    void doDuties();
    void carry(eLineFault::Direction direction, std::span<const std::uint8_t> bytes);
    void deliver(eLineFault::Direction direction, std::span<const std::uint8_t> bytes);
    void cut();

    wxString m_path;
    std::recursive_mutex m_mutex;
    eEcuSimulator m_ecu;
    std::optional<ePseudoTerminal> m_terminal;
    bool m_isPluggedIn = false;
    bool m_isSilent = false;
    std::optional<eLineFault> m_fault;
    eTime m_lastInput;
    /// Set while time runs by itself.
    std::optional<eTime> m_nextFrame;
    std::jthread m_thread;
};
