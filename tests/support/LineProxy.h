#pragma once

#include "Core/Link/Packet.h"
#include "Platform/SerialPort.h"

#include <functional>
#include <mutex>
#include <thread>

/// A cable with faults of its own between the link and a simulator: it cuts what the ECU sends into packets, as
/// docs/protocol.md lays them out, and lets a test change, drop, delay or add them. Each side is a pseudo-terminal;
/// what the client sends passes unchanged.
class eLineProxy {
public:
    /// What the client gets in place of one packet from the ECU. It runs on the proxy's thread and may sleep there.
    using eRewrite = std::function<std::vector<ePacket>(const ePacket&)>;

    /// `clientPath` becomes a symbolic link to the client's end; the ECU's port is opened at `ecuPath`. Throws
    /// `std::runtime_error` when either cannot be made.
    eLineProxy(const wxString& ecuPath, const wxString& clientPath);
    ~eLineProxy();

    /// Null passes every packet on.
    void setRewrite(eRewrite rewrite);
    /// Has the client get a live frame every 40 ms, the last that the ECU sent with its stamp counted on, whether the
    /// ECU streams or not.
    void setStreaming(bool isStreaming);

private:
    void carryToClient(const std::stop_token& stop);
    void carryToEcu(const std::stop_token& stop);
    void send(const ePacket& packet);

    wxString m_clientPath;
    std::unique_ptr<eByteChannel> m_ecu;
    std::optional<ePseudoTerminal> m_client;
    std::mutex m_mutex;
    eRewrite m_rewrite;
    bool m_isStreaming = false;
    std::optional<ePacket> m_lastFrame;
    std::jthread m_toClient;
    std::jthread m_toEcu;
};
