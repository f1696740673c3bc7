// Label: whole
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Scope/ScopeFile.h"
#include "UI/Workspace/FileTypes.h"
#include "support/FileFaults.h"
#include "support/SampleFrames.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/filename.h>

#include <sys/stat.h>

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// Bytes that no reader can take: a NUL, a bad UTF-8 sequence, half a ZIP header.
const std::string kGarbage = "PK\3\4\0\xff\xfe<?xml \x80\x81 %s%n\0"s + std::string(300, '\x9c');

// Opens the root and then as many nested elements as depth says, and closes none of them. The text
// is thus malformed and, at 100000 levels, deep enough to strain the stack of a reader that
// recurses per level.
std::string nestedXml(std::string_view root, int depth)
{
    std::string text = "<?xml version='1.0'?><" + std::string(root) + '>';
    for (int level = 0; level < depth; ++level)
        text += "<a>";
    return text;
}

constexpr const char* kNoProject = "not a valid V3 project";
constexpr const char* kNoLog = "Unsopported log file or file is corrupted";
constexpr const char* kNoScope = "is not a scope file, or it is damaged";

struct eDamagedFile {
    const char* name;
    // A std::string, as the garbage holds NUL bytes that would end a C string early.
    std::string content;
    const char* told;
};

class CommandLineFiles : public eAppFixture {
protected:
    /// Starts with the file named on the command line: the user hears about it, the program runs on, and the open
    /// project stays the one of before.
    void expectRefused(const wxString& path, const std::string& told, const char* model = "-glorn")
    {
        SCOPED_TRACE(path.utf8_string());
        // This helper starts the program itself and quits it at the end, so the program must not
        // be running on entry. That lets one test call it for many files in turn.
        ASSERT_TRUE(start({model, path}));
        const std::string messages = user.takeMessages();
        EXPECT_THAT(messages, HasSubstr(told));
        EXPECT_NE(g_mainFrame, nullptr);
        EXPECT_TRUE(canChoose(eCommandId::OpenProject));
        // No project file was open before, so an empty name shows that the refused one did not
        // take its place.
        EXPECT_TRUE(g_memoryMap.projectFileName.empty());
        EXPECT_TRUE(g_frameStore.empty());
        quit();
    }

    static std::string halfOf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

    // Runs the program for long enough to write the project it starts with and quits it again, so
    // that the caller can start it anew. The file stays in the home; its bytes are returned, and
    // the cut files are made from those.
    std::string wholeProject()
    {
        const wxString path = home.path("whole.qyxg3");
        start();
        EXPECT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
        quit();
        return readTestFile(path);
    }

    // Needs no running program, since the frames are made up here and saved directly.
    std::string wholeLog() const
    {
        const eFrameStore store = numberedFrames(40);
        const wxString path = home.path("whole.qyxglog3");
        EXPECT_TRUE(saveLogFile(path, store));
        return readTestFile(path);
    }
};

TEST_F(CommandLineFiles, ADamagedFileOfEachKnownKindGetsAMessage)
{
    const std::string project = wholeProject();
    const std::string log = wholeLog();
    // The told text depends on the kind of file, not on the damage: an empty, a garbled and a cut
    // project get the same one.
    const std::vector<eDamagedFile> files = {
        {"empty.qyxg3", "", kNoProject},
        {"garbage.qyxg3", kGarbage, kNoProject},
        {"cut.qyxg3", halfOf(project), kNoProject},
        {"deep.xml.qyxg3", nestedXml("project", 100000), kNoProject},
        {"wrong root.xml.qyxg3", "<?xml version='1.0'?><desktops/>", kNoProject},
        {"garbage.qyx3", kGarbage, kNoProject},
        {"empty.qyxglog3", "", kNoLog},
        {"garbage.qyxglog3", kGarbage, kNoLog},
        {"cut.qyxglog3", log.substr(0, 40), kNoLog},
        {"garbage.gq3", kGarbage, kNoLog},
        {"garbage.qyxgscp3", kGarbage, kNoScope},
        {"deep.qyxgscp3", nestedXml("scope", 100000), kNoScope},
        {"garbage.qyxgscp", kGarbage, kNoScope},
    };
    for (const eDamagedFile& file : files) {
        const wxString path = home.path(file.name);
        writeTestFile(path, file.content);
        expectRefused(path, file.told);
        EXPECT_EQ(readTestFile(path), file.content) << "a refused file stays as it was";
    }
}

TEST_F(CommandLineFiles, WhateverTheNameHoldsItGetsAMessage)
{
    // A percent sign would garble a message that used the name as its format, and a blank or a
    // quote would break a command line that was split again.
    for (const char* name : {"my tune.qyxg3", "100%s%n%%.qyxg3", "say \"hi\" 'there'.qyxg3", "-leading dash.qyxg3"}) {
        writeTestFile(home.path(name), kGarbage);
        expectRefused(home.path(name), kNoProject);
    }
    for (const char* name : {"two\nlines.qyxg3", "tab\there.qyxg3", "new\nline\nnotes.txt"}) {
        writeTestFile(home.path(name), kGarbage);
        // The type is settled by the extension before the content matters, so the .txt is refused
        // for its type while the other two are refused as projects.
        expectRefused(home.path(name), wxString(name).EndsWith(".txt") ? "is not of a type" : kNoProject);
    }
    writeTestFile(home.path(wxString::FromUTF8("Größe 東京.qyxg3")), kGarbage);
    expectRefused(home.path(wxString::FromUTF8("Größe 東京.qyxg3")), kNoProject);
    for (const char* name : {"notes.txt", "no extension", "ends in a dot."}) {
        writeTestFile(home.path(name), kGarbage);
        expectRefused(home.path(name),
                      "'" + home.path(name).utf8_string() + "' is not of a type that this program opens");
    }
    // The toolkit drops a name that is not text, so it comes as its escaped bytes, and as such is not found.
    expectRefused(home.path("bad\\377.qyxg3"), "bad\\377.qyxg3' could not be opened");
    expectRefused(home.path("missing.qyxg3"), "missing.qyxg3' could not be opened");
    // A folder exists under the name, so a check for existence alone would let it through.
    ASSERT_TRUE(wxFileName::Mkdir(home.path("folder.qyxg3")));
    expectRefused(home.path("folder.qyxg3"), "folder.qyxg3' could not be opened");
    // Reading a pipe that nobody writes to must not block the program.
    ASSERT_EQ(::mkfifo(home.path("pipe.qyxg3").fn_str(), 0600), 0);
    expectRefused(home.path("pipe.qyxg3"), "pipe.qyxg3' could not be opened");
    // The slash expected before the name shows that a relative name is turned into a longer path
    // before it is reported.
    expectRefused("relative name.qyxglog3", "/relative name.qyxglog3' could not be opened");
}

TEST_F(CommandLineFiles, TheOlderModelRefusesDamagedFilesAlike)
{
    const std::pair<const char*, const char*> files[] = {{"garbage.qyx3", kNoProject},
                                                         {"garbage.qyxg3", kNoProject},
                                                         {"garbage.qyxglog3", kNoLog},
                                                         {"garbage.qyxgscp3", kNoScope}};
    for (const auto& [name, told] : files) {
        writeTestFile(home.path(name), kGarbage);
        expectRefused(home.path(name), told, "-fernlow");
    }
}

TEST_F(CommandLineFiles, EachOfSeveralFilesGetsItsOwnMessage)
{
    writeTestFile(home.path("first.qyxg3"), kGarbage);
    writeTestFile(home.path("second.qyxglog3"), "");
    ASSERT_TRUE(
        start({"-glorn", home.path("first.qyxg3"), home.path("missing.qyxgscp3"), home.path("second.qyxglog3")}));
    // Taken once for the three files: finding the three texts together shows that a refusal does
    // not stop the files after it.
    const std::string messages = user.takeMessages();
    EXPECT_THAT(messages, HasSubstr(kNoProject));
    EXPECT_THAT(messages, HasSubstr("missing.qyxgscp3' could not be opened"));
    EXPECT_THAT(messages, HasSubstr(kNoLog));
    EXPECT_TRUE(canChoose(eCommandId::OpenProject));
    quit();
}

TEST_F(CommandLineFiles, ADamagedFileAfterAGoodProjectLeavesThatProjectOpen)
{
    const std::string project = wholeProject();
    writeTestFile(home.path("good.qyxg3"), project);
    // Made from the same bytes as the good one, so the cut is what sets them apart.
    writeTestFile(home.path("bad.qyxg3"), halfOf(project));
    ASSERT_TRUE(start({"-glorn", home.path("good.qyxg3"), home.path("bad.qyxg3")}));
    EXPECT_THAT(user.takeMessages(), HasSubstr(kNoProject));
    EXPECT_EQ(g_memoryMap.projectPath, home.path("good.qyxg3"));
    quit();
}

TEST_F(CommandLineFiles, AFileThatCannotBeReadGetsAMessage)
{
    for (const char* name : {"locked.qyxg3", "locked.qyxglog3", "locked.gq3", "locked.qyxgscp3"}) {
        SCOPED_TRACE(name);
        const wxString path = home.path(name);
        writeTestFile(path, kGarbage);
        start();
        {
            // The fault covers just the opening. It begins after start() and ends with the block,
            // so that starting and quitting are not hit by it. For the same reason the file is
            // opened through g_fileTypes and not named on the command line.
            const eFileFault unreadable(eFileOperation::Open);
            g_fileTypes.open(path);
        }
        EXPECT_FALSE(user.takeMessages().empty());
        EXPECT_TRUE(canChoose(eCommandId::OpenProject));
        quit();
    }
}

} // namespace
