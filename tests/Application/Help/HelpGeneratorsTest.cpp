// Label: help
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpItemText.h"
#include "Common/Xml.h"
#include "support/ShippedDefinitions.h"

namespace {

TEST(HelpGenerators, AHeaderLinksToTheGroupsAboveIt)
{
    // The first entry serves as the file part of every link and also as the first group, hence P/P
    // and then P/Q.
    const wxString stack[] = {"P", "Q"};
    EXPECT_EQ(makeHeaderElement("N", stack)->GetNodeContent(), "\n[Auto](help://P/P) [Auto](help://P/Q) \n##N");
    EXPECT_EQ(makeHeaderElement("N")->GetNodeContent(), "##N");
}

TEST(HelpGenerators, ExtractedLinksComeBackWhenTheItemIsRead)
{
    const wxString original = "[a](help://x/y) and [no] [b](help://p/q).";
    wxString body = original;
    wxXmlNode item(wxXML_ELEMENT_NODE, "item");
    // AddChild() takes ownership of the node, so release() has to give it up or it would be
    // deleted twice.
    item.AddChild(extractLinks(body).release());
    // extractLinks() changes the body in place and numbers the links. Brackets without a target
    // are not links and stay.
    EXPECT_EQ(body, "{1} and [no] {2}.");

    addXmlText(addXmlChild(&item, "bodyTD"), body);
    EXPECT_EQ(assembleItemText(&item, {}).body, original);
}

TEST(HelpGenerators, EscapesControlCharacters)
{
    // An XML parser turns a bare carriage return into a line feed, so it survives only as a
    // character reference. Tab and line feed need none.
    EXPECT_EQ(escapeControlCharacters("a\t\n\x1d\r\x7f"), "a\t\n\x1d&#xD;&#x7F;");
}

TEST(HelpGenerators, SplitsAtDeviceMarkers)
{
    const wxString both = kBothModelsDevice;
    // A segment starts at its opening braces and ends before the closing ones. A line break next
    // to a marker is left out of the text, and the two flags record one after and one before it.
    // Only the first colon separates device from text, so "a:b:c" is "b:c" for a. Braces without a
    // colon or without an end remain plain text.
    const std::pair<const char*, std::vector<eDeviceSegment>> cases[] = {
        {"", {}},
        {"Intro\n{{glorn:New only}}\nEnd",
         {{0, 5, both, "Intro", true, false}, {6, 22, "glorn", "New only"}, {25, 28, both, "End", false, true}}},
        {"{{a:\n}}\n", {{1, 5, "a", "", false, true}, {7, 7, both, "", true, false}}},
        {"x{{fernlow}}y{{a:b:c}}{{z", {{0, 13, both, "x{{fernlow}}y"}, {13, 20, "a", "b:c"}, {22, 25, both, "{{z"}}},
    };
    for (const auto& [text, segments] : cases)
        EXPECT_EQ(splitDeviceSegments(text), segments) << text;
}

TEST(HelpGenerators, ListsAGroupsChannelsByPriorityOnceOneHasAny)
{
    eLogMap map;
    map.channels.resize(3);
    map.logGroups.push_back({"G", {{0}, {1}, {2}}});
    for (int channel = 0; channel < 3; ++channel) {
        map.channels[channel].userName = static_cast<char>('a' + channel);
        // Channel 0 joins with "!G", which makes no difference until a channel has a priority.
        map.channels[channel].addGroup(channel == 0 ? "!G" : "G");
    }
    EXPECT_EQ(logGroupChannelList(0, map), "* a\n* b\n* c\n");
    // One priority is enough to switch from the order of the group to sorting: c leads, and a
    // falls behind b because of its "!G".
    map.channels[2].priority = 1;
    EXPECT_EQ(logGroupChannelList(0, map), "* c\n* b\n* a\n");
    // There is only group 0, so this index is out of range and gives an empty list.
    EXPECT_EQ(logGroupChannelList(1, map), "");
}

TEST(HelpGenerators, DescribesTheAxesOfTables)
{
    // The rest of the test reads the global tree and memory map, so it cannot go on without them.
    ASSERT_TRUE(loadProjectDefinition(3073, true));
    // The line breaks inside this literal are part of the pattern. An axis is either a single one,
    // whose details may be absent, or a list of several.
    const wxString axis = R"((\*\*N axis:\*\*( .* \[.*\]
)?|\*\*Multiple N-axes available: \*\*
(&emsp .* \[.*\]
)*))";
    const auto pattern = [&](const char* name) {
        wxString text = axis;
        text.Replace("N", name);
        return text.ToStdString();
    };
    for (const eParamBlock* block : g_configTree.collectParamBlocks()) {
        const std::string text = axesDescription(*block, g_memoryMap).utf8_string();
        // A table with a single row has no second axis, so only an X part may appear.
        const bool hasRows = g_memoryMap.findTable(block->variable)->height > 1;
        // The expression has to match the whole text, so anything extra around the axes fails too.
        EXPECT_THAT(text, testing::MatchesRegex(pattern("X") + (hasRows ? pattern("Y") : ""))) << block->name;
    }
}

} // namespace
