// Label: tree
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Desktops/WindowNames.h"
#include "Application/Parameters/MemoryMap.h"
#include "UI/Plots/PlotsFeature.h"
#include "UI/Tables/AutotuneFeature.h"
#include "support/RecordingPrompts.h"
#include "support/gui/DesktopFixture.h"

using testing::HasSubstr;

namespace {

// Checks the ways to ask the global registry for a window: by id, by an entry of the configuration
// tree, or by the pair of names a desktops file holds. A null result means the request was refused
// or not understood, and the children manager's count shows whether a window was made or an
// existing one reused. The tests run on the shipped tree and log map, so the names they use must
// exist there. Tests that register an opener or wizard do so before the call that needs it.
bool opensAWindow(const eParamBlock& block)
{
    return (block.kind == eNodeKind::ParamBlock || block.kind == eNodeKind::Table) && block.existsOnRunningModel();
}

class WindowRegistry : public eDesktopFixture {
protected:
    WindowRegistry() { registerTestDocuments(); }

    eWindowRegistry& registry = g_windowRegistry;
    eChildrenManager& manager = g_childrenManager;
    // Refers into g_configTree, so it must not be used once a test has cleared the tree.
    const eTreeNode& veTable = *g_configTree.findNode("Fueling", "VE table 1", false);
};

TEST_F(WindowRegistry, OpeningAgainActivatesThenToggles)
{
    eChildFrame* table = registry.openConfigItem(veTable, "Fueling", true);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->kind(), eWindowKind::Table);
    EXPECT_THAT(table->title().utf8_string(), testing::EndsWith(" - VE table 1 [%]"));
    eChildFrame* scope = registry.open(eWindowId::scope());
    EXPECT_FALSE(scope->GetRect().Intersects(table->GetRect()));

    // The scope is active at first, so the first call brings the table forward. The second finds
    // it active and hides it, and the third shows it again, with the same window returned
    // throughout.
    for (const auto& [active, shown] : {std::pair{true, true}, {false, false}, {true, true}}) {
        EXPECT_EQ(registry.openConfigItem(veTable, "Fueling", true), table);
        EXPECT_EQ(table->isActive(), active);
        EXPECT_EQ(table->IsShown(), shown);
    }
    // Hiding the table did not destroy it, and no call made a second one.
    EXPECT_EQ(manager.childCount(), 2);
}

TEST_F(WindowRegistry, WindowsAreToldApartByKindAndNumber)
{
    // The ids are chosen to be easily confused: 10 begins with 1, and three different kinds have
    // titles beginning with Scope.
    for (const eWindowId& id : {eWindowId::logGraph(10), eWindowId::logGraph(1), eWindowId::logGroup("Scope 2"),
                                eWindowId::gauge("Scope", 1), eWindowId::scope(), eWindowId::autotune()})
        EXPECT_EQ(registry.open(id)->title(), id.title);
    registry.openConfigItem(veTable, "Fueling", true);
    // Six ids and the table make seven windows, so none was taken for another.
    EXPECT_EQ(manager.childCount(), 7);
}

TEST_F(WindowRegistry, ALockedDesktopAsksFirst)
{
    eChildFrame* scope = registry.open(eWindowId::scope());
    tabs().toggleActiveTabLock();
    // Asking again for a window already on the locked desktop neither hides it nor needs an
    // answer.
    registry.open(eWindowId::scope());
    EXPECT_TRUE(scope->IsShown());

    user.willAnswer(eAnswer::No);
    // A refusal gives null and keeps the lock, while agreeing below opens the window and removes
    // the lock.
    EXPECT_FALSE(registry.open(eWindowId::dyno()));
    EXPECT_TRUE(tabs().model().isLocked(0));
    user.willAnswer(eAnswer::Yes);
    EXPECT_TRUE(registry.open(eWindowId::dyno()));
    EXPECT_FALSE(tabs().model().isLocked(0));
}

TEST_F(WindowRegistry, AGroupOpensAndClosesAllItsWindowsButNoWizard)
{
    // Fails the test if opening the group starts this wizard.
    registry.registerWizard("eInjectorsWizard", [](const eParamBlock&) { ADD_FAILURE(); });
    const eItem& fueling = *g_configTree.findItem("Fueling");
    // Opened beforehand, so the group meets a window that is already active and must leave it
    // shown instead of toggling it.
    registry.openConfigItem(veTable, "Fueling", true);
    registry.openConfigItem(fueling, "Fueling", false);
    EXPECT_GT(manager.childCount(), 3);
    EXPECT_EQ(std::ssize(manager.shownChildren()), manager.childCount());
    registry.closeConfigItem(fueling);
    EXPECT_THAT(manager.shownChildren(), testing::IsEmpty());
}

TEST_F(WindowRegistry, OnlyTheTreeStartsAWizard)
{
    g_configTree.forEachBlock([&](const eParamBlock& block) {
        if (block.kind != eNodeKind::Wizard)
            return;
        // A fresh counter for each wizard. The handler refers to it, so it is valid only during
        // this block's turn.
        int runs = 0;
        registry.registerWizard(block.wndClass, [&runs](const eParamBlock&) { ++runs; });
        const wxString& item = g_configTree.findTopItem(block)->name;
        // The way of the desktops file must not start the wizard and the way of the tree must, so
        // exactly one run is expected from the two calls.
        registry.openWindowByType(block.windowName, item);
        registry.openConfigItem(block, item, true);
        EXPECT_EQ(runs, 1) << block.name;
    });
}

TEST_F(WindowRegistry, TheDesktopsFileCanNameEveryShippedBlock)
{
    g_configTree.forEachBlock([](const eParamBlock& block) {
        const wxString& item = g_configTree.findTopItem(block)->name;
        // Addresses are compared, so a namesake under the same top item fails even if it looks
        // alike. Blocks that open no window pass.
        EXPECT_TRUE(!opensAWindow(block) || resolveWindowBlock(block.windowName, item, g_configTree) == &block)
            << item << " has two windows called " << block.windowName;
    });
}

TEST_F(WindowRegistry, TagsOfTheDesktopsFile)
{
    // Taken from the shipped log map, which must hold at least one gauge channel and one log
    // group.
    const wxString gauge = std::ranges::find(g_logMap.channels, true, &eLogMapEntry::gauge)->userName;
    const wxString group = g_logMap.logGroups.front().name;
    // Tag, second name and expected title, which is empty where no window may open. Scatter counts
    // from 0 in the file but from 1 in the title, whereas graph log 3 is simply 3 and 0 is
    // refused. Text in place of a number refuses a graph log but still gives a scatter window. The
    // last row names an existing block under the wrong item.
    const std::tuple<wxString, wxString, wxString> cases[] = {
        {"GAUGE", gauge, gauge},
        {"GAUGE", "Nothing", ""},
        {"RTLOG", group, group},
        {"RTLOG", "Custom 2", "Custom 2"},
        {"RTLOG", "Custom 4", ""},
        {"LOGGRAPH", "3", "Graph log 3"},
        {"LOGGRAPH", "x", ""},
        {"LOGGRAPH", "0", ""},
        {"Scatter", "0", "Scatter 1"},
        {"Scatter", "x", "Scatter 2"},
        {"Tune Display", "", "Tune Display"},
        {"VE table 1", "Ignition", ""},
    };
    for (const auto& [tag, secondName, title] : cases) {
        const eChildFrame* window = registry.openWindowByType(tag, secondName);
        EXPECT_EQ(window ? window->title() : "", title) << tag << ' ' << secondName;
    }
}

// A feature completes the request, or refuses it, before any window is made or shown.
TEST_F(WindowRegistry, AFeatureMayPrepareOrRefuseItsWindows)
{
    const eParamBlock& block = *veTable.asBlock();
    // Captured by reference, so changing it later changes the answer of the feature already
    // registered.
    bool isRefused = true;
    registry.registerWindow(eWindowKind::Autotune, {.opener =
                                                        [&](const eWindowRequest& request) {
                                                            // The opener sees the block that prepare filled in,
                                                            // which shows that prepare runs first.
                                                            EXPECT_EQ(request.block, &block);
                                                            return new eTestDocument;
                                                        },
                                                    .prepare =
                                                        [&](eWindowRequest& request) {
                                                            request.block = &block;
                                                            return !isRefused;
                                                        }});
    EXPECT_FALSE(registry.open(eWindowId::autotune()));
    EXPECT_EQ(manager.childCount(), 0);

    isRefused = false;
    eChildFrame* borrower = registry.open(eWindowId::autotune());
    ASSERT_TRUE(borrower);
    // The block served only to make the window. Were it bound to the window, opening the table
    // from the tree would find the borrower.
    EXPECT_EQ(borrower->paramBlock(), nullptr);
    // The borrowed block still has a window of its own.
    EXPECT_NE(registry.openConfigItem(veTable, "Fueling", true), borrower);

    registry.registerWindow(eWindowKind::Comparator, {.opener =
                                                          [](const eWindowRequest&) {
                                                              auto* window = new eTestDocument;
                                                              window->setTitle("Own title");
                                                              return window;
                                                          },
                                                      .hasOwnTitle = true});
    // Without hasOwnTitle a window is given the title of its id, which would replace the one set
    // by the opener.
    EXPECT_EQ(registry.open(eWindowId::comparator())->title(), "Own title");
}

TEST_F(WindowRegistry, WhatTheFirmwareLacksGivesAMessage)
{
    installAutotuneFeature();
    installPlotsFeature();
    eRecordingPrompts prompts;
    // A table block whose variable the memory map does not know.
    eParamBlock orphan(eNodeKind::Table);
    orphan.variable = "noSuchTable";
    EXPECT_FALSE(registry.openConfigItem(orphan, "Fueling", true));
    // The definitions are taken away step by step, first the tree and then the memory map, so that
    // each refusal has its own cause and leaves its own text in the prompts.
    g_configTree.clear();
    EXPECT_FALSE(registry.open(eWindowId::autotune()));
    g_memoryMap.reset();
    EXPECT_FALSE(registry.open(eWindowId::dyno()));
    EXPECT_THAT(prompts.shown(), testing::AllOf(HasSubstr("noSuchTable"), HasSubstr("VE table 1"), HasSubstr("3.055")));
    EXPECT_EQ(manager.childCount(), 0);
}

} // namespace
