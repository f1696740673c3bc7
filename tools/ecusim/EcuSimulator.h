#pragma once

#include "Core/Link/CustomCommand.h"
#include "Core/Link/EcuVersionInfo.h"
#include "Core/Link/Logbook.h"
#include "ecusim/CommandReader.h"
#include "ecusim/Plant.h"

#include <stdexcept>

struct eSimulatorOptions {
    /// Times 1000; 0 for the newest that is shipped.
    int firmwareVersion = 0;
    bool isFernlow = false;
    std::uint8_t features = 0;
    bool isLoggingOnly = false;
    /// Locks the ECU, unless empty.
    wxString password;
};

/// An ECU in a car, with no port and no clock: bytes go in, bytes come out, and time passes a frame at a time.
class eEcuSimulator {
public:
    /// Throws `std::runtime_error` when the firmware's definitions cannot be read.
    explicit eEcuSimulator(const eSimulatorOptions& options = {});
    eEcuSimulator(const eEcuSimulator&) = delete;

    eCommandReader& line() { return m_reader; }
    /// Lets one frame's time pass. Returns the frame's packet while a client wants live data.
    eBytes step();
    void stopLiveData() { m_isStreaming = false; }

    /// Working memory falls back to the flash, and the client is forgotten.
    void powerCycle();

    /// The ECU reports the channel with this engineering value until it is released. False for an unknown channel.
    bool hold(std::string_view channel, float value) { return m_signals.hold(channel, value); }
    void release(std::string_view channel) { m_signals.release(channel); }
    float channel(std::string_view name) const { return m_signals.get(name); }

    template <class Plant>
    Plant& plant()
    {
        for (const std::unique_ptr<ePlant>& candidate : m_plants) {
            if (auto* found = dynamic_cast<Plant*>(candidate.get()))
                return *found;
        }
        throw std::logic_error("the simulator has no such plant");
    }

    /// The init masks received so far, oldest first.
    std::vector<std::uint32_t> initMasks() const;

    /// What the next client is told; the password flag follows the working memory.
    eEcuVersionInfo version;
    /// The working memory, with the flash in its flash copy.
    eMemoryMap memory;
    eEeprom eeprom{};
    eLogbook logbook;
    eDriver driver;
    eScope scope;
    /// Every custom command received, oldest first.
    std::vector<eCustomCommand> customCommands;
    /// Every command received, oldest first, the refused ones too.
    std::vector<eEcuCommand> commands;

private:
    /// Nothing stands for a refusal.
    using eReply = std::optional<eBytes>;

    ePacket answer(eEcuCommand command, const eBytes& block);
    bool allows(eEcuCommand command, const eBytes& block) const;
    eReply execute(eEcuCommand command, const eBytes& block);

    eReply greet();
    eReply makePermanent(const eBytes& block);
    eReply restoreDefaults();
    eReply readChecksums() const;
    eReply runCustomCommand(const eBytes& block);
    eReply readEeprom() const;
    eReply writeEepromPage(const eBytes& block);
    eReply unlock(const eBytes& block);
    void updateLogbook();

    eLogMap m_logMap;
    eMemoryMap m_defaults;
    eSignals m_signals;
    std::vector<std::unique_ptr<ePlant>> m_plants = makePlants();
    eCommandReader m_reader;

    bool m_hasClient = false;
    bool m_isLocked = false;
    bool m_isStreaming = false;
    std::uint8_t m_frameStamp = 0;
    int m_fullThrottleFrames = 0;
};
