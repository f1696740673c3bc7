#pragma once

#include "Application/UserLogic/UserCanStream.h"
#include "Platform/Status.h"

class wxXmlDocument;

eStatus saveCanStream(const eMemoryMap& map, const wxString& path);

/// Takes the table "userCANStream", and no other, from a stream file; uploading it is the caller's business. A file
/// of the previous generation is converted, which sets `wasConverted`. A refused one changes nothing.
eStatus loadCanStream(eMemoryMap& map, const wxXmlDocument& document, bool& wasConverted);

/// Writes one message of a well-formed stream as a ".canx" file.
eStatus exportCanx(const eUserCanStream& stream, int messageIndex, const wxString& path);
