// Label: foundation
#include "Common/Bytes.h"
#include "Common/Xml.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <gmock/gmock.h>

namespace {

std::string repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string asUtf16(std::string_view ascii, bool bigEndian)
{
    std::string result = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii)
        result += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return result;
}

} // namespace

TEST(Xml, LookupsSeeOnlyElementsAndFallBackOnBadValues)
{
    wxXmlDocument document;
    ASSERT_TRUE(loadXml(document, asBytes(R"(<r>words<!--c--><a id="1" n="4294967297" x="1.5"/><b/><a n="-3"/></r>)")));
    const wxXmlNode* root = document.GetRoot();

    wxString names;
    for (const wxXmlNode* child : xmlChildren(root))
        names += child->GetName();
    EXPECT_EQ(names, "aba");
    EXPECT_EQ(countXmlChildren(root, "a"), 2);
    EXPECT_EQ(findXmlChild(root, "text"), nullptr);
    EXPECT_EQ(findXmlChild(nullptr, "a"), nullptr);
    EXPECT_EQ(getXmlAttributeInt(findXmlChildById(root, "a", ""), "n", 9), -3);
    EXPECT_EQ(getXmlAttributeInt(findXmlChildById(root, "a", "1"), "n", 9), 9);
    EXPECT_EQ(getXmlAttributeDouble(findXmlChild(root, "a"), "x", 9), 1.5);
    EXPECT_EQ(getXmlChildAttribute(root, "c", "n", "none"), "none");
}

TEST(Xml, AttributeNamesMatchWholeAndExactlyAsLiteralsAndAsTexts)
{
    wxXmlDocument document;
    ASSERT_TRUE(loadXml(document, asBytes(R"(<r ab="1" abc="2" Ab="3" a="4"/>)")));
    const wxXmlNode* root = document.GetRoot();
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"ab", "1"}, {"abc", "2"}, {"Ab", "3"}, {"a", "4"}, {"abcd", "-"}, {"b", "-"}, {"AB", "-"}, {"", "-"},
    };
    for (const auto& [name, expected] : kCases) {
        EXPECT_EQ(getXmlAttribute(root, name, "-"), expected) << name;
        EXPECT_EQ(getXmlAttribute(root, wxString(name), "-"), expected) << name;
    }
}

TEST(Xml, ABadDocumentChangesNothingAndLogsNothing)
{
    wxXmlDocument document;
    createXmlRoot(document, "kept");
    wxLogBuffer log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    for (const char* text : {"", "<", "<a", "<a b='", "<!--", "<a/><b/>", "<a>\xFF</a>", "</a>"})
        EXPECT_FALSE(loadXml(document, asBytes(text))) << text;
    EXPECT_THAT(loadXml(document, asBytes("<a>\n\n</b>")).reason().utf8_string(), testing::HasSubstr("line 3"));
    wxLog::SetActiveTarget(previous);

    EXPECT_EQ(log.GetBuffer(), "");
    EXPECT_EQ(document.GetRoot()->GetName(), "kept");
}

TEST(Xml, EndlessNestingIsRefusedHoweverItIsDisguised)
{
    const auto nested = [](std::string_view opening, int depth) {
        return repeated(opening, depth) + repeated("</a>", depth);
    };
    wxXmlDocument document;
    for (const char* opening : {"<a>", "<a b='/>'>", "<a><!--</a>-->", "<a><![CDATA[</a>]]>", "<a><?p </a>?>"}) {
        EXPECT_TRUE(loadXml(document, asBytes(nested(opening, kMaxXmlDepth)))) << opening;
        EXPECT_FALSE(loadXml(document, asBytes(nested(opening, kMaxXmlDepth + 1)))) << opening;
    }
    for (const bool bigEndian : {false, true}) {
        EXPECT_TRUE(loadXml(document, asBytes(asUtf16(nested("<a><b/>", kMaxXmlDepth), bigEndian))));
        EXPECT_FALSE(loadXml(document, asBytes(asUtf16(nested("<a><!--</a>-->", kMaxXmlDepth + 1), bigEndian))));
    }
    EXPECT_FALSE(loadXml(document, asBytes(repeated("<a>", 1'000'000))));
    EXPECT_FALSE(loadXml(document, asBytes("<!DOCTYPE a [<!ENTITY e '<a/>'>]><a>&e;</a>")));
    EXPECT_TRUE(loadXml(document, asBytes("<!DOCTYPE a><a/>")));
}

TEST(Xml, WhateverIsWrittenCanBeReadAgain)
{
    const wxString awkward = L" <\"Łódź\" & '日本'>\t\r\n";
    wxXmlDocument written;
    wxXmlNode* root = createXmlRoot(written, "r", {{"value", "old"}});
    EXPECT_TRUE(setXmlAttribute(root, "value", awkward));
    EXPECT_FALSE(setXmlAttribute(root, "forbidden", L"a\x01-\xFFFF"));
    addXmlText(addXmlChild(root, "note"), awkward);

    wxXmlDocument read;
    ASSERT_TRUE(loadXml(read, xmlToBytes(written), wxXMLDOC_KEEP_WHITESPACE_NODES));
    EXPECT_EQ(getXmlAttribute(read.GetRoot(), "value"), awkward);
    EXPECT_EQ(getXmlAttribute(read.GetRoot(), "forbidden"), "a?-?");
    EXPECT_EQ(findXmlChild(read.GetRoot(), "note")->GetNodeContent(), awkward);
}

TEST(Xml, ADocumentInAnotherEncodingIsSavedAsUtf8)
{
    wxXmlDocument document;
    ASSERT_TRUE(loadXml(document, asBytes("<?xml version='1.0' encoding='ISO-8859-1'?><a b='\xB0'/>")));
    EXPECT_EQ(asChars(xmlToBytes(document)), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"\xC2\xB0\"/>\n");

    // The parser takes some characters as names in ISO-8859-1 only: such a document would not read back.
    const struct {
        const char* text;
        bool isRead;
    } cases[] = {
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a \xB5='1'/>", false},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a><\xB5/></a>", false},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a><?\xB5 x?></a>", false},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><?\xB5?><a/>", false},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><?\xE9t\xE9 x?><a/>", true},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a \xE9t\xE9='1'><\xC9/></a>", true},
        {"<a \xC3\xA9t\xC3\xA9='1'/>", true},
    };
    for (const auto& [text, isRead] : cases) {
        createXmlRoot(document, "kept");
        const eStatus status = loadXml(document, asBytes(text));
        EXPECT_EQ(static_cast<bool>(status), isRead) << text;
        if (status)
            EXPECT_TRUE(loadXml(document, xmlToBytes(document))) << text;
        else
            EXPECT_EQ(document.GetRoot()->GetName(), "kept") << text;
    }
}

namespace {

/// Every node's kind, name, content, line and attributes, in order.
std::string outline(const wxXmlNode* node)
{
    std::string text =
        wxString::Format("%d %s [%s] %d", node->GetType(), node->GetName(), node->GetContent(), node->GetLineNumber())
            .utf8_string();
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        text += " " + (attribute->GetName() + "=" + attribute->GetValue()).utf8_string();
    text += " {";
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        text += outline(child);
    return text + "}";
}

} // namespace

TEST(Xml, TheTreeIsTheToolkitsWhateverTheText)
{
    const std::string lines = repeated("line &amp; more\n", 3000);
    const std::string documents[] = {
        "<?xml version='1.0'?>\n<!--before--><?pi data?>\n<r a='1' b=\"2\" c='&lt;&#x41;'>\n  <e/>\n</r>\n<!--after-->",
        "<r>\n  text\n  <![CDATA[ <raw> ]]>  \n  tail \n<e>  </e> <e>\r\n</e></r>",
        "<r>\n\n  lead<e/>\n  \n<e>x</e>y&#10;z</r>",
        "<r><![CDATA[]]><![CDATA[a]]>b<!---->c</r>",
        "<r>" + lines + "</r>",
        "<r>\n" + lines + "<e/>" + lines + "</r>",
        "<?xml version='1.0' encoding='windows-1252'?><r a='\x80\xE9'>\x93q\x94</r>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xB0'/>",
        "\xEF\xBB\xBF<r \xC3\xA9='\xE6\x97\xA5'/>",
        asUtf16("<r a='1'>\n<e/>text</r>", false),
        asUtf16("<r a='1'>\n<e/>text</r>", true),
    };
    for (const std::string& text : documents) {
        for (const int flags : {wxXMLDOC_NONE, wxXMLDOC_KEEP_WHITESPACE_NODES}) {
            wxXmlDocument toolkits;
            wxMemoryInputStream stream(text.data(), text.size());
            ASSERT_TRUE(toolkits.Load(stream, "UTF-8", flags)) << text;
            wxXmlDocument ours;
            ASSERT_TRUE(loadXml(ours, asBytes(text), flags)) << text;
            EXPECT_EQ(outline(ours.GetDocumentNode()), outline(toolkits.GetDocumentNode())) << text << flags;
        }
    }
}

TEST(Xml, ALongTokenIsReadWhole)
{
    const std::string value(std::size_t{3} << 20, 'v');
    const std::string comment = repeated("c\n", 1 << 20);
    wxXmlDocument document;
    ASSERT_TRUE(loadXml(document, asBytes("<r a='" + value + "'><!--" + comment + "-->" + value + "</r>")));
    EXPECT_EQ(getXmlAttribute(document.GetRoot(), "a").length(), value.size());
    EXPECT_EQ(document.GetRoot()->GetChildren()->GetContent().length(), comment.size());
    EXPECT_EQ(document.GetRoot()->GetNodeContent().length(), value.size());
    EXPECT_FALSE(loadXml(document, asBytes("<r a='" + value + "/>")));
}
