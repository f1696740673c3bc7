#include "Application/Logging/LogLoad.h"

#include "Application/Definitions/ProjectDefinition.h"

namespace {
/// Inflating and decoding take nearly all of the time; what is left is reading the file and laying frames out.
constexpr double kReadingShare = 0.05;
constexpr double kDecodingShare = 0.9;
} // namespace

eLogLoad::eLogLoad(const wxString& path, eLogFileKind kind, const eLogMap& map, std::size_t lead) : eFileJobOf(path)
{
    startWith([this, kind, map, newest = newestShippedVersion(), lead](const wxString& path) {
        const eLogDecoding decoding{
            .goOn = [this](double share) { return goOn(kReadingShare + share * kDecodingShare); }, .lead = lead};
        eLogRead read = readLogFile(path, kind, map, newest, decoding);
        // Here, not on the GUI thread, which would free hours of frames.
        if (isCancelled())
            read = {{eLogCondition::Cancelled}};
        return read;
    });
}

eLogRead& eLogLoad::result()
{
    std::ignore = eFileJobOf::result();
    // Also when the read had just ended: the caller has let it go.
    if (isCancelled())
        ownResult() = {{eLogCondition::Cancelled}};
    return ownResult();
}

bool eLogLoad::linesUpWith(std::size_t lead)
{
    return result().log.frames.linesUpAfter(lead);
}

void eLogLoad::layOutFor(std::size_t lead)
{
    std::ignore = result();
    start([this, lead](const wxString&) {
        eFrameStore& frames = ownResult().log.frames;
        eFrameStore laidOut;
        laidOut.leaveRoom(lead);
        laidOut.firmwareVersion = frames.firmwareVersion;
        laidOut.append(std::as_const(frames));
        frames = std::move(laidOut);
    });
}
