/*
 * Converts an ECU's logbook between its 32-byte record and eLogbook, and packs a local date and
 * time into 32 bits. A table of word offsets drives both encode and decode, and the bit fields
 * serve both packing and reading, so each layout is written down once. Record bytes 24 to 31 are
 * zero after encode and ignored by decode.
 */
#include "Core/Link/Logbook.h"

#include "Common/Bytes.h"

#include <wx/datetime.h>

namespace {
struct eBitField {
    int shift;
    int width;

    int read(std::uint32_t bits) const { return static_cast<int>((bits >> shift) & mask()); }
    // The mask keeps an oversized value from spilling into the neighbouring field; it wraps
    // instead.
    std::uint32_t place(int value) const { return (static_cast<std::uint32_t>(value) & mask()) << shift; }
    std::uint32_t mask() const { return (1U << width) - 1; }
};

constexpr int kFirstYear = 2000;
// Six bits cover the years 2000 to 2063. The six fields adjoin and fill all 32 bits.
constexpr eBitField kYear{0, 6};
constexpr eBitField kMonth{6, 4};
constexpr eBitField kDay{10, 5};
constexpr eBitField kHour{15, 5};
constexpr eBitField kMinute{20, 6};
constexpr eBitField kSecond{26, 6};

struct eLogbookWord {
    std::size_t offset;
    int eLogbook::*field;
    // Tells decode to extend the sign: 0xFFF6 is -10 when set and 65526 otherwise. encode needs no
    // such distinction, as both values have the same low 16 bits.
    bool isSigned = false;
};

constexpr eLogbookWord kWords[] = {
    {0, &eLogbook::maxRpm},          {2, &eLogbook::maxIat, true},
    {4, &eLogbook::maxClt, true},    {6, &eLogbook::fullThrottleSeconds, true},
    {8, &eLogbook::maxMap},          {10, &eLogbook::errorBits},
    {12, &eLogbook::maxEgt},         {14, &eLogbook::maxVss},
    {16, &eLogbook::watchdogResets}, {18, &eLogbook::wboCalibration},
};

constexpr std::size_t kTimeOffset = 20;
constexpr std::size_t kRecordSize = 32;
} // namespace

ePackedTime ePackedTime::from(const wxDateTime& time)
{
    // wxDateTime counts months from 0, hence the 1 added below. 05.03.2021, 14:07:09 packs to
    // 0x247714D5: year 21, month 3, day 5, hour 14, minute 7, second 9. As the month is never 0 or
    // 15, a packed time cannot be mistaken for an unrecorded one.
    const wxDateTime::Tm local = time.GetTm();
    return {kYear.place(local.year - kFirstYear) | kMonth.place(local.mon + 1) | kDay.place(local.mday) |
            kHour.place(local.hour) | kMinute.place(local.min) | kSecond.place(local.sec)};
}

int ePackedTime::year() const
{
    return kFirstYear + kYear.read(bits);
}

int ePackedTime::month() const
{
    return kMonth.read(bits);
}

int ePackedTime::day() const
{
    return kDay.read(bits);
}

int ePackedTime::hour() const
{
    return kHour.read(bits);
}

int ePackedTime::minute() const
{
    return kMinute.read(bits);
}

int ePackedTime::second() const
{
    return kSecond.read(bits);
}

wxString ePackedTime::text() const
{
    if (!isRecorded())
        return "Not available";
    return wxString::Format("%02d.%02d.%d, %02d:%02d:%02d", day(), month(), year(), hour(), minute(), second());
}

eBytes eLogbook::encode() const
{
    eBytes record(kRecordSize);
    for (const eLogbookWord& word : kWords)
        writeLittleEndian<std::uint16_t>(record, word.offset, static_cast<std::uint16_t>(this->*word.field));
    writeLittleEndian<std::uint32_t>(record, kTimeOffset, lastMakePermanent.bits);
    return record;
}

std::optional<eLogbook> eLogbook::decode(std::span<const std::uint8_t> record)
{
    if (record.size() != kRecordSize)
        return std::nullopt;

    eLogbook logbook;
    for (const eLogbookWord& word : kWords) {
        const std::uint16_t value = readLittleEndian<std::uint16_t>(record, word.offset);
        // Both alternatives are promoted to int, so a negative value keeps its sign.
        logbook.*word.field = word.isSigned ? static_cast<std::int16_t>(value) : value;
    }
    logbook.lastMakePermanent.bits = readLittleEndian<std::uint32_t>(record, kTimeOffset);
    return logbook;
}
