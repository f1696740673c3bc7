#pragma once

#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

class eLogMap;

inline constexpr const char* kLogFileExtension = ".qyxglog3";
inline constexpr const char* kLoggerFileExtension = ".gq3";

enum class eLogFileKind { Log, DataLogger };

/// Reads a log file into `store`, laid out for `map` whichever firmware wrote it. Tells the user when the file is
/// refused or cut short. False when it was refused, which leaves the store as it was.
bool loadLogFile(const wxString& path, eLogFileKind kind, bool append, const eLogMap& map, eFrameStore& store);

eStatus saveLogFile(const wxString& path, const eFrameStore& store);

/// Lays the stored frames out for `map`, after the definitions have changed to another firmware's.
eStatus adaptFramesToMap(eFrameStore& store, const eLogMap& map);
