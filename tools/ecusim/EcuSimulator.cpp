/*
 * Builds an ECU from its firmware's definitions and moves it on one frame at a time. The
 * constructor fills the defaults, the working memory and its flash copy; each step then lets the
 * plants write the signals, updates the logbook from them and, while live data is on, packs them
 * into a packet. The signals are the shared state, so the plants must run before the logbook and
 * the packet read them.
 */
#include "ecusim/EcuSimulator.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Common/Bytes.h"

#include <algorithm>

namespace {
constexpr std::string_view kDeviceId = "QYXSIMULATOR";
constexpr float kFullThrottle = 95;

void require(const eStatus& status)
{
    if (!status)
        throw std::runtime_error(status.reason().utf8_string());
}

eEcuVersionInfo versionFor(const eSimulatorOptions& options)
{
    eEcuVersionInfo version;
    version.firmwareVersion = options.firmwareVersion != 0 ? options.firmwareVersion : newestShippedVersion();
    version.bootLoaderVersion = 1000;
    version.features = options.features;
    version.boardRevision = 'G';
    version.isFernlow = options.isFernlow;
    version.isLoggingOnly = options.isLoggingOnly;
    // The copy has no bound of its own, so the id must never grow longer than `deviceId`.
    std::ranges::copy(kDeviceId, version.deviceId.begin());
    return version;
}

eLogMap logMapOf(int firmwareVersion)
{
    eLogMap map;
    require(readLogMap(firmwareVersion, map));
    return map;
}
} // namespace

// Members are initialised in the header's order, which must keep `version` before `m_logMap` and
// that before `m_signals`, as each is built from the one before.
eEcuSimulator::eEcuSimulator(const eSimulatorOptions& options)
    : version(versionFor(options)),
      m_logMap(logMapOf(version.firmwareVersion)),
      m_signals(m_logMap),
      m_reader([this](eEcuCommand command, const eBytes& block) { return answer(command, block); })
{
    require(m_defaults.parseXMLFile(projectDefinitionPath(version.firmwareVersion), version.firmwareVersion));
    memory.copyFrom(m_defaults);
    if (eMemoryMapEntry* password = memory.findVariable(vars::password); password && !options.password.empty()) {
        password->setStringValue(options.password);
        memory.setVariableValue(vars::passwdEnabled, 1);
    }
    // Comes last, so that the flash holds the password too and a power cycle brings it back.
    memory.storeFlashCopy();
}

eBytes eEcuSimulator::step()
{
    for (const std::unique_ptr<ePlant>& plant : m_plants)
        plant->step({memory, m_defaults, m_signals, driver, scope});
    // Wraps from 255 to 0, and counts on while nobody is listening.
    m_signals.set(channels::frameStamp, ++m_frameStamp);
    m_signals.set(channels::fwVersion, static_cast<float>(version.firmwareVersion) / 1000);
    updateLogbook();

    if (!m_isStreaming)
        return {};
    const auto payload = std::span(m_signals.frame().payload).first(static_cast<std::size_t>(m_logMap.frameSize));
    return encodePacket({eEcuCommand::StartLiveData, eEcuResult::LiveFrame, {payload.begin(), payload.end()}});
}

void eEcuSimulator::powerCycle()
{
    memory.restoreImages({memory.flashVariables, memory.flashTables});
    m_signals.clear();
    m_reader.reset();
    scope = {};
    m_hasClient = false;
    m_isStreaming = false;
}

std::vector<std::uint32_t> eEcuSimulator::initMasks() const
{
    std::vector<std::uint32_t> masks;
    for (const eCustomCommand& command : customCommands) {
        if (command.id == eCustomCommand::Id::InitMask)
            masks.push_back(readLittleEndian<std::uint32_t>(command.parameters));
    }
    return masks;
}

void eEcuSimulator::updateLogbook()
{
    constexpr std::pair<std::string_view, int eLogbook::*> kPeaks[] = {
        {channels::RPM, &eLogbook::maxRpm},  {channels::IAT, &eLogbook::maxIat},
        {channels::CLT, &eLogbook::maxClt},  {channels::MAP, &eLogbook::maxMap},
        {channels::Egt1, &eLogbook::maxEgt}, {channels::vssSpeed, &eLogbook::maxVss},
    };
    for (const auto& [name, peak] : kPeaks)
        logbook.*peak = std::max(logbook.*peak, truncateToInt(channel(name)));
    // Bits are only ever added here, so an error stays on record after the channel has cleared.
    logbook.errorBits |= truncateToInt(channel(channels::cel));
    // The count is not reset when the throttle closes: two separate half seconds add up to one
    // full second.
    if (channel(channels::TPS) >= kFullThrottle && ++m_fullThrottleFrames % eLogFrame::kPerSecond == 0)
        ++logbook.fullThrottleSeconds;
}
