#pragma once

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FileJob.h"
#include "Application/Logging/LogLoading.h"

/// Reads a log file on a thread of its own into a store of its own, so that the windows and the link go on meanwhile;
/// `storeLogFile` then puts the frames into the log on the GUI thread. Use it on one thread.
/// `cancel` stops the reader at its next block of frames.
class eLogLoad : public eFileJobOf<eLogRead> {
public:
    /// Starts at once, with its own copy of `map`, which may change meanwhile. `lead`: see `eLogDecoding`.
    eLogLoad(const wxString& path, eLogFileKind kind, const eLogMap& map, std::size_t lead = 0);
    /// Cancels, and waits for the reader to stop.
    ~eLogLoad() { cancel(); }

    /// Whether appending the frames read to a store whose `tailOffset` is `lead` takes their blocks over. Once done.
    bool linesUpWith(std::size_t lead);
    /// Once done, lays the frames out again on its thread, to line up with such a store.
    void layOutFor(std::size_t lead);

    /// Waits for the end. A cancelled read gives `eLogCondition::Cancelled`.
    eLogRead& result();
};
