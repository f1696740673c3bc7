// Label: model
#include "Application/Settings/AppConfig.h"
#include "Common/AppIdentity.h"
#include "support/RecordingPrompts.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

using testing::ElementsAre;

namespace {

// Writes and reads single settings through entries that view a small byte image, and checks both
// the value read back and the bytes left behind. An entry is built from a storage name and an
// optional bit shift, then given an offset, divider, unit or list as the test needs. The entries
// do not own their bytes, so tests can set up and inspect the image directly. Units and device
// model are global switches, and messages to the user end up in the recorder.
class MemoryMapEntry : public testing::Test {
protected:
    // The unit system and the device model are globals, so a test that switches them would
    // otherwise change the conversions and list keys of later tests.
    ~MemoryMapEntry() override
    {
        g_appConfig.setOption(eOption::UsedUnits, 0);
        g_fernlowModel = false;
    }

    // The returned entry is a copy, but its image is a view of the fixture's array, so writes
    // through it show up there. It must not outlive the fixture.
    eMemoryMapEntry entryOf(const char* storage, int bitShift = 0)
    {
        eMemoryMapEntry entry;
        entry.setStorage(storage);
        entry.bitShift = static_cast<std::uint8_t>(bitShift);
        entry.image = image;
        return entry;
    }

    // Eight bytes, so that the image can be compared as one 64-bit number and holds a whole
    // string8.
    std::array<std::uint8_t, 8> image{};
    eRecordingPrompts prompts;
};

TEST_F(MemoryMapEntry, ValuesAreLimitedAndStoredAsTheFirmwareExpects)
{
    // The two words are the first two image bytes with the low byte first, before and after the
    // write.
    struct eCase {
        const char* storage;
        int shift, offset, wordBefore, written, wordAfter, readBack;
    };
    // Bit fields saturate: 9 in ubyte:3 becomes 7, and 7 << 2 = 0x1C turns 0xFFE3 into 0xFFFF. A
    // full word wraps instead: 70000 - 65536 = 4464 = 0x1170. With offset -40, -50 is held at -40
    // and stored as 0. percent7 scales by 128/100, so 50 is stored as 64, while 100 would need
    // 128, is held at 127 and reads back as 99. u12 and string8 ignore a number written this way
    // and read as 0.
    const eCase cases[] = {
        {"ubyte:3", 2, 0, 0xFFE3, 9, 0xFFFF, 7},  {"ubyte:3", 2, 0, 0xFFFF, -1, 0xFFE3, 0},
        {"sbyte:4", 0, 0, 0, -20, 0x0008, -8},    {"sbyte:4", 0, 0, 0, 20, 0x0007, 7},
        {"sbyte:3", 4, 0, 0, 5, 0x0030, 3},       {"word:3", 0, 0, 0xFFF0, 9, 0xFFF7, 7},
        {"sword:9", 7, 0, 0x7F, -1, 0xFFFF, -1},  {"word", 0, 0, 0, 70000, 0x1170, 4464},
        {"sword", 0, 0, 0, -1, 0xFFFF, -1},       {"ubyte", 0, -40, 0x0505, -50, 0x0500, -40},
        {"ubyte", 0, -40, 0, INT_MAX, 0xFF, 215}, {"sbyte", 0, 0, 0, -200, 0x0080, -128},
        {"percent7", 0, 0, 0, 50, 64, 50},        {"percent7", 0, 0, 0, 100, 127, 99},
        {"u12", 0, 0, 0x1234, 7, 0x1234, 0},      {"string8", 0, 0, 0x1234, 7, 0x1234, 0},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(std::string(c.storage) + " <- " + std::to_string(c.written));
        // Assigning two bytes also clears the other six, so nothing carries over from the previous
        // case.
        image = {static_cast<std::uint8_t>(c.wordBefore), static_cast<std::uint8_t>(c.wordBefore >> 8)};
        eMemoryMapEntry entry = entryOf(c.storage, c.shift);
        entry.valueOffset = c.offset;
        entry.setValue(c.written);
        EXPECT_EQ(image[0] | image[1] << 8, c.wordAfter);
        EXPECT_EQ(entry.getValue(), c.readBack);
    }
}

TEST_F(MemoryMapEntry, AValueInRangeReadsBackAndNoNeighbouringBitChanges)
{
    struct eCase {
        const char* storage;
        int shift, bits, low, high;
    };
    // Low and high are the ends of what the bits can hold, for example -16 to 15 for the 5 signed
    // bits of sbyte:5. Values stay inside them because limiting would make the value read back
    // differ. percent7 is signed at full width but starts at 0 as a 7-bit field.
    const eCase cases[] = {{"ubyte", 0, 8, 0, 255},         {"sbyte", 0, 8, -128, 127},   {"word", 0, 16, 0, 65535},
                           {"sword", 0, 16, -32768, 32767}, {"percent7", 0, 8, -100, 99}, {"ubyte:1", 7, 1, 0, 1},
                           {"sbyte:5", 2, 5, -16, 15},      {"word:11", 3, 11, 0, 2047},  {"word:16", 0, 16, 0, 65535},
                           {"sword:10", 6, 10, -512, 511},  {"percent7:7", 1, 7, 0, 99}};
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    for (const eCase& c : cases) {
        eMemoryMapEntry entry = entryOf(c.storage, c.shift);
        // Leaves bytes on both sides of the field, so a write that strays either way is noticed.
        entry.byteOffset = 3;
        // Byte 3 starts at bit 24 of the little-endian number. For sbyte:5 with shift 2 the mask
        // is 0x1F << 26 = 0x7C000000.
        const std::uint64_t ownBits = ((1ULL << c.bits) - 1) << (8 * entry.byteOffset + c.shift);
        for (int round = 0; round < 1000; ++round) {
            // Passing a reference advances this generator itself. A copy would leave it behind,
            // and the value drawn next would reuse a number that had just filled the image.
            std::ranges::generate(image, std::ref(random));
            const auto before = std::bit_cast<std::uint64_t>(image);
            const int value = std::uniform_int_distribution(c.low, c.high)(random);
            entry.setValue(value);
            ASSERT_EQ(entry.getValue(), value) << c.storage;
            // XOR leaves the bits that changed, and the inverted mask keeps those outside the
            // field, so the result must be 0.
            ASSERT_EQ((std::bit_cast<std::uint64_t>(image) ^ before) & ~ownBits, 0U) << c.storage;
        }
    }
}

TEST_F(MemoryMapEntry, NothingOutsideTheImageIsReadOrWritten)
{
    image.fill(1);
    eMemoryMapEntry entry = entryOf("word");
    // The view covers bytes 2 to 6, with real bytes before and after it. Words 0 and 1 fit, word 2
    // has only its first byte inside, word 3 starts past the end and word -1 lies in front. The
    // surrounding bytes are 1, so a stray read would not return 0.
    entry.image = std::span(image).subspan(2, 5);
    for (const int element : {-1, 2, 3}) {
        entry.setValue(0, element);
        EXPECT_EQ(entry.getValue(element), 0);
    }
    EXPECT_THAT(image, testing::Each(1));
    EXPECT_EQ(entry.getValue(1), 0x0101);
    EXPECT_EQ(entry.getValueFrom({}), 0);
}

TEST_F(MemoryMapEntry, EngineeringValuesRoundHalfAwayFromZero)
{
    eMemoryMapEntry entry = entryOf("sword");
    entry.divider = 10;
    entry.setValue(123);
    EXPECT_FLOAT_EQ(entry.getFloatValue(), 12.3F);
    // 1.25 * 10 = 12.5 goes to 13 and -12.5 to -13. A number too large for int is held at INT_MAX,
    // and NaN becomes 0 rather than an undefined conversion.
    EXPECT_EQ(entry.toRaw(1.25F), 13);
    EXPECT_EQ(entry.toRaw(-1.25F), -13);
    EXPECT_EQ(entry.toRaw(1e30F), INT_MAX);
    EXPECT_EQ(entry.toRaw(NAN), 0);

    // A negative divider multiplies: 125 / 10 = 12.5 is stored as 13 and reads back as 13 * 10 =
    // 130.
    entry.divider = -10;
    entry.setFloatValue(125);
    EXPECT_EQ(entry.getValue(), 13);
    EXPECT_FLOAT_EQ(entry.getFloatValue(), 130);
}

TEST_F(MemoryMapEntry, ImperialUnitsConvertBothWays)
{
    struct eCase {
        const wchar_t* unit;
        bool isHysteresis;
        float metric, imperial;
        const wchar_t* imperialUnit;
    };
    // A temperature converts with the 32 degree shift, 100 °C to 212 °F, but a hysteresis is a
    // difference and only scales, 5 * 1.8 = 9. A unit without an imperial counterpart, such as ms,
    // passes through.
    const eCase cases[] = {
        {L"°C", false, 100, 212, L"°F"},          {L"°C", true, 5, 9, L"°F"},
        {L"bar", false, 1, 14.503774F, L"psi a"}, {L"kPa g", false, 100, 14.503774F, L"psi g"},
        {L"km/h", false, 100, 62.13712F, L"mph"}, {L"Nm", false, 100, 73.7561F, L"lbf·ft"},
        {L"kW", false, 1, 737.561F, L"ft·lbf/s"}, {L"ms", false, 3, 3, L"ms"},
    };
    for (const eCase& c : cases) {
        eMemoryMapEntry entry = entryOf("word");
        entry.setUnit(c.unit);
        entry.isHysteresis = c.isHysteresis;
        SCOPED_TRACE(entry.unit.utf8_string());
        g_appConfig.setOption(eOption::UsedUnits, 0);
        EXPECT_EQ(entry.toDisplayUnits(c.metric), c.metric);
        EXPECT_EQ(entry.getUnit(), c.unit);

        g_appConfig.setOption(eOption::UsedUnits, 1);
        // Entering the imperial number must store the metric one, so switching the unit system
        // never alters what the image means.
        entry.setDisplayValue(c.imperial);
        EXPECT_EQ(entry.getValue(), c.metric);
        EXPECT_FLOAT_EQ(entry.getDisplayValue(), c.imperial);
        EXPECT_EQ(entry.getUnit(), c.imperialUnit);
        EXPECT_EQ(entry.isPressureInPsi(), entry.getUnit().StartsWith("psi"));
    }
}

TEST_F(MemoryMapEntry, TextsAreLatin1CutToTheStorageAndReadWithoutControlCharacters)
{
    eMemoryMapEntry entry = entryOf("string8");
    entry.setStringValue(L"Zündkerze 1");
    // In Latin-1 the ü takes a single byte, so eight characters fit into string8 and the rest is
    // cut off.
    EXPECT_EQ(entry.getStringValue(), L"Zündkerz");
    entry.setStringValue("A\n\"B");
    // The line feed and the quote are stored as they are and turn into blanks only when read. The
    // zeros overwrite what remained of the longer text before.
    EXPECT_THAT(image, ElementsAre(0x41, 0x0A, 0x22, 0x42, 0, 0, 0, 0));
    EXPECT_EQ(entry.getStringValue(), "A  B");
    EXPECT_EQ(entry.getCTypeName(), "char  ");
}

TEST_F(MemoryMapEntry, ListsLabelValuesAndSetsOfBits)
{
    eParamList list{.items = {{1, "A"}, {2, "B"}, {3, "C"}, {40, "Beyond"}}};
    EXPECT_EQ(list.getLabel(2), "B");
    EXPECT_EQ(list.getLabel(7), "Unknown");
    EXPECT_EQ(list.getKeyByLabel("C"), 3);
    // Labels are matched with their case, and -1 stands for not found.
    EXPECT_EQ(list.getKeyByLabel("c"), -1);

    // Keys now number bits from 1: 5 is binary 101, which sets bits 1 and 3 and gives "A,C". Key
    // 40 lies beyond the 32 bits of the value, so even -1 does not select it.
    list.bitFlags = true;
    EXPECT_EQ(list.getLabel(5), "A,C");
    EXPECT_EQ(list.getLabel(0), "");
    list.items.push_back({0, "None"});
    EXPECT_EQ(list.getLabel(0), "None");
    EXPECT_EQ(list.getLabel(-1), "A,B,C");
}

TEST_F(MemoryMapEntry, AKeyOfTheOtherDeviceModelGivesWayToTheFirst)
{
    eMemoryMapEntry entry = entryOf("ubyte");
    // Key 4 suits both models, 5 only the one and 6 only the other. A default of 5 therefore falls
    // back to 4 on the second model, and a loaded 6 falls back to 4 on the first, although the
    // default 5 would be allowed there.
    entry.paramList.items = {{.key = 4}, {.key = 5, .glornOnly = true}, {.key = 6, .fernlowOnly = true}};
    entry.defaultValue = 5;
    for (const bool fernlow : {false, true}) {
        g_fernlowModel = fernlow;
        entry.setDefaultValue();
        EXPECT_EQ(entry.getValue(), fernlow ? 4 : 5);
        entry.setValue(6);
        entry.checkValueInRange();
        EXPECT_EQ(entry.getValue(), fernlow ? 6 : 4);
    }
}

TEST_F(MemoryMapEntry, TheRangeCheckKeepsWhatAnEditorAccepts)
{
    eMemoryMapEntry entry = entryOf("ubyte");
    entry.valueOffset = -40;
    // The limit counts before the offset is added: 160 - 40 = 120 is the highest value offered,
    // and the lowest is 0 - 40 = -40.
    entry.maxValue = 160;
    entry.defaultValue = 20;
    ASSERT_EQ(entry.getMinValue(), -40);
    ASSERT_EQ(entry.getMaxValue(), 120);
    // A value past the limit is replaced by the default and not by the nearest limit: 121 becomes
    // 20, while 120 stays.
    for (const auto& [loaded, kept] : {std::pair{-40, -40}, {120, 120}, {121, 20}}) {
        entry.setValue(loaded);
        entry.checkValueInRange();
        EXPECT_EQ(entry.getValue(), kept);
    }
}

TEST_F(MemoryMapEntry, AnUnknownStorageIsReportedAndHoldsNothing)
{
    image.fill(1);
    for (const char* storage : {"uword", "ubyte:9", "word:-1"}) {
        eMemoryMapEntry entry = entryOf(storage);
        // The message is raised while the storage is set. The entry remains usable afterwards, but
        // it has size -1, ignores writes and reads as 0.
        EXPECT_EQ(prompts.messages.back().text, "Unknown data type '" + wxString(storage) + "'");
        entry.setValue(5);
        EXPECT_EQ(entry.getValue(), 0);
        EXPECT_EQ(entry.getStorageSize(), -1);
    }
    EXPECT_THAT(image, testing::Each(1));
}

TEST_F(MemoryMapEntry, TheTypeNamesTheListAndAnUnknownOneEndsTheProgramWithAFailure)
{
    eMemoryMapEntry entry;
    entry.name = "mode";
    // Without a colon the list carries the entry's own name; with one, the text behind the colon
    // is taken, even when it is empty.
    for (const auto& [type, list] : {std::pair{"paramList", "mode"}, {"paramList:", ""}, {"paramList:ign", "ign"}}) {
        entry.setType(type);
        EXPECT_EQ(entry.paramListName, list);
    }
    // The message names both the type and the entry, so the name has to be set before the type.
    EXPECT_THAT([&] { entry.setType("float"); },
                testing::Throws<eProgramExit>(testing::Field(&eProgramExit::exitCode, -1)));
    EXPECT_EQ(prompts.shown(), "Unrecognized memory map entry type: float for entry name mode\n");
}

} // namespace
