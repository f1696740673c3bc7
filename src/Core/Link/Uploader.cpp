#include "Core/Link/Uploader.h"

#include "Application/EcuLink.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Connection.h"
#include "Core/Link/ProjectTransfer.h"

#include <wx/log.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {
/// The functions that live in the tables image, and how long they need to take in an upload before they start anew.
struct eInitPause {
    std::uint32_t mask;
    std::chrono::milliseconds pause;
};

constexpr eInitPause kUserFunctionsPause{kInitUserFunctions, 50ms};
constexpr eInitPause kCanStreamPause{kInitCanStreams, 350ms};
} // namespace

bool eUploader::upload(eEcuCommand command, int start, std::span<const std::uint8_t> bytes)
{
    eEcuSession* session = m_connection.session();
    if (session == nullptr)
        return false;
    if (m_connection.ecu.isLoggingOnly() || bytes.empty())
        return true;

    if (!session->writeRange(command, start, bytes)) {
        fail(*session);
        return false;
    }
    if (command == eEcuCommand::WriteTables)
        m_lastTablesUpload = monotonicNow();
    return true;
}

bool eUploader::uploadAll(const eMemoryMap& map)
{
    eEcuSession* session = m_connection.session();
    if (session == nullptr)
        return false;
    if (m_connection.ecu.isLoggingOnly() || writeImages(*session, map))
        return true;
    session->abandon();
    return false;
}

/// Kept with the ECU, as an upload whose receipt was lost has still changed it.
std::uint32_t& eUploader::heldMask()
{
    return m_connection.ecu.heldInitMask;
}

bool eUploader::writeInitMask(std::uint32_t mask)
{
    eEcuSession* session = m_connection.session();
    if (session == nullptr) {
        if (m_hasFailed)
            heldMask() |= mask;
        return false;
    }
    if (m_connection.ecu.isLoggingOnly())
        return true;
    if (isDue(mask))
        return sendInitMask(*session, mask);
    heldMask() |= mask;
    return true;
}

void eUploader::sendDueInitMask()
{
    eEcuSession* session = m_connection.session();
    if (session == nullptr || heldMask() == 0 || !isDue(heldMask()))
        return;
    writeInitMask(std::exchange(heldMask(), 0));
}

void eUploader::flushInitMask()
{
    if (m_connection.session() != nullptr && m_lastTablesUpload && !isDue(heldMask()))
        sleepFor(*m_lastTablesUpload + kCanStreamPause.pause - monotonicNow());
    sendDueInitMask();
}

void eUploader::reportFailure()
{
    if (std::exchange(m_hasFailed, false))
        showError(getText(eText::ChangeNotSent));
}

void eUploader::reset()
{
    m_lastTablesUpload.reset();
    heldMask() = 0;
    m_hasFailed = false;
}

bool eUploader::sendInitMask(eEcuSession& session, std::uint32_t mask)
{
    if (!session.writeCustomCommand(eCustomCommand::initMask(mask))) {
        heldMask() |= mask;
        fail(session);
        return false;
    }
    wxLogGeneric(wxLOG_Status, "Init mask sent: %u (0x%08X)", mask, mask);
    return true;
}

bool eUploader::isDue(std::uint32_t mask) const
{
    return !m_lastTablesUpload ||
           std::ranges::all_of(std::array{kUserFunctionsPause, kCanStreamPause}, [&](const eInitPause& function) {
               return (mask & function.mask) == 0 || monotonicNow() - *m_lastTablesUpload >= function.pause;
           });
}

/// Nobody knows now what the ECU holds, and connecting anew is what finds that out.
void eUploader::fail(eEcuSession& session)
{
    session.abandon();
    m_hasFailed = true;
}
