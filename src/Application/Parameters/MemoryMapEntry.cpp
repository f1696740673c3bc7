#include "Application/Parameters/MemoryMapEntry.h"

#include "Application/Definitions/Names.h"
#include "Common/Bytes.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct eStorageInfo {
    const char* word;
    int size;
};

/// In the order of eStorageKind.
constexpr std::array<eStorageInfo, 9> kStorages{{
    {"ubyte", 1},
    {"sbyte", 1},
    {"word", 2},
    {"sword", 2},
    {"string8", 8},
    {"string16", 16},
    {"string32", 32},
    {"percent7", 1},
    {"u12", 1},
}};

/// In the order of eEntryType.
constexpr std::array kTypeNames{"value", "bool", "struct", "paramList"};

// Made once: comparing a text with a literal converts the literal every time, for every entry of a definition.

const std::vector<wxString>& typeTexts()
{
    static const std::vector<wxString> texts(kTypeNames.begin(), kTypeNames.end());
    return texts;
}

const std::vector<wxString>& storageTexts()
{
    static const std::vector<wxString> texts = [] {
        std::vector<wxString> words;
        for (const eStorageInfo& info : kStorages)
            words.emplace_back(info.word);
        return words;
    }();
    return texts;
}

constexpr int kUnknownTypeExitCode = -1;
constexpr std::size_t kCTypeColumnWidth = 6;

/// 100/127 as a float, which is a little less: a full byte reads 99.
constexpr double kPercentPerStep = 0.78740156F;

/// Where a number lies in its one or two bytes.
struct eNumberFormat {
    /// 0 for a storage that holds no number.
    int bytes = 0;
    int shift = 0;
    int bits = 0;
    bool isSigned = false;

    unsigned mask() const { return (1U << bits) - 1; }
    int lowest() const { return isSigned ? -(1 << (bits - 1)) : 0; }
    int highest() const { return isSigned ? (1 << (bits - 1)) - 1 : (1 << bits) - 1; }
};

eNumberFormat numberFormat(const eMemoryMapEntry& entry)
{
    const auto format = [&entry](int bytes, bool isSigned) {
        return entry.isBitField() ? eNumberFormat{bytes, entry.bitShift, entry.bitCount, isSigned}
                                  : eNumberFormat{bytes, 0, 8 * bytes, isSigned};
    };
    switch (entry.storageKind) {
    case eStorageKind::UByte:
        return format(1, false);
    case eStorageKind::SByte:
        return format(1, true);
    case eStorageKind::Word:
        return format(2, false);
    case eStorageKind::SWord:
        return format(2, true);
    case eStorageKind::Percent7:
        return format(1, !entry.isBitField());
    default:
        return {};
    }
}

unsigned readUnit(std::span<const std::uint8_t> unit)
{
    return unit.size() == 1 ? unit[0] : readLittleEndian<std::uint16_t>(unit);
}

int stepsToPercent(int steps)
{
    return static_cast<int>(steps * kPercentPerStep);
}

/// Reading truncates, so this rounds away from zero: the value then reads back as written.
std::int64_t percentToSteps(std::int64_t percent)
{
    const double steps = static_cast<double>(percent) / kPercentPerStep;
    return static_cast<std::int64_t>(percent < 0 ? std::floor(steps) : std::ceil(steps));
}

} // namespace

int truncateToInt(double value)
{
    using eLimits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, eLimits::min(), eLimits::max()));
}

bool eMemoryMapEntry::setType(const wxString& text)
{
    isHysteresis = name == fromUtf8(vars::coolantFanHyst);
    if (wxString rest; text.StartsWith("paramList", &rest)) {
        type = eEntryType::ParamList;
        paramListName = rest.StartsWith(":") ? rest.Mid(1) : name;
        return true;
    }
    const std::vector<wxString>& names = typeTexts();
    const auto known = std::ranges::find(names, text);
    if (known == names.end()) {
        userPrompts().showErrorWindow(formatText(eText::UnknownEntryType, text, name), {});
        userPrompts().exitProgram(kUnknownTypeExitCode);
        return false;
    }
    type = static_cast<eEntryType>(known - names.begin());
    return true;
}

void eMemoryMapEntry::setStorage(const wxString& text)
{
    wxString bitsText;
    storage = text.BeforeFirst(':', &bitsText);
    const int bits = parseInt(bitsText).value_or(0);
    const std::vector<wxString>& words = storageTexts();
    const auto found = std::ranges::find(words, storage);
    const auto known = found == words.end() ? kStorages.end() : kStorages.begin() + (found - words.begin());
    const bool fits = known != kStorages.end() && bits >= 0 && bits <= std::min(8 * known->size, UINT8_MAX);
    if (!fits || type == eEntryType::Struct) {
        storageKind = eStorageKind::Unknown;
        bitCount = 0;
        userPrompts().showMessage(
            {.text = formatText(eText::UnknownDataType, text), .caption = getText(eText::LoadingXmlFile)});
        return;
    }
    storageKind = static_cast<eStorageKind>(known - kStorages.begin());
    bitCount = static_cast<std::uint8_t>(bits);
}

void eMemoryMapEntry::setStructure(const eMemoryMapStructure& structure)
{
    storage = structure.name;
    storageKind = eStorageKind::Struct;
    bitCount = 0;
    m_structureSize = structure.size;
}

int eMemoryMapEntry::getValueFrom(std::span<const std::uint8_t> source, int element) const
{
    const eNumberFormat format = numberFormat(*this);
    const auto unitBytes = eByteRange{byteOffset + element * format.bytes, format.bytes}.of(source);
    if (unitBytes.empty() || element < 0)
        return 0;
    int stored = static_cast<int>(readUnit(unitBytes) >> format.shift & format.mask());
    if (stored > format.highest())
        stored -= 1 << format.bits;
    if (storageKind == eStorageKind::Percent7)
        stored = stepsToPercent(stored);
    return static_cast<int>(std::int64_t{stored} + valueOffset);
}

float eMemoryMapEntry::getFloatValueFrom(std::span<const std::uint8_t> source, int element) const
{
    return toEngineering(getValueFrom(source, element));
}

void eMemoryMapEntry::setValueIn(std::span<std::uint8_t> target, int value, int element) const
{
    const eNumberFormat format = numberFormat(*this);
    const auto unitBytes = eByteRange{byteOffset + element * format.bytes, format.bytes}.of(target);
    if (unitBytes.empty() || element < 0)
        return;
    std::int64_t stored = std::int64_t{value} - valueOffset;
    if (storageKind == eStorageKind::Percent7)
        stored = percentToSteps(stored);
    if (format.bytes == 1 || isBitField())
        stored = std::clamp<std::int64_t>(stored, format.lowest(), format.highest());

    const unsigned field = format.mask() << format.shift;
    const unsigned merged = (readUnit(unitBytes) & ~field) | (static_cast<unsigned>(stored) << format.shift & field);
    if (format.bytes == 1)
        unitBytes[0] = static_cast<std::uint8_t>(merged);
    else
        writeLittleEndian<std::uint16_t>(unitBytes, 0, static_cast<std::uint16_t>(merged));
}

float eMemoryMapEntry::toEngineering(int raw) const
{
    return divider < 0 ? static_cast<float>(raw) * -divider : static_cast<float>(raw) / divider;
}

int eMemoryMapEntry::toRaw(float engineering) const
{
    if (divider < 0)
        return truncateToInt(0.5F + engineering / -divider);
    return truncateToInt(std::round(engineering * divider));
}

float eMemoryMapEntry::getMinValue() const
{
    return static_cast<float>(std::int64_t{valueOffset} + minValue) / divider;
}

float eMemoryMapEntry::getMaxValue() const
{
    return static_cast<float>(std::int64_t{valueOffset} + maxValue) / divider;
}

bool eMemoryMapEntry::isString() const
{
    return storageKind >= eStorageKind::String8 && storageKind <= eStorageKind::String32;
}

int eMemoryMapEntry::getStorageSize() const
{
    if (storageKind == eStorageKind::Unknown)
        return -1;
    return isStruct() ? m_structureSize : kStorages[static_cast<std::size_t>(storageKind)].size;
}

wxString eMemoryMapEntry::getStorageWord() const
{
    return isString() ? wxString("char") : storage;
}

wxString eMemoryMapEntry::getTypeName() const
{
    return kTypeNames[static_cast<std::size_t>(type)];
}

wxString eMemoryMapEntry::getCTypeName() const
{
    return padStringRight(type == eEntryType::Bool ? getTypeName() : getStorageWord(), kCTypeColumnWidth);
}

eByteRange eMemoryMapEntry::byteRange() const
{
    return {byteOffset, std::max(getStorageSize(), 0) * elementCount};
}

wxString eMemoryMapEntry::getStringValue() const
{
    std::string text;
    for (const std::uint8_t byte : bytes()) {
        if (byte == 0)
            break;
        text += byte < ' ' || byte == '"' ? ' ' : static_cast<char>(byte);
    }
    return fromLatin1(text);
}

void eMemoryMapEntry::setStringValue(const wxString& text)
{
    const std::span<std::uint8_t> target = bytes();
    std::string padded = toLatin1(text);
    padded.resize(target.size());
    std::ranges::copy(asBytes(padded), target.begin());
}

void eMemoryMapEntry::setDefaultValue()
{
    if (isString() || isStruct())
        std::ranges::fill(bytes(), 0);
    else if (paramList.empty() || paramList.isKeyAvailable(defaultValue))
        setValue(defaultValue);
    else
        setValue(paramList.items.front().key);
}

wxString eMemoryMapEntry::formatValue() const
{
    if (isString())
        return getStringValue();
    if (type == eEntryType::Bool)
        return getValue() != 0 ? "Yes" : "No";
    if (type == eEntryType::ParamList)
        return getListValueLabel();
    if (divider > 1)
        return formatFixed(getDisplayValue(), 3);
    return std::to_string(getDisplayIntValue());
}

bool eMemoryMapEntry::acceptsValue(std::int64_t value) const
{
    if (isString() || isStruct())
        return true;
    if (!paramList.empty())
        return std::in_range<int>(value) && paramList.isKeyAvailable(static_cast<int>(value));
    // The limits are those of the stored number, as in the editors: whatever they accept must survive a load.
    const std::int64_t stored = value - valueOffset;
    return minValue >= maxValue || (stored >= minValue && stored <= maxValue);
}

bool eMemoryMapEntry::takeValue(std::int64_t value)
{
    if (isString() || isStruct() || !std::in_range<int>(value) || !acceptsValue(value))
        return false;
    const int number = static_cast<int>(value);
    // A word keeps only the low bits of a larger number, which may then pass for a sound value, and a byte or a bit
    // field its nearest end. A percentage is stored in steps, and reads back rounded.
    const int before = getValue();
    setValue(number);
    if (storageKind == eStorageKind::Percent7 || getValue() == number)
        return true;
    setValue(before);
    return false;
}

bool eMemoryMapEntry::checkValueInRange()
{
    if (acceptsValue(getValue()))
        return false;
    if (!paramList.empty()) {
        setValue(paramList.items.front().key);
        return true;
    }
    wxLogGeneric(wxLOG_Status, "Variable %s is out of the range. Set default value!", name);
    setValue(defaultValue);
    return true;
}
