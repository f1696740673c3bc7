#pragma once

#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogFile.h"
#include "Platform/Status.h"

class eLogMap;

inline constexpr const char* kLogFileExtension = ".qyxglog3";
inline constexpr const char* kLoggerFileExtension = ".gq3";

enum class eLogFileKind { Log, DataLogger };

/// Reads a log file into `store`, laid out for `map` whichever firmware wrote it. Tells the user when the file is
/// refused or cut short. False when it was refused, which leaves the store as it was.
bool loadLogFile(const wxString& path, eLogFileKind kind, bool append, const eLogMap& map, eFrameStore& store);

/// A log file as read, before it goes into a store.
struct eLogRead {
    eLogContents log;
    /// Why the file could not be read or laid out; the contents' condition tells the rest.
    eStatus status;
};

/// The first half of `loadLogFile`, which tells no one and touches no store, so that it may run on any thread:
/// reads the file and lays its frames out for `map`. `newestVersion` is the newest firmware whose definitions are
/// installed.
eLogRead readLogFile(const wxString& path, eLogFileKind kind, const eLogMap& map, int newestVersion,
                     const eLogDecoding& decoding = {});
/// The second half, on the GUI thread: puts what was read into `store`, or tells the user why not. A cancelled read
/// leaves the store and tells nothing.
bool storeLogFile(eLogRead read, bool append, const eLogMap& map, eFrameStore& store);

eStatus saveLogFile(const wxString& path, const eFrameStore& store);

/// Lays the stored frames out for `map`, after the definitions have changed to another firmware's.
eStatus adaptFramesToMap(eFrameStore& store, const eLogMap& map);
