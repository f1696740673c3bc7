/*
 * Writes log frames as CSV text, a time column first and then a column for each chosen channel.
 * `exportLogCsv` settles the frame range and the columns, then fills a buffer through `writeFrame`
 * and writes it out batch by batch inside `safeReplace`, asking `goOn` after each batch. Each
 * `eColumn` carries its last text from row to row, so the columns change as the export runs.
 * `eLogCsvExport` runs the same function as a job that owns its snapshot.
 */
#include "Application/Logging/LogCsv.h"

#include "Platform/Files.h"

#include <wx/stream.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kMaxDecimals = 6;
/// Holds any 64-bit number with its sign, its point and a separator.
constexpr std::size_t kCellRoom = 24;
constexpr std::size_t kFramesPerWrite = 256;

/// Writes `scaled` / 10^decimals, and returns the end of the text.
char* writeDecimal(char* out, std::int64_t scaled, int decimals)
{
    if (scaled < 0)
        *out++ = '-';
    char digits[kCellRoom];
    const int length = static_cast<int>(std::to_chars(digits, std::end(digits), std::abs(scaled)).ptr - digits);
    // With 2 decimals, 1234 has two whole digits and gives 12.34; 5 has none and gives 0.05, the
    // missing place filled with a zero.
    const int whole = std::max(length - decimals, 0);
    out = whole > 0 ? std::copy_n(digits, whole, out) : std::fill_n(out, 1, '0');
    if (decimals == 0)
        return out;
    *out++ = '.';
    out = std::fill_n(out, decimals - (length - whole), '0');
    return std::copy(digits + whole, digits + length, out);
}

/// Enough decimals to tell neighbouring raw values apart.
int decimalsOf(const eLogMapEntry& channel)
{
    // Taken as a difference, so that a unit's offset drops out of the step.
    const double step = channel.toDisplayUnits(channel.toEngineering(1)) - channel.toDisplayUnits(0);
    // A step of 0.1 needs 1 decimal; the small allowance keeps a rounding error in the logarithm
    // from making it 2.
    const int needed = static_cast<int>(std::ceil(-std::log10(step) - 1e-3));
    return std::clamp(std::max(needed, channel.precision), 0, kMaxDecimals);
}

/// Most channels hold still from one frame to the next, so a column keeps the text of its last value.
class eColumn {
public:
    // Formatting 0 makes the text match `m_raw` from the start; otherwise a first value of 0 would
    // leave its cell empty.
    explicit eColumn(const eLogMapEntry& channel) : m_channel(&channel), m_decimals(decimalsOf(channel)) { format(0); }

    std::string heading() const
    {
        wxString text = m_channel->userName;
        if (const wxString unit = m_channel->getUnit(); !unit.empty())
            text += " [" + unit + "]";
        if (text.find_first_of(",\"\n") != wxString::npos) {
            text.Replace("\"", "\"\"");
            text = "\"" + text + "\"";
        }
        return text.utf8_string();
    }

    /// Writes a separator and, if a new sample begins in this row of the frame, its value.
    char* write(char* out, const eLogFrame& frame, int row, int rowCount)
    {
        *out++ = ',';
        int sample = 0;
        if (row > 0) {
            // With 2 samples in 4 rows, the rows map to samples 0, 0, 1 and 1, so the second and
            // fourth cells stay empty. With 4 samples in 2 rows, only samples 0 and 2 are written.
            sample = row * m_channel->elementCount / rowCount;
            if (sample == (row - 1) * m_channel->elementCount / rowCount)
                return out;
        }
        if (const int raw = m_channel->getValue(frame, sample); raw != m_raw)
            format(raw);
        // Copies the whole array whatever the length; what follows overwrites the surplus, but the
        // buffer must have room for it.
        std::memcpy(out, m_text, sizeof m_text);
        return out + m_length;
    }

private:
    void format(int raw)
    {
        const double value = m_channel->toDisplayUnits(m_channel->toEngineering(raw));
        m_raw = raw;
        m_length = writeDecimal(m_text, std::llround(value * m_scale), m_decimals) - m_text;
    }

    const eLogMapEntry* m_channel;
    int m_decimals;
    // Must stay declared after `m_decimals`, from which it is initialised.
    double m_scale = std::pow(10.0, m_decimals);
    int m_raw = 0;
    char m_text[kCellRoom - 1]{};
    std::ptrdiff_t m_length = 0;
};

// The columns point to their channels, so `map` must outlive them. A channel chosen by number is
// taken even if the running model lacks it, and an empty choice leaves only the time column.
std::vector<eColumn> chooseColumns(const eLogMap& map, const eCsvExport& options)
{
    std::vector<eColumn> columns;
    if (options.channels) {
        for (int index : *options.channels) {
            if (index >= 0 && index < map.channelCount())
                columns.emplace_back(map.getEntry(index));
        }
    } else {
        for (const eLogMapEntry& channel : map.channels) {
            if (channel.existsOnRunningModel() && !channel.name.StartsWith("placeholder"))
                columns.emplace_back(channel);
        }
    }
    return columns;
}

char* writeFrame(char* out, std::span<eColumn> columns, const eLogFrame& frame, std::size_t index, int rowCount)
{
    constexpr int kHundredthsPerFrame = 100 / eLogFrame::kPerSecond;
    for (int row = 0; row < rowCount; ++row) {
        // Time counts from the store's first frame, not from the first marker. At 25 frames a
        // second, row 2 of 4 in frame 10 lies at 40 + 2 hundredths, written as 0.42.
        const auto hundredths = static_cast<std::int64_t>(index) * kHundredthsPerFrame;
        out = writeDecimal(out, hundredths + row * kHundredthsPerFrame / rowCount, 2);
        for (eColumn& column : columns)
            out = column.write(out, frame, row, rowCount);
        *out++ = '\n';
    }
    return out;
}

} // namespace

eStatus exportLogCsv(const wxString& path, const eFrameStore& store, const eLogMap& map, const eCsvExport& options,
                     const std::function<bool(double)>& goOn)
{
    const auto limited = [&](int marker) { return std::min<std::size_t>(std::max(marker, 0), store.size()); };
    const bool whole = options.markerA == options.markerB;
    const std::size_t first = whole ? 0 : limited(std::min(options.markerA, options.markerB));
    // The later marker's frame is left out: markers 10 and 20 write frames 10 to 19. Different
    // markers that both lie past the store leave only the heading.
    const std::size_t end = whole ? store.size() : limited(std::max(options.markerA, options.markerB));
    const int rowCount = std::clamp(options.rowsPerFrame, 1, 4);

    std::vector<eColumn> columns = chooseColumns(map, options);
    bool cancelled = false;

    const eStatus status = safeReplace(path, [&](wxOutputStream& file) -> eStatus {
        std::string heading = "Time [s]";
        for (const eColumn& column : columns)
            heading += ',' + column.heading();
        heading += '\n';
        file.Write(heading.data(), heading.size());

        std::vector<char> buffer(kFramesPerWrite * rowCount * (columns.size() + 2) * kCellRoom);
        for (std::size_t index = first; index < end;) {
            char* out = buffer.data();
            for (const std::size_t stop = std::min(index + kFramesPerWrite, end); index < stop; ++index)
                out = writeFrame(out, columns, store[index], index, rowCount);
            file.Write(buffer.data(), out - buffer.data());
            cancelled = goOn && !goOn(static_cast<double>(index - first) / static_cast<double>(end - first));
            // The failure keeps `safeReplace` from putting the new file in place; `cancelled`
            // turns it into a success at the end.
            if (cancelled)
                return eStatus::failure({});
        }
        return {};
    });
    return cancelled ? eStatus{} : status;
}

eLogCsvExport::eLogCsvExport(const wxString& path, eFrameStore snapshot, const eLogMap& map, const eCsvExport& options)
    : eFileJobOf(path)
{
    // `mutable` lets the job empty its own `frames` when done.
    startWith([this, frames = std::move(snapshot), map, options](const wxString& path) mutable {
        eStatus status = exportLogCsv(path, frames, map, options, [this](double share) { return goOn(share); });
        // Here, not on the GUI thread, which may hold the only other owner of hours of frames.
        frames = eFrameStore();
        return status;
    });
}
