#pragma once

#include "Application/Parameters/Images.h"
#include "Application/Parameters/ParamList.h"

#include <wx/string.h>

#include <cstdint>
#include <span>
#include <vector>

enum class eEntryType { Value, Bool, Struct, ParamList };

/// The numbers of the kinds up to U12 appear in generated firmware sources.
enum class eStorageKind { Unknown = -1, UByte, SByte, Word, SWord, String8, String16, String32, Percent7, U12, Struct };

/// The unit families that have an imperial form.
enum class eUnitKind { None, Celsius, KiloPascal, Bar, Speed, Torque, Power };

struct eMemoryMapStructure;

/// One variable of the ECU's memory: where it lies in a byte image, and how its bytes become a value.
///
/// A value has three forms: raw (the stored number plus `valueOffset`), engineering (raw / `divider`) and display
/// (engineering in the user's units). Anything outside the image reads 0 and is not written.
class eMemoryMapEntry {
public:
    eMemoryMapEntry() = default;
    eMemoryMapEntry(const eMemoryMapEntry&) = default;
    eMemoryMapEntry(eMemoryMapEntry&&) = default;
    eMemoryMapEntry& operator=(const eMemoryMapEntry&) = default;
    eMemoryMapEntry& operator=(eMemoryMapEntry&&) = default;
    virtual ~eMemoryMapEntry() = default;

    /// Call after `name` is set, which also decides `isHysteresis`.
    /// An unknown type is fatal; false is for the prompts that let the program live.
    bool setType(const wxString& text);
    /// Takes a storage word with an optional ":bits". An unknown one is reported, and the entry then reads 0.
    void setStorage(const wxString& text);
    void setStructure(const eMemoryMapStructure& structure);
    void setUnit(const wxString& text);

    int getValue(int element = 0) const { return getValueFrom(image, element); }
    /// Bytes and bit fields are limited to what they can hold; a whole 16-bit word keeps the low bits.
    void setValue(int value, int element = 0) { setValueIn(image, value, element); }
    float getFloatValue(int element = 0) const { return getFloatValueFrom(image, element); }
    void setFloatValue(float value, int element = 0) { setValue(toRaw(value), element); }

    /// The same in any image of the entry's layout, such as the device's copy or one frame of a log.
    int getValueFrom(std::span<const std::uint8_t> source, int element = 0) const;
    float getFloatValueFrom(std::span<const std::uint8_t> source, int element = 0) const;
    void setValueIn(std::span<std::uint8_t> target, int value, int element = 0) const;

    float toEngineering(int raw) const;
    /// Rounds half away from zero.
    int toRaw(float engineering) const;
    float getMinValue() const;
    float getMaxValue() const;

    float toDisplayUnits(float value) const;
    float fromDisplayUnits(float value) const;
    float celsiusToFahrenheit(float value) const;
    /// What a difference is multiplied by in imperial units, whichever units the user has chosen.
    float imperialFactor() const;
    float getDisplayValue() const { return toDisplayUnits(getFloatValue()); }
    void setDisplayValue(float value) { setFloatValue(fromDisplayUnits(value)); }
    /// For integer variables: these two skip the divider and truncate.
    int getDisplayIntValue() const;
    void setDisplayIntValue(int value);
    float getDisplayMinValue() const { return toDisplayUnits(getMinValue()); }
    float getDisplayMaxValue() const { return toDisplayUnits(getMaxValue()); }
    bool isPressureInPsi() const;
    /// The unit's text in the user's units.
    virtual wxString getUnit() const;

    bool isString() const;
    bool isStruct() const { return storageKind == eStorageKind::Struct; }
    bool isBitField() const { return bitCount > 0; }
    /// Bytes of one element; -1 for an unknown storage.
    int getStorageSize() const;
    /// "char" for every text storage.
    wxString getStorageWord() const;
    wxString getTypeName() const;
    wxString getCTypeName() const;

    /// Where the entry lies in its image. A bit field gives its whole storage unit.
    virtual eByteRange byteRange() const;
    std::span<std::uint8_t> bytes() { return byteRange().of(image); }
    std::span<const std::uint8_t> bytes() const { return byteRange().of(image); }

    /// Latin-1 text up to the first zero byte; control characters and double quotes read as blanks.
    wxString getStringValue() const;
    /// Cuts the text to the storage's size and fills the rest with zeros.
    void setStringValue(const wxString& text);

    wxString getListLabel(int key) const { return paramList.getLabel(key); }
    wxString getListValueLabel() const { return getListLabel(getValue()); }
    /// The value as the user reads it, in the user's units but without them: "Yes", a list's label, a number.
    wxString formatValue() const;

    virtual void setDefaultValue();
    /// Whether a number, before `valueOffset` is taken off, is an available key or lies within the limits.
    bool acceptsValue(std::int64_t value) const;
    /// Sets a value that `acceptsValue` and that the storage holds whole; false, with nothing changed, for another.
    bool takeValue(std::int64_t value);
    /// Replaces a value that is no available key by the first key, and one beyond the limits by the default. True
    /// when it did.
    bool checkValueInRange();

    // What reading a value needs comes first, to share a cache line.
    std::span<std::uint8_t> image;
    int byteOffset = 0;
    eStorageKind storageKind = eStorageKind::Unknown;
    int valueOffset = 0;
    /// A negative divider multiplies by its magnitude.
    float divider = 1;
    std::uint8_t bitShift = 0;
    /// 0 unless the entry is a bit field.
    std::uint8_t bitCount = 0;
    /// Unused bits behind the last field of a storage unit.
    std::uint8_t spareBits = 0;
    /// A temperature difference: no 32 is added for Fahrenheit.
    bool isHysteresis = false;
    eUnitKind unitKind = eUnitKind::None;
    int elementCount = 1;

    wxString name;
    wxString unit;
    /// The storage word without its bit count, or the structure's name.
    wxString storage;
    eEntryType type = eEntryType::Value;
    wxString paramListName;
    eParamList paramList;
    int defaultValue = 0;
    /// Limits of the stored number, before `valueOffset` is added.
    int minValue = 0;
    int maxValue = 0;
    int radix = 10;
    bool cylindersDependent = false;
    /// A bit field that the layout may move next to others of its kind.
    bool movable = false;

private:
    int m_structureSize = 0;
};

/// A structure's members have no offsets of their own: they only give its size and its C declaration.
struct eMemoryMapStructure {
    wxString name;
    std::vector<eMemoryMapEntry> members;
    int size = 0;
};

/// Truncates toward zero, saturating at the limits of int. Not-a-number gives 0.
int truncateToInt(double value);
