#pragma once

#include "Application/UserLogic/UserCanStream.h"
#include "Platform/Status.h"

#include <vector>

class wxXmlDocument;

eStatus saveCanStream(const eMemoryMap& map, const wxString& path);

/// Takes the table "userCANStream", and no other, from a stream file; uploading it is the caller's business. A file
/// of the previous generation is converted, which sets `wasConverted`; the items of its channels that this firmware
/// lacks are left empty, and `lostChannels` names those channels. A refused file changes nothing.
eStatus loadCanStream(eMemoryMap& map, const wxXmlDocument& document, bool& wasConverted,
                      std::vector<wxString>* lostChannels = nullptr);

/// Writes one message of a well-formed stream as a ".canx" file.
eStatus exportCanx(const eUserCanStream& stream, int messageIndex, const wxString& path);
