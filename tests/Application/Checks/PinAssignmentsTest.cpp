// Label: pins
#include "Application/Checks/PinAssignments.h"
#include "Application/Checks/WiringTable.h"
#include "Application/Definitions/Names.h"
#include "Application/UserLogic/UserFunctions.h"
#include "support/FileFaults.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Runs each test once for each shipped definition. The tests change g_memoryMap and then ask for
// the assignments again through the helpers, since a result fetched earlier would not show the
// change.
class PinAssignments : public eShippedDefinitionsTest {
protected:
    // Looks among the outputs first and then the inputs. For an unknown name the search ends at
    // the size of the list, so at() throws and the test fails rather than reading past the end.
    static ePinAssignment pin(const wxString& name)
    {
        auto pins = findOutputAssignments(g_memoryMap, g_configTree);
        std::ranges::copy(findInputAssignments(g_memoryMap, g_configTree), std::back_inserter(pins));
        return pins.at(std::ranges::find(pins, name, &ePinAssignment::name) - pins.begin());
    }

    static std::vector<std::string> usesOf(const wxString& name)
    {
        std::vector<std::string> texts;
        for (const ePinUse& use : pin(name).uses)
            texts.push_back(use.text.utf8_string());
        return texts;
    }

    /// Gives the variable the first choice whose label holds the text.
    static void choose(const eNameRef& name, const wxString& text)
    {
        eMemoryMapEntry& variable = *g_memoryMap.findVariable(name);
        const auto& items = variable.paramList.items;
        // The label only has to contain the text and the first match wins, so the order of the
        // list decides between "Fn 1" and "Fn 10". If no label matches, at() throws.
        const auto item = std::ranges::find_if(items, [&](const auto& each) { return each.label.Contains(text); });
        // The variable stores the key of the choice, which need not equal its position in the
        // list.
        variable.setValue(items.at(item - items.begin()).key);
    }

    // Writes the page to the same path each time and returns what is on disk, so it reflects the
    // settings at the moment of the call.
    std::string report()
    {
        EXPECT_TRUE(buildWiringTable(path, g_fernlowModel, g_memoryMap, g_configTree));
        return readTestFile(path);
    }

    eTempHome home;
    // Initialised from home, so it must stay declared after it.
    wxString path = home.path("wiring.html");
};

} // namespace

TEST_P(PinAssignments, TheDefaultsHaveNoConflict)
{
    const auto outputs = findOutputAssignments(g_memoryMap, g_configTree);
    EXPECT_EQ(outputs.size(), 22U);
    EXPECT_EQ(findInputAssignments(g_memoryMap, g_configTree).size(), 77U);
    EXPECT_TRUE(std::ranges::none_of(outputs, &ePinAssignment::isConflict));
    EXPECT_THAT(usesOf("Aux 1"), ElementsAre("Outputs/Fuel pump/Output"));
    EXPECT_THAT(report(), Not(HasSubstr("Multiple assignments")));
}

TEST_P(PinAssignments, OnlyCoilsMayShareAnOutput)
{
    for (const eMemoryMapEntry& variable : g_memoryMap.variables) {
        if (variable.paramListName.StartsWith("ignitionOutputs"))
            choose(variable.name, "Ignition output 1");
    }
    // Makes sure the coils really share the output; otherwise the check for no conflict would pass
    // for want of a second use.
    EXPECT_GT(usesOf("Ignition output 1").size(), 1U);
    EXPECT_FALSE(pin("Ignition output 1").isConflict());
    EXPECT_THAT(report(), Not(HasSubstr("Multiple assignments")));

    // Functions count from 0 here but from 1 in the report, so index 11 appears as "Fn 12". Its
    // output number 17 is the ignition output the coils already share, and one user that is not a
    // coil is enough for a conflict.
    g_userFunctions.setFunction(11, {.output = 17});
    EXPECT_TRUE(pin("Ignition output 1").isConflict());
    EXPECT_THAT(report(), HasSubstr("<br>Fn 12</td><td>Multiple assignments"));
}

TEST_P(PinAssignments, SettingsTakeOverTheBridges)
{
    g_memoryMap.setVariableValue(vars::boostControlType, 2);
    EXPECT_THAT(usesOf("HBRIDGE1 A"), IsEmpty());
    EXPECT_THAT(usesOf("HBRIDGE2 B"), ElementsAre("Boost/Parameters/EWG"));

    // Not every shipped definition need have this variable. The result tells whether it was set,
    // and a conflict on HBRIDGE1 B is expected only then. The boost setting from above is still in
    // force.
    const bool hasThrottle = g_memoryMap.setVariableValue(vars::dbwMode, 1);
    g_memoryMap.setVariableValue(vars::idleValveType, 5);
    EXPECT_EQ(pin("HBRIDGE1 B").isConflict(), hasThrottle);
    EXPECT_TRUE(pin("HBRIDGE2 A").isConflict());
}

TEST_P(PinAssignments, ANumberMatchesWholeAndAnUnlistedValueNothing)
{
    const auto withFunctions = std::ranges::find_if(
        g_memoryMap.variables, [](const eMemoryMapEntry& variable) { return variable.paramListName == "switches"; });
    // Each name begins with a shorter one that is also a valid input: "Fn 10" with "Fn 1", "CAN
    // switch 12" with "CAN switch 1". The shorter one must stay without a use.
    for (const char* name : {"Fn 10", "CAN switch 12"}) {
        choose(withFunctions->name, name);
        EXPECT_EQ(usesOf(name).size(), 1U) << name;
        EXPECT_THAT(usesOf("Fn 1"), IsEmpty());
        EXPECT_THAT(usesOf("CAN switch 1"), IsEmpty());
    }

    eMemoryMap map;
    defineModel(map, "<symbol name='fan' storage='ubyte' type='paramList:auxOutputs'/>"
                     "<paramlist name='auxOutputs'><list name='Aux 1' value='1'/></paramlist>");
    // The list offers only the key 1, so 9 has no label that could be matched to an output.
    map.setVariableValue("fan", 9);
    EXPECT_THAT(findOutputAssignments(map, g_configTree)[6].uses, IsEmpty());
}

TEST_P(PinAssignments, AUserFunctionReadsTheInputOfItsChannel)
{
    const int guid = g_logMap.findEntry(channels::analogIn4)->guid;
    for (int function : {0, 4})
        ASSERT_TRUE(g_userFunctions.insertOperator(function, 0, {.channelIdx = guid}));
    // Functions 0 and 4 show up as "Fn 1" and "Fn 5". A superset is enough because the definition
    // may give this input other uses of its own.
    EXPECT_THAT(usesOf("Analog input 4"), testing::IsSupersetOf({"Fn 1", "Fn 5"}));
}

TEST_P(PinAssignments, TheReportIsWellFormedAndHasTheModelsPins)
{
    // The name holds the characters that HTML reserves, to show that the report escapes them.
    g_memoryMap.userNames.setUserName(6, "Pump <a>, b & c");
    std::string page = report();
    EXPECT_THAT(page, HasSubstr("<td>Aux 1</td><td>G21</td><td>Pump &lt;a&gt;, b &amp; c</td>"));
    EXPECT_THAT(page, HasSubstr("Throttle position sensor (TPS) - main signal</td><td>Assigned"));
    EXPECT_THAT(page, HasSubstr(g_fernlowModel ? "Ignition output 5</td><td>B8<" : "Ignition output 5</td><td>B1<"));
    // The search respects case, so "CAN switch 1" does not count as "Switch 1". The entry must be
    // missing on the older model and present otherwise.
    EXPECT_EQ(page.find("Switch 1") == std::string::npos, g_fernlowModel);

    const std::size_t body = page.find("<body>");
    // Only the body element is parsed: the text is cut just before the closing html tag, which
    // leaves one root for the XML parser.
    EXPECT_NO_THROW(parseTestXml(page.substr(body, page.find("</html>") - body)));
    // The model flag is reversed so that this write asks for a different page from the one
    // report() has left at the path.
    expectSafeSave(path, [&] { return bool(buildWiringTable(path, !g_fernlowModel, g_memoryMap, g_configTree)); });
}

INSTANTIATE_TEST_SUITE_P(Shipped, PinAssignments, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);
