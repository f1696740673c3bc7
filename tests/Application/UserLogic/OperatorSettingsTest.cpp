// Label: userlogic
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/AppConfig.h"
#include "Application/UserLogic/FunctionOutline.h"
#include "Application/UserLogic/OperatorSettings.h"
#include "Application/UserLogic/UserFunctionRecords.h"
#include "support/ShippedDefinitions.h"

#include <random>

using enum eUserOperatorCode;

// Checks how stored operator records turn into editable settings, outline text and pool entries,
// once for each entry of the shipped definitions. loadOperator and storeOperator are run against
// each other, while the last two tests edit g_userFunctions and read the result through its
// outline or from the table bytes in g_memoryMap. The tests work on global objects, so a unit
// option or an inserted operator stays in effect for the rest of its test.
class Operators : public eShippedDefinitionsTest {};
INSTANTIATE_TEST_SUITE_P(Shipped, Operators, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

TEST_P(Operators, NoValueDriftsOnAnyChannelInEitherUnits)
{
    // Both unit options are tried because a constant that survives the round trip in one may be
    // rounded to a neighbour in the other.
    for (const int imperial : {1, 0}) {
        g_appConfig.setOption(eOption::UsedUnits, imperial);
        for (const eLogMapEntry& channel : g_logMap.channels) {
            for (int code = 0; code < eUserFunctions::kOperatorCodeCount; ++code) {
                // Flags 3 and group 5 equal those of the base record passed to storeOperator, so
                // they must come through the merge unchanged.
                eUserFunctionOperator record{static_cast<eUserOperatorCode>(code), channel.guid, 0, 7, 933, 3, 5};
                if (record.code == Toggle || record.code == SetResetLatch)
                    record.timeOn = 1;
                // Codes up to IsFalse, and Flash, stay at value 0. Pulse gets a packed value, and
                // the others a negative constant so that a lost sign shows.
                if (record.code > IsFalse && record.code != Flash)
                    record.value = record.code == Pulse ? 0x305 : -1237;
                // Packed over another record, so that every field has to be written.
                ASSERT_EQ(storeOperator(loadOperator(record), {.flags = 3, .orGroup = 5}), record)
                    << channel.name << ' ' << code;
            }
        }
    }
}

TEST_P(Operators, ConstantsAreLimitedAndUpperValuesKeepTheirSign)
{
    const int rpm = g_logMap.findEntry(channels::RPM)->guid;
    // 70000 does not fit the signed 16-bit field and must stop at 32767 instead of wrapping to
    // 4464.
    EXPECT_EQ(storeOperator({.operation = int(Greater), .channel1 = rpm, .constant = 70000}, {}).value, 32767);
    const eOperatorSettings cold{
        .operation = int(Hysteresis), .channel1 = g_logMap.findEntry("CLT")->guid, .lowerValue = -20, .upperValue = -5};
    EXPECT_EQ(loadOperator(storeOperator(cold, {})).upperValue, -5);
}

TEST_P(Operators, TheOutlineReadsAsGroupsOfConditions)
{
    const eLogMapEntry& rpm = *g_logMap.findEntry(channels::RPM);
    // Times count tenths of a second, so 7 and 10 read as 0.7s and 1.0s. The pulse value 0x303
    // reads as falling, 3x and retrigger.
    g_userFunctions.insertOperator(0, 0, {Pulse, rpm.guid, 0x303, 7, 10});
    // A bit mask is shown unsigned, so the stored -1 reads as 65535. Group 1 puts this condition
    // behind an "or".
    g_userFunctions.insertOperator(0, 1, {AndBitwise, rpm.guid, -1, 5, 0});
    wxString text;
    for (const eFunctionLine& line : outlineFunction(g_userFunctions, 0))
        text += line.text + '\n';
    EXPECT_EQ(text, "Value =\n    pulse " + rpm.userName +
                        ".falling :0.7s|1.0s, (3x,retrigger)\n    and ...\nor\n    " + rpm.userName +
                        " and 65535   ,Delay T= 0.5s\n    and ...\nor\n    ...\n");
    EXPECT_TRUE(canMoveOperatorDown(g_userFunctions, 0, 0));
    EXPECT_FALSE(canMoveOperatorDown(g_userFunctions, 0, 1));
}

TEST_P(Operators, ARandomRunKeepsThePoolPacked)
{
    std::array<std::vector<int>, eUserFunctions::kFunctionCount> model;
    std::mt19937 random(1);
    for (int step = 0; step < 1000; ++step) {
        const int function = static_cast<int>(random() % model.size());
        std::vector<int>& values = model[function];
        if (random() % 2 == 0 && !values.empty()) {
            const int index = static_cast<int>(random() % values.size());
            g_userFunctions.removeOperator(function, index);
            values.erase(values.begin() + index);
        } else if (g_userFunctions.insertOperator(function, 0, {.value = step})) {
            // A refused insert must leave the pool alone, so the model grows only on success. With
            // group 0 throughout, a new operator goes to the end of its function's run.
            values.push_back(step);
        }

        const auto block = g_memoryMap.findTable(tables::userFunctions)->bytes();
        int next = 0;
        for (int owner = 0; owner < std::ssize(model); ++owner) {
            // Each run must begin where the one before it ended, even for a function without
            // operators: sizes 2, 0 and 3 give the starts 0, 2 and 2.
            ASSERT_EQ(readStoredRun(block, owner), (ePoolRun{next, static_cast<int>(model[owner].size())}));
            for (const int value : model[owner])
                ASSERT_EQ(readOperatorRecord(block, next++), (eUserFunctionOperator{.value = value, .flags = 1}));
        }
        // Entries behind the last run must be cleared records, so a removal may not leave a stale
        // copy of the tail it moved.
        while (next < eUserFunctions::kPoolSize)
            ASSERT_EQ(readOperatorRecord(block, next++), eUserFunctionOperator{});
    }
}
