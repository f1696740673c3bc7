#pragma once

#include "Platform/SerialPort.h"
#include "Platform/UsbAdapters.h"

#include <map>

struct eFoundPort {
    std::unique_ptr<eByteChannel> channel;
    /// The serial field of the USB chip; empty for a port that was named.
    wxString usbSerial;
};

/// Opens the ports at which an ECU may be, in turn, so that a silent one does not hide the others.
class ePortFinder {
public:
    /// An empty name stands for every USB adapter that describes itself as an ECU.
    explicit ePortFinder(wxString portName = {}) : m_portName(std::move(portName)) {}

    /// Tells the user, once, of a port that is there but cannot be opened.
    std::optional<eFoundPort> openNext();

private:
    struct eTrouble {
        ePortError error = ePortError::None;
        bool isReported = false;
    };

    std::vector<eUsbAdapter> candidates() const;

    wxString m_portName;
    std::size_t m_turn = 0;
    std::map<wxString, eTrouble> m_troubles;
};
