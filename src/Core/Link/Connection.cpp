#include "Core/Link/Connection.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Core/Link/ConnectionSequence.h"

#include <utility>

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds kSearchPeriod = 500ms;
constexpr std::chrono::milliseconds kLivePeriod = 50ms;
constexpr std::chrono::milliseconds kAtOnce = 1ms;
/// Between tries at an ECU that fails the same way each time: the line stays free, and a repaired ECU is still found
/// soon.
constexpr std::chrono::milliseconds kCalmPeriod = 5s;
} // namespace

void eConnection::reset(const wxString& portName, std::chrono::milliseconds replyTimeout)
{
    if (eEcuSession* connected = session())
        connected->request(eEcuCommand::StopLiveData, {}, 1);
    m_session.reset();
    m_state = eLinkState::Searching;
    m_isWaiting = false;
    m_choice.reset();
    m_ports = ePortFinder(portName);
    m_replyTimeout = replyTimeout;
    forgetFailures();
    ecu = {};
}

void eConnection::setReplyTimeout(std::chrono::milliseconds replyTimeout)
{
    m_replyTimeout = replyTimeout;
    if (m_session)
        m_session->setReplyTimeout(replyTimeout);
}

std::chrono::milliseconds eConnection::step(eConnectionHost& host)
{
    if (m_state == eLinkState::Searching)
        search(host);
    else if (m_state == eLinkState::Connecting && !(m_isWaiting && host.isBusy()))
        connect(host);
    else if (m_session)
        m_session->watch();

    if (!isSound())
        dropSession();
    return nextStep();
}

eLinkState eConnection::state() const
{
    return isSound() ? m_state : eLinkState::Searching;
}

std::vector<eLogFrame> eConnection::takeFrames()
{
    if (m_state != eLinkState::Connected || !hasEcuDefinitions())
        return {};
    return m_session->takeFrames();
}

/// Under another firmware's definitions, every upload would land on the wrong bytes of a running engine.
bool eConnection::isSound() const
{
    return m_session && !m_session->isLost() && (m_state != eLinkState::Connected || hasEcuDefinitions());
}

bool eConnection::hasEcuDefinitions() const
{
    return g_memoryMap.firmwareVersion == ecu.version.firmwareVersion;
}

void eConnection::search(const eConnectionHost& host)
{
    if (!m_session && std::chrono::steady_clock::now() < m_calmUntil)
        return;
    if (!m_session) {
        std::optional<eFoundPort> port = m_ports.openNext();
        if (!port) {
            forgetFailures();
            return;
        }
        m_session = std::make_unique<eEcuSession>(std::move(port->channel), m_replyTimeout);
        m_usbSerial = port->usbSerial;
    }

    const std::optional<eEcuVersionInfo> version = m_session->takeGreeting();
    if (!version)
        return;
    if (version->deviceId != ecu.version.deviceId)
        ecu = {};
    ecu.version = *version;

    if (definitionDiffers(version->firmwareVersion) && host.isBusy())
        m_session->abandon();
    else
        m_state = eLinkState::Connecting;
}

void eConnection::connect(eConnectionHost& host)
{
    // The window that was waited for has closed: what opens now is the question itself, which the status bar must
    // not call another window to wait for.
    if (std::exchange(m_isWaiting, false))
        host.linkStatusChanged();
    const eConnectionSequence::Outcome outcome =
        eConnectionSequence(host, *m_session, ecu, m_usbSerial, m_choice).run();
    m_isWaiting = outcome == eConnectionSequence::Outcome::Waiting;
    if (!m_isWaiting)
        m_choice.reset();
    switch (outcome) {
    case eConnectionSequence::Outcome::Waiting:
        break;
    case eConnectionSequence::Outcome::Proceed:
        m_state = eLinkState::Connected;
        forgetFailures();
        break;
    case eConnectionSequence::Outcome::Declined:
        m_state = eLinkState::Declined;
        break;
    case eConnectionSequence::Outcome::Interrupted:
        dropSession();
        break;
    }
}

wxString eConnection::failure() const
{
    return m_failedTries >= eEcuSession::kAttempts && state() == eLinkState::Searching ? m_lastFailure : wxString();
}

/// Counts the tries that an ECU answered and then failed for a reason, which another try will most likely meet too.
void eConnection::dropSession()
{
    if (m_session && m_session->hasRestarted())
        ecu.hasRestarted = true;
    if (m_session && m_session->hasHungUp()) {
        // A unit that is plugged in again may have been mended.
        forgetFailures();
    } else if (m_session && m_state != eLinkState::Connected && !m_session->failure().empty()) {
        ++m_failedTries;
        m_lastFailure = m_session->failure();
        if (m_failedTries >= eEcuSession::kAttempts)
            m_calmUntil = std::chrono::steady_clock::now() + kCalmPeriod;
    } else if (m_state == eLinkState::Connected) {
        forgetFailures();
    }
    m_session.reset();
    m_state = eLinkState::Searching;
    m_isWaiting = false;
    m_choice.reset();
}

void eConnection::forgetFailures()
{
    m_failedTries = 0;
    m_lastFailure.clear();
    m_calmUntil = {};
}

std::chrono::milliseconds eConnection::nextStep() const
{
    if (m_state == eLinkState::Connecting)
        return m_isWaiting ? kLivePeriod : kAtOnce;
    if (const auto now = std::chrono::steady_clock::now(); !m_session && now < m_calmUntil)
        return std::chrono::ceil<std::chrono::milliseconds>(m_calmUntil - now);
    return m_session && m_state != eLinkState::Declined ? kLivePeriod : kSearchPeriod;
}
