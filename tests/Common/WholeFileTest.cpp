// Label: foundation
#include "Common/Bytes.h"
#include "Common/WholeFile.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/sstream.h>

#include <gmock/gmock.h>

using testing::ElementsAre;

class WholeFile : public testing::Test {
protected:
    wxString lastMessage() const
    {
        wxString text = prompts.messages.empty() ? wxString() : prompts.messages.back().text;
        text.Replace(path, "X");
        return text;
    }

    eTempHome home;
    eRecordingPrompts prompts;
    wxString path = home.path("file");
};

TEST_F(WholeFile, ReadingSaysWhatWentWrong)
{
    EXPECT_THAT(readWholeFile(path, 2).buffer, ElementsAre(0, 0, 0));
    EXPECT_EQ(lastMessage(), "File 'X' could not be opened.");

    writeTestFile(path, "abc");
    EXPECT_THAT(readWholeFile(path, 1).buffer, ElementsAre('a', 'b', 'c', 0));

    std::array<std::uint8_t, 3> buffer{};
    EXPECT_EQ(readFileLimited(path, std::span(buffer).first(2)), -1);
    EXPECT_EQ(lastMessage(), "File 'X' too big (size: 3, max: 2).");
    EXPECT_EQ(readFileLimited(path, buffer), 3);
    EXPECT_EQ(asChars(buffer), "abc");

    const eFileFault fault(eFileOperation::Read);
    EXPECT_EQ(readWholeFile(path).size, 0U);
    EXPECT_EQ(lastMessage(), "File 'X' could not be read.");
}

TEST_F(WholeFile, AFailedWriteIsShownAndKeepsTheOldFile)
{
    writeTestFile(path, "old");
    expectSafeSave(path, [&] { return writeWholeFile(path, asBytes("newer")); });
    EXPECT_TRUE(prompts.messages.at(0).text.EndsWith("could not be created."));
    EXPECT_EQ(lastMessage(), "File 'X' could not be saved.");
}

TEST_F(WholeFile, ACArrayHas32ValuesALine)
{
    const auto definition = [](std::size_t count) {
        wxStringOutputStream stream;
        writeCArray(stream, "a", std::vector<std::uint8_t>(count, 200));
        return stream.GetString().utf8_string();
    };
    EXPECT_EQ(definition(0), "const uint8_t a[0] = {\n};\n");
    EXPECT_THAT(definition(32), testing::EndsWith(",200\n};\n"));
    EXPECT_THAT(definition(33), testing::MatchesRegex("const uint8_t a\\[33\\] = \\{\n\t(200,){32}\n\t200\n\\};\n"));
}
