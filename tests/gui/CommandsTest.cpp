// Label: whole
#include "UI/Workspace/CommandCatalogue.h"
#include "support/gui/AppFixture.h"

namespace {

class Commands : public eAppFixture, public testing::WithParamInterface<const char*> {};

// Every feature is built for both models, so a command that nobody installs was forgotten: its menu entry and its
// key would be missing without a word.
TEST_P(Commands, EveryCatalogueEntryReachesAFeature)
{
    ASSERT_TRUE(start({GetParam(), "-dev"}));
    for (const eMenuCommand& command : commandCatalogue())
        EXPECT_TRUE(g_commands.isInstalled(command.id)) << command.name();
}

INSTANTIATE_TEST_SUITE_P(BothModels, Commands, testing::Values("-glorn", "-fernlow"));

} // namespace
