#pragma once

#include "Application/Parameters/UserNames.h"
#include "Core/Link/Protocol.h"

class eEcuSession;

/// The text up to the first zero byte; empty for a page that was never written.
wxString pageText(const eEepromPage& page);
eEepromPage vinPage(const wxString& vin);
eEepromPage passwordCommentPage(const wxString& comment);

/// The channel names that an ECU of that firmware holds, in today's layout.
eUserNames userNamesIn(const eEeprom& eeprom, int firmwareVersion);
/// Writes the dirty pages; those that could not be written stay dirty.
bool writeUserNames(eEcuSession& session, eUserNames& names, int firmwareVersion);
