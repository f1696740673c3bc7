#pragma once

#include "Application/Logging/FileJob.h"
#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

/// Writes a ".qyxglog3" file on a thread of its own, from a snapshot of the frames, so that the windows and the link
/// go on meanwhile. Like every save it replaces the file only once the whole log is written. Use it on one thread.
/// `cancel` leaves the file as it was, unless the new one is already being written out; a cancelled save is a failure
/// too. Letting it go waits for the end, and does not cancel.
class eLogSave : public eFileJobOf<eStatus> {
public:
    /// Starts at once.
    eLogSave(const wxString& path, eFrameStore snapshot);

    std::size_t frameCount() const { return m_frameCount; }

private:
    std::size_t m_frameCount;
};
