// Label: foundation
#include "Platform/Preferences.h"
#include "Platform/UserFolders.h"
#include "support/FileFaults.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

// Checks that preferences come back as written, that the user's values win over the machine's, and
// that the documents folder is found and created. Each test makes its temporary home first,
// because the files are looked up under it.
TEST(Preferences, ValuesSurviveEachOtherAndEveryFault)
{
    const eTempHome home;
    EXPECT_EQ(readPreference("Folder"), std::nullopt);
    // Spaces at both ends, quotes, a dollar sign, a backslash and a line break would be lost or
    // altered without careful escaping.
    const wxString awkward = L" /$HOME/\"Łódź\"\\100%\n ";
    ASSERT_TRUE(writePreference("Folder", awkward));
    expectSafeSave(preferencesPath(), [] { return bool(writePreference("Model", -2)); });

    EXPECT_TRUE(preferencesPath().StartsWith(home.path()));
    EXPECT_EQ(readPreference("Folder"), awkward);
    EXPECT_EQ(readIntPreference("Model"), -2);
    EXPECT_EQ(readIntPreference("Folder"), std::nullopt);
}

TEST(Preferences, TheMachineSuppliesWhatTheUserLacks)
{
    const eTempHome home;
    wxSetEnv("XDG_CONFIG_DIRS", home.path("none") + ":" + home.path("machine"));
    // The line without an equals sign must not hide B after it. Huge is 2^32 + 1, which would turn
    // into 1 if cut to 32 bits.
    writeTestFile(home.path("machine/VELTRANIX/QYX V3.conf"), "A=1\nnonsense\nB=2\nHuge=4294967297\n");
    ASSERT_TRUE(writePreference("A", 7));
    EXPECT_EQ(readIntPreference("A"), 7);
    EXPECT_EQ(readIntPreference("B"), 2);
    EXPECT_EQ(readIntPreference("Huge"), std::nullopt);
    wxUnsetEnv("XDG_CONFIG_DIRS");
}

TEST(UserFolders, TheDocumentsFolderFollowsTheDesktopAndIsCreated)
{
    const eTempHome home;
    EXPECT_EQ(documentsFolder(), home.path("Documents"));
    EXPECT_TRUE(wxDirExists(home.path("Documents")));

    writeTestFile(home.path(".config/user-dirs.dirs"),
                  "# XDG_DOCUMENTS_DIR=\"/no\"\nXDG_DOCUMENTS_DIR=\"$HOME/A b/\"\n");
    EXPECT_EQ(documentsFolder(), home.path("A b"));
    EXPECT_TRUE(wxDirExists(home.path("A b")));
}
