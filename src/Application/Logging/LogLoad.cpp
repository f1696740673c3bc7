#include "Application/Logging/LogLoad.h"

#include "Application/Definitions/ProjectDefinition.h"

namespace {
/// Inflating and decoding take nearly all of the time; what is left is reading the file and laying frames out.
constexpr double kReadingShare = 0.05;
constexpr double kDecodingShare = 0.9;
} // namespace

eLogLoad::eLogLoad(const wxString& path, eLogFileKind kind, const eLogMap& map, std::size_t lead)
    : m_path(path), m_map(map)
{
    // Its own copy: a wxString caches its conversions, so two threads must not read one.
    m_thread = std::thread([this, copy = wxString(path.wc_str()), kind, newest = newestShippedVersion(), lead] {
        run(copy, kind, newest, lead);
    });
}

eLogLoad::~eLogLoad()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

eLogRead& eLogLoad::result()
{
    if (m_thread.joinable())
        m_thread.join();
    // Also when the read had just ended: the caller has let it go.
    if (m_isCancelled)
        m_result = {{eLogCondition::Cancelled}};
    return m_result;
}

void eLogLoad::run(const wxString& path, eLogFileKind kind, int newestVersion, std::size_t lead)
{
    const eLogDecoding decoding{.goOn =
                                    [this](double share) {
                                        m_progress = kReadingShare + share * kDecodingShare;
                                        return !m_isCancelled;
                                    },
                                .lead = lead};
    m_result = readLogFile(path, kind, m_map, newestVersion, decoding);
    // Here, not on the GUI thread, which would free hours of frames.
    if (m_isCancelled)
        m_result = {{eLogCondition::Cancelled}};
    m_progress = 1;
    m_isDone = true;
}

bool eLogLoad::linesUpWith(std::size_t lead)
{
    return result().log.frames.linesUpAfter(lead);
}

void eLogLoad::layOutFor(std::size_t lead)
{
    std::ignore = result();
    m_isDone = false;
    m_thread = std::thread([this, lead] {
        eFrameStore& frames = m_result.log.frames;
        eFrameStore laidOut;
        laidOut.leaveRoom(lead);
        laidOut.firmwareVersion = frames.firmwareVersion;
        laidOut.append(std::as_const(frames));
        frames = std::move(laidOut);
        m_isDone = true;
    });
}
