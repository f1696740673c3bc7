// Label: foundation
#include "Common/SerialNumber.h"
#include "support/RecordingPrompts.h"

#include <gmock/gmock.h>

TEST(SerialNumber, ATypedNumberIsCompletedOrRefusedWithItsReason)
{
    struct eCase {
        const char* typed;
        const char* display;
        const char* complaint;
    };
    for (const auto& [typed, display, complaint] : std::vector<eCase>{
             {"1234-5670", "1234-5670", ""},
             {"123_4567", "1234-5670", ""},
             {"123 456 789 01", "123-4567-89015", ""},
             {"00000000000", "000-0000-00003", ""},
             {"", "", ""},
             {"12345671", "", "first 7 digits"},
             {"123456789010", "", "first 11 digits"},
             {"12a45670", "", "8 or 12 digits"},
             {"123456789", "", "8 or 12 digits"},
         }) {
        SCOPED_TRACE(typed);
        eRecordingPrompts prompts;
        prompts.texts = {typed};
        EXPECT_EQ(askSerialNumber("", "Serial").displayText, display);
        EXPECT_EQ(prompts.messages.empty(), *complaint == '\0');
        EXPECT_THAT(prompts.shown(), testing::HasSubstr(complaint));
    }
}

TEST(SerialNumber, ARefusedTextLeavesNothingOfTheOldNumber)
{
    eSerialNumber serial;
    serial.setText("123456789010", false);
    EXPECT_TRUE(serial.is12Digits);
    EXPECT_EQ(serial.number, 123456789010U);
    serial.setText("123456789010", true);
    EXPECT_EQ(serial, eSerialNumber());

    EXPECT_EQ(formatSerialNumber("12345670"), "1234-5670");
    EXPECT_EQ(formatSerialNumber("12345671"), "12345671");
}
