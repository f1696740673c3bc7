#include "Application/Logging/LogSave.h"

#include "Application/Logging/LogFile.h"
#include "Common/Texts.h"
#include "Platform/Files.h"

#include <wx/stream.h>

namespace {
/// Deflating takes nearly all of the time; what is left is writing and syncing.
constexpr double kEncodingShare = 0.95;
} // namespace

eLogSave::eLogSave(const wxString& path, eFrameStore snapshot) : eFileJobOf(path), m_frameCount(snapshot.size())
{
    startWith([this, frames = std::move(snapshot)](const wxString& path) mutable {
        eStatus status = safeReplace(path, [&](wxOutputStream& stream) {
            const auto file = encodeLog(frames, [this](double share) { return goOn(share * kEncodingShare); });
            if (!file)
                return eStatus::failure(getText(eText::LogSaveCancelled));
            stream.Write(file->data(), file->size());
            return eStatus();
        });
        // Here, not on the GUI thread, which may hold the only other owner of hours of frames.
        frames = eFrameStore();
        return status;
    });
}
