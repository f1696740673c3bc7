/*
 * Translates user functions and their operators between structs and a fixed little-endian block.
 * Function records come first, followed by a pool of operator records that the functions share,
 * and each function names its run of the pool. Settings and runs are written separately, and
 * neither write disturbs the other even where they share a byte. The accessors do not check their
 * indices; readUsableRun is the one that judges whether a stored run fits the pool.
 */
#include "Application/UserLogic/UserFunctionRecords.h"

#include "Common/Bytes.h"
#include "Common/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kFunctionSize = 13;
constexpr std::size_t kOperatorSize = 7;
constexpr std::size_t kPoolOffset = kFunctionSize * eUserFunctions::kFunctionCount;
static_assert(kPoolOffset + kOperatorSize * eUserFunctions::kPoolSize == eUserFunctions::kBlockSize);

/// Some bits of the `Unit` at `offset` in a record.
template <typename Unit>
struct eField {
    std::size_t offset;
    int shift = 0;
    int bits = 8 * sizeof(Unit);

    // The width must stay below 32, as shifting 1U by 32 is undefined. A field in a 32-bit unit
    // therefore has to state its width.
    std::uint32_t mask() const { return ((1U << bits) - 1) << shift; }

    int read(std::span<const std::uint8_t> record) const
    {
        return static_cast<int>((readLittleEndian<Unit>(record, offset) & mask()) >> shift);
    }

    void write(std::span<std::uint8_t> record, int value) const
    {
        // Reads the whole unit first to keep the bits of its other fields. Bits of the value
        // beyond the width are masked off, so they cannot spill into a neighbour.
        const std::uint32_t others = readLittleEndian<Unit>(record, offset) & ~mask();
        const std::uint32_t field = static_cast<std::uint32_t>(value) << shift & mask();
        writeLittleEndian<Unit>(record, offset, static_cast<Unit>(others | field));
    }
};

constexpr eField<std::uint8_t> kOutput{8, 0, 7};
constexpr eField<std::uint8_t> kInvert{8, 7, 1};
constexpr eField<std::uint16_t> kActionValue{9};
constexpr eField<std::uint8_t> kOpStartIdx{11};
// Shares byte 12 with the action, so a run has at most 31 operators.
constexpr eField<std::uint8_t> kNumOps{12, 0, 5};
constexpr eField<std::uint8_t> kAction{12, 5, 3};

constexpr eField<std::uint16_t> kOperand{0};
// The next four fields fill one 32-bit unit, 10 + 10 + 10 + 2 bits, and so cross byte borders.
constexpr eField<std::uint32_t> kChannel{2, 0, 10};
constexpr eField<std::uint32_t> kTimeOn{2, 10, 10};
constexpr eField<std::uint32_t> kTimeOff{2, 20, 10};
constexpr eField<std::uint32_t> kFlags{2, 30, 2};
constexpr eField<std::uint8_t> kCode{6, 0, 5};
constexpr eField<std::uint8_t> kOrGroup{6, 5, 3};

// A template so that readers can pass a block of const bytes and writers a mutable one.
template <typename Byte>
std::span<Byte> functionBytes(std::span<Byte> block, int function)
{
    return block.subspan(function * kFunctionSize, kFunctionSize);
}

template <typename Byte>
std::span<Byte> operatorBytes(std::span<Byte> block, int poolIndex)
{
    return block.subspan(kPoolOffset + poolIndex * kOperatorSize, kOperatorSize);
}

} // namespace

eUserFunction readFunctionRecord(std::span<const std::uint8_t> block, int function)
{
    const auto bytes = functionBytes(block, function);
    const std::string_view name = asChars(bytes.first(eUserFunctions::kNameLength));
    // A name that fills its field has no terminator; find then returns npos and substr takes all
    // of it.
    return {.name = fromLatin1(name.substr(0, name.find('\0'))),
            .output = kOutput.read(bytes),
            .invert = kInvert.read(bytes) != 0,
            .action = static_cast<eUserFunctionAction>(kAction.read(bytes)),
            .value = static_cast<std::int16_t>(kActionValue.read(bytes))};
}

void writeFunctionRecord(std::span<std::uint8_t> block, int function, const eUserFunction& settings)
{
    const auto bytes = functionBytes(block, function);
    std::string name = toLatin1(settings.name);
    // Cuts a long name and pads a short one with zeros, which also wipes the rest of a longer
    // former name.
    name.resize(eUserFunctions::kNameLength);
    std::ranges::copy(asBytes(name), bytes.begin());
    kOutput.write(bytes, settings.output);
    kInvert.write(bytes, settings.invert ? 1 : 0);
    kAction.write(bytes, static_cast<int>(settings.action));
    kActionValue.write(bytes, settings.value);
}

ePoolRun readStoredRun(std::span<const std::uint8_t> block, int function)
{
    const auto bytes = functionBytes(block, function);
    // Returned as stored, without any check against the pool.
    return {kOpStartIdx.read(bytes), kNumOps.read(bytes)};
}

void writeStoredRun(std::span<std::uint8_t> block, int function, ePoolRun run)
{
    kOpStartIdx.write(functionBytes(block, function), run.first);
    kNumOps.write(functionBytes(block, function), run.count);
}

ePoolRun readUsableRun(std::span<const std::uint8_t> block, int function)
{
    // The result depends on all functions before this one, so their runs are judged again from
    // function 0 at each call.
    ePoolRun run;
    int claimed = 0;
    for (int i = 0; i <= function; ++i) {
        run = readStoredRun(block, i);
        // A run must fit behind both its own start and the total claimed so far: with 10 claimed,
        // a run of 3 that starts at 2 needs 13 places. A run that does not fit counts as empty,
        // keeps its start and claims nothing.
        if (std::max(run.first, claimed) + run.count > eUserFunctions::kPoolSize)
            run.count = 0;
        claimed += run.count;
    }
    return run;
}

eUserFunctionOperator readOperatorRecord(std::span<const std::uint8_t> block, int poolIndex)
{
    const auto bytes = operatorBytes(block, poolIndex);
    // Five bits can hold codes that have no enumerator, so code that switches on the result needs
    // a default.
    return {.code = static_cast<eUserOperatorCode>(kCode.read(bytes)),
            .channelIdx = kChannel.read(bytes),
            .value = static_cast<std::int16_t>(kOperand.read(bytes)),
            .timeOn = kTimeOn.read(bytes),
            .timeOff = kTimeOff.read(bytes),
            .flags = kFlags.read(bytes),
            .orGroup = kOrGroup.read(bytes)};
}

void writeOperatorRecord(std::span<std::uint8_t> block, int poolIndex, const eUserFunctionOperator& record)
{
    const auto bytes = operatorBytes(block, poolIndex);
    // Together these fields cover all 56 bits of the record, so nothing of the slot's former
    // operator remains.
    kCode.write(bytes, static_cast<int>(record.code));
    kChannel.write(bytes, record.channelIdx);
    kOperand.write(bytes, record.value);
    kTimeOn.write(bytes, record.timeOn);
    kTimeOff.write(bytes, record.timeOff);
    kFlags.write(bytes, record.flags);
    kOrGroup.write(bytes, record.orGroup);
}
