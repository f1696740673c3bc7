// Label: help
#include "Application/Help/HelpItemText.h"
#include "Common/AppIdentity.h"
#include "Common/Xml.h"

#include <gmock/gmock.h>

namespace {

// Feeds fragments of item XML through `assembleItemText` and compares the header, body and
// generated text. `assemble` wraps each fragment in an `<item>` root and sets the global model
// flag for that one call, so the same fragment can be read for either model. `kView` puts the
// generated entries into the body, while `kEdit` keeps the device markers an author edits.
constexpr eAssemblyOptions kView{.expandIntoBody = true};
constexpr eAssemblyOptions kEdit{.keepDeviceMarkers = true};

eHelpItemText assemble(const std::string& content, eAssemblyOptions options, bool forFernlow = false)
{
    const std::string xml = "<item>" + content + "</item>";
    wxXmlDocument document;
    EXPECT_TRUE(loadXml(document, std::vector<std::uint8_t>(xml.begin(), xml.end())));
    g_fernlowModel = forFernlow;
    eHelpItemText text = assembleItemText(document.GetRoot(), options);
    g_fernlowModel = false;
    return text;
}

TEST(HelpItemText, ShowsTheSegmentsOfTheRunningModelOrMarksThemAll)
{
    // Device names are trimmed and split at commas, but an escaped comma joins, so E belongs to
    // neither model. D names no device and is shown for both.
    const std::string item = R"(<headerTD>H</headerTD><bodyTD>
        <device device="glorn" endsWithNewLine="1">A</device>
        <device device=" fernlow ">B</device>
        <device device="glorn,fernlow" startsWithNewLine="1">C</device>
        <device>D</device>
        <device device="glorn\,fernlow">E</device></bodyTD>)";
    EXPECT_EQ(assemble(item, kView).header, "H");
    EXPECT_EQ(assemble(item, kView).body, "A\n\nCD");
    EXPECT_EQ(assemble(item, kView, true).body, "B\nCD");
    // C lists both models and therefore needs no marker.
    EXPECT_EQ(assemble(item, kEdit).body, "{{glorn:A}}\n{{ fernlow :B}}\nC{{:D}}{{glorn\\,fernlow:E}}");
    // Text directly in the body displaces the device segments, so A is left out here.
    EXPECT_EQ(assemble("<bodyTD><device>A</device>plain</bodyTD>", kView).body, "plain");
}

TEST(HelpItemText, PutsLinksAndGeneratedEntriesInTheirPlaces)
{
    const std::string item = R"(<bodyTD>{#1}{7}{2}{#1}.{#2}{#3}{#4}{#5}{#6}</bodyTD>
        <links><link id="7" linkText="a"/><link linkText="b"/></links>
        <defaults><e type="2" text="T"/><e text="x"/><e type="1" text="x"/><e type="-1" text="x"/>
                  <e type="3" text="U"/></defaults>)";
    // `{7}` finds its link by id and `{2}` by position. Entries that yield no text still count, so
    // U is number 5, and `{#6}` stays because there are five entries.
    EXPECT_EQ(assemble(item, kView).body, "TabT.U{#6}");
    EXPECT_EQ(assemble(item, {}).body, "{#1}ab{#1}.{#2}{#3}{#4}{#5}{#6}");
    EXPECT_EQ(assemble(item, {}).generated, "TU");
}

TEST(HelpItemText, BuildsDescriptionTables)
{
    const std::string item =
        R"(<defaults><e type="4"><r name="a" device="fernlow">x</r><r name="b"/></e><e type="5"/></defaults>)";
    EXPECT_EQ(assemble(item, kView).generated, "|Name|Description|\n|b||\n^Name|Description|\n");
    EXPECT_EQ(assemble(item, kView, true).generated, "|Name|Description|\n|a|x|\n|b||\n^Name|Description|\n");
    // For editing, rows of both models are kept. The marker sits in the description cell, or in
    // the name cell where the row has no description.
    EXPECT_EQ(assemble(item, kEdit).generated,
              "|Name|Description|\n|a|{{:fernlow x}}|\n|{{: b}}||\n^Name|Description|\n");
}

} // namespace
