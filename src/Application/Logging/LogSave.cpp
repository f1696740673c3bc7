#include "Application/Logging/LogSave.h"

#include "Application/Logging/LogFile.h"
#include "Common/Texts.h"
#include "Platform/Files.h"

#include <wx/stream.h>

namespace {
/// Deflating takes nearly all of the time; what is left is writing and syncing.
constexpr double kEncodingShare = 0.95;
} // namespace

eLogSave::eLogSave(const wxString& path, eFrameStore snapshot)
    : m_path(path), m_frames(std::move(snapshot)), m_frameCount(m_frames.size())
{
    // Its own copy: a wxString caches its conversions, so two threads must not read one.
    m_thread = std::thread([this, copy = wxString(path.wc_str())] { run(copy); });
}

eLogSave::~eLogSave()
{
    if (m_thread.joinable())
        m_thread.join();
}

const eStatus& eLogSave::result()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

void eLogSave::run(const wxString& path)
{
    eStatus status = safeReplace(path, [this](wxOutputStream& stream) {
        const auto file = encodeLog(m_frames, [this](double share) {
            m_progress = share * kEncodingShare;
            return !m_isCancelled;
        });
        if (!file)
            return eStatus::failure(getText(eText::LogSaveCancelled));
        stream.Write(file->data(), file->size());
        return eStatus();
    });
    // Here, not on the GUI thread, which may hold the only other owner of hours of frames.
    m_frames = eFrameStore();
    m_result = std::move(status);
    m_progress = 1;
    m_isDone = true;
}
