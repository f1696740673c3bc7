/*
 * Gives tests of the definition code a small model to work on and cleans up the program-wide state
 * that they change. A test builds XML as text, for example with frameData(), and turns it into
 * nodes with parse(), which keeps the document in the fixture. loadSmallModel() feeds such nodes
 * to g_memoryMap. The destructor then resets the model, the configuration tree, both log maps, the
 * units and the model flag, so that nothing carries over into the next test.
 */
#pragma once

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/AppConfig.h"
#include "Common/AppIdentity.h"
#include "Common/Xml.h"
#include "support/RecordingPrompts.h"

#include <gmock/gmock.h>

#include <string>

/// A model with an init mask, an analog input, a value list and two tables.
inline constexpr const char* kSmallMemoryMap = R"(<memorymap><variables>
    <symbol name="variablesChecksum" storage="word"/> <symbol name="tablesChecksum" storage="word"/>
    <symbol name="initMask" storage="word" type="paramList"/>
    <symbol name="mode" storage="ubyte" type="paramList"/> <symbol name="gain" storage="ubyte"/>
    <symbol name="ainMin2" storage="sword" divider="10" default="-200"/>
    <symbol name="ainMax2" storage="sword" divider="10" default="600"/>
    <symbol name="ainUnit2" storage="ubyte" type="paramList" default="1"/>
    <paramlist name="initMask"><list name="none" value="0"/><list name="fuel" value="4"/></paramlist>
    <paramlist name="mode"><list name="Off" value="0"/><list name="On" value="3"/></paramlist>
    <paramlist name="ainUnit2"><list name="V" value="0"/><list name="mm" value="1"/></paramlist>
  </variables><tables>
    <symbol name="curve" storage="ubyte" width="4" xBins="cltBins"/>
    <symbol name="surface" storage="ubyte" width="4" height="4" xBins="loadBins" yBins="rpmBins"/>
  </tables></memorymap>)";

/// Leaves the program-wide definitions and settings as it found them at start-up.
class eDefinitionFixture : public testing::Test {
protected:
    // Being a destructor, this also runs after a fatal assertion or an exception in the test body.
    ~eDefinitionFixture() override
    {
        g_fernlowModel = false;
        useImperialUnits(false);
        g_memoryMap.reset();
        g_configTree.clear();
        g_logMap = {};
        g_logMapV2 = {};
    }

    static void useImperialUnits(bool imperial) { g_appConfig.setOption(eOption::UsedUnits, imperial ? 1 : 0); }

    /// The root around `content`; it lasts until the next call.
    const wxXmlNode& parse(const std::string& content)
    {
        // The added root lets the content hold several elements side by side, or none, and still
        // be one XML document.
        const std::string text = "<root>" + content + "</root>";
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // Malformed text throws with the parser's reason, so a typing error in a test shows up at
        // once and not as an empty tree.
        if (const eStatus status = loadXml(m_document, bytes); !status)
            throw std::invalid_argument(status.reason().utf8_string());
        return *m_document.GetRoot();
    }

    // The assertion leaves only this function. Called from SetUp(), it still keeps the test body
    // from running.
    void loadSmallModel() { ASSERT_TRUE(g_memoryMap.parseMemoryMapNode(parse(kSmallMemoryMap), 3073)); }

    /// One channel for each text of attributes, with guids from 0 and "value" in "ubyte" unless the text says
    /// otherwise.
    static std::string frameData(const std::vector<std::string>& symbols, const std::string& afterSymbols = {})
    {
        std::string text = "<frameData><variables>";
        int guid = 0;
        // Taken by value because the missing attributes are appended to it.
        for (std::string attributes : symbols) {
            const auto supply = [&](const std::string& name, const std::string& value) {
                // An attribute already in the text is left alone: "name='a' guid='7'" keeps its 7
                // and only gains storage and type.
                if (attributes.find(name + '=') == std::string::npos)
                    attributes += ' ' + name + "='" + value + "'";
            };
            // The counter moves on even when the text has its own guid, so the default always
            // equals the position: the second channel gets 1 whatever the first one says.
            supply("guid", std::to_string(guid++));
            supply("storage", "ubyte");
            supply("type", "value");
            text += "<symbol " + attributes + "/>";
        }
        // The extra text lands inside the variables element, after the last channel.
        return text + afterSymbols + "</variables></frameData>";
    }

    eRecordingPrompts m_prompts;

private:
    // Owns the nodes that parse() hands out, which is why they last only until its next call.
    wxXmlDocument m_document;
};
