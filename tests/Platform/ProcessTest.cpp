// Label: foundation
#include "Platform/Process.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts real programs to check their arguments, working folder and inherited files, and that a
// failed start is reported.
TEST(Process, ArgumentsArriveWholeAndNoOpenFileIsInherited)
{
    const eTempHome home;
    const int port = open("/dev/null", O_RDONLY);
    // $$ is the shell's own process id. If the descriptor leaked, the test succeeds and nothing is
    // written to seen.
    const wxString script = wxString::Format("test -e /proc/$$/fd/%d || printf '[%%s]' \"$@\" > seen", port);
    ASSERT_TRUE(startProcess("/bin/sh", {"-c", script, "sh", "a \"b\"; c", "$HOME"}, home.path()));
    wait(nullptr);
    close(port);
    EXPECT_EQ(readTestFile(home.path("seen")), "[a \"b\"; c][$HOME]");
}

TEST(Process, AProgramThatCannotStartIsReported)
{
    const eTempHome home;
    EXPECT_FALSE(startProcess(home.path("missing"), {}));
    EXPECT_FALSE(startNewInstance({"--help"}, home.path("missing")));
}
