/*
 * Turns log files into frames laid out for one log map, and writes a store back to a file. Loading
 * runs in two halves: `readLogFile` decodes and converts into an `eLogRead` of its own, and
 * `storeLogFile` moves those frames into the target store or shows a message. `adaptFramesToMap`
 * serves both halves and does the conversion between firmwares, pairing channels by name and
 * rewriting frame by frame.
 */
#include "Application/Logging/LogLoading.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogFile.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"

namespace {

// 2 GiB, or 2,147,483,648 bytes. The shift is done on `std::size_t` because the result does not
// fit a 32-bit `int`.
constexpr std::size_t kMaxFileSize = std::size_t{2} << 30;

// Points into the two maps, which must outlive the pairs.
struct eChannelPair {
    const eLogMapEntry* from;
    const eLogMapEntry* to;
};

// A channel that `from` lacks gets no pair, so its bytes stay zero in the converted frames.
std::vector<eChannelPair> pairChannels(const eLogMap& from, const eLogMap& to)
{
    std::vector<eChannelPair> pairs;
    for (const eLogMapEntry& channel : to.channels) {
        if (const eLogMapEntry* source = from.findEntry(channel.name))
            pairs.push_back({source, &channel});
    }
    return pairs;
}

eLogFrame convertFrame(const eLogFrame& frame, std::span<const eChannelPair> pairs)
{
    eLogFrame converted{.timeOfDay = frame.timeOfDay};
    converted.payload.back() = frame.payload.back(); // the log graph's marker, which is no channel
    for (const auto& [from, to] : pairs) {
        // The samples are spread by integer division: from 4 elements to 8 it reads
        // 0,0,1,1,2,2,3,3, and from 8 to 4 it reads 0,2,4,6.
        for (int sample = 0; sample < to->elementCount; ++sample) {
            const int raw = from->getValue(frame, sample * from->elementCount / to->elementCount);
            // With equal dividers the raw value goes over untouched, which spares it any rounding
            // on the way through engineering units.
            const int value = from->divider == to->divider ? raw : to->toRaw(from->toEngineering(raw));
            to->setValueIn(converted.payload, value, sample);
        }
    }
    return converted;
}

// Returns false so that a caller can report and leave in one statement.
bool refuse(const wxString& text)
{
    userPrompts().showMessage({.text = text, .caption = getText(eText::LoadLog), .icon = eMessageIcon::Error});
    return false;
}

eText refusalOf(eLogCondition condition)
{
    if (condition == eLogCondition::TooNew)
        return eText::LogFileTooNew;
    return condition == eLogCondition::TooOld ? eText::LogFileNeedsOlderClient : eText::LogFileUnsupported;
}

} // namespace

eStatus adaptFramesToMap(eFrameStore& store, const eLogMap& map)
{
    if (!store.empty() && store.firmwareVersion != 0 && store.firmwareVersion != map.firmwareVersion) {
        eLogMap written;
        // Fails before the first frame is touched, so the store is still whole in its old layout.
        if (!readLogMap(store.firmwareVersion, written)) {
            return eStatus::failure(formatText(eText::LogFirmwareUnknown, firmwareVersionText(store.firmwareVersion)));
        }
        const auto pairs = pairChannels(written, map);
        for (std::size_t index = 0; index < store.size(); ++index)
            store.modify(index) = convertFrame(store[index], pairs);
    }
    // Set last: from here on the versions agree, and a second call with the same map converts
    // nothing.
    store.firmwareVersion = map.firmwareVersion;
    return {};
}

bool loadLogFile(const wxString& path, eLogFileKind kind, bool append, const eLogMap& map, eFrameStore& store)
{
    return storeLogFile(readLogFile(path, kind, map, newestShippedVersion()), append, map, store);
}

eLogRead readLogFile(const wxString& path, eLogFileKind kind, const eLogMap& map, int newestVersion,
                     const eLogDecoding& decoding)
{
    std::vector<std::uint8_t> file;
    // The condition keeps its default, `Invalid`; the failed status carries the reason.
    if (eStatus read = readFile(path, file, kMaxFileSize); !read)
        return {.status = std::move(read)};

    const auto frameSizeOf = [&map](int firmwareVersion) {
        eLogMap written;
        if (firmwareVersion == map.firmwareVersion)
            return map.frameSize;
        return readLogMap(firmwareVersion, written) ? written.frameSize : 0;
    };
    eLogRead read{kind == eLogFileKind::Log ? decodeLog(file, decoding)
                                            : decodeLoggerFile(file, frameSizeOf, decoding)};
    file = {};
    if (read.log.condition != eLogCondition::Whole && read.log.condition != eLogCondition::Cut)
        return read;
    // Comes before the conversion, which could otherwise fail first and report an unknown firmware
    // instead of a file that is too new.
    if (read.log.frames.firmwareVersion > newestVersion)
        return {{eLogCondition::TooNew}};
    read.status = adaptFramesToMap(read.log.frames, map);
    return read;
}

bool storeLogFile(eLogRead read, bool append, const eLogMap& map, eFrameStore& store)
{
    eLogContents& log = read.log;
    // Comes first because it must stay silent; `refusalOf` would call it an unsupported file.
    if (log.condition == eLogCondition::Cancelled)
        return false;
    // Looked at before the condition, which is also `Invalid` when the file could not be read and
    // would give a vaguer message.
    if (!read.status)
        return refuse(read.status.reason());
    if (log.condition != eLogCondition::Whole && log.condition != eLogCondition::Cut)
        return refuse(getText(refusalOf(log.condition)));
    // The definitions may have changed while the file was read.
    if (const eStatus adapted = adaptFramesToMap(log.frames, map); !adapted)
        return refuse(adapted.reason());

    // Counted now, since the frames are moved away before the message needs the number.
    const std::size_t frameCount = log.frames.size();
    if (append) {
        // The stored frames must have the same layout as the new ones before the two are joined.
        if (const eStatus adapted = adaptFramesToMap(store, map); !adapted)
            return refuse(adapted.reason());
        store.append(std::move(log.frames));
    } else {
        store.replaceWith(std::move(log.frames));
    }

    if (log.condition == eLogCondition::Cut) {
        userPrompts().showMessage({.text = formatText(eText::LogFileEndsEarly, frameCount),
                                   .caption = getText(eText::LoadLog),
                                   .icon = eMessageIcon::Warning});
    }
    return true;
}

eStatus saveLogFile(const wxString& path, const eFrameStore& store)
{
    return safeReplace(path, encodeLog(store));
}
