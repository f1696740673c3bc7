// Label: shell
#include "Application/Settings/CommandLine.h"

#include <gmock/gmock.h>

namespace {

using enum eDeviceModel;
using testing::ElementsAre;

// An option outranks a file even when it comes after it. Among files the first with a project
// ending decides, in either case; a log, a double ending or a longer ending is passed over.
TEST(CommandLine, AnOptionOrElseAProjectFileChoosesTheModel)
{
    const std::pair<std::vector<wxString>, std::optional<eDeviceModel>> cases[] = {
        {{}, {}},
        {{"-fernlow"}, Fernlow},
        {{"run.qyxglog3", "Tune.QYX3", "other.qyxg3"}, Fernlow},
        {{"tune.qyxg3"}, Glorn},
        {{"tune.qyx3", "-glorn"}, Glorn},
        {{"tune.xml.qyxg3"}, {}},
        {{"tune.qyx3part"}, {}},
    };
    for (const auto& [arguments, model] : cases)
        EXPECT_EQ(eCommandLine::parse(arguments, "/tunes").model, model) << testing::PrintToString(arguments);
}

TEST(CommandLine, FilesBecomeAbsoluteAndARestartKeepsOnlyTheModes)
{
    // The unknown option -x is taken for a file name. The restart arguments put the model handed
    // in before the modes, whose order is not that of the command line, and drop the files and the
    // -glorn given here.
    const auto line = eCommandLine::parse({"-help", "100% $HOME.qyxg3", "-dev", "/logs/a", "-x", "-glorn"}, "/tunes");
    EXPECT_THAT(line.files, ElementsAre("/tunes/100% $HOME.qyxg3", "/logs/a", "/tunes/-x"));
    EXPECT_THAT(line.restartArguments(Fernlow), ElementsAre("-fernlow", "-dev", "-help"));
}

} // namespace
