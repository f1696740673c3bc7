#pragma once

#include "Platform/ByteChannel.h"

#include <wx/string.h>

#include <memory>

enum class ePortError { None, Missing, Forbidden, Busy, Unusable };

struct eOpenedPort {
    std::unique_ptr<eByteChannel> channel;
    ePortError error = ePortError::None;
};

/// Opens a serial port for this process alone: raw, 921600 baud, 8N1, no flow control.
eOpenedPort openSerialPort(const wxString& path);

/// What went wrong and what the user can do about it.
wxString describePortError(const wxString& path, ePortError error);

/// A serial port whose far end is in this process. The port disappears with the object.
struct ePseudoTerminal {
    std::unique_ptr<eByteChannel> channel;
    /// What a client hands to `openSerialPort`.
    wxString path;
    /// Held open, or the line would hang up whenever no client has it.
    eFileDescriptor clientEnd;
};

std::optional<ePseudoTerminal> createPseudoTerminal();
