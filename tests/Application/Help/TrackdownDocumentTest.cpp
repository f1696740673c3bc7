// Label: help
#include "Application/Help/TrackdownDocument.h"
#include "Common/Text.h"
#include "support/ShippedDefinitions.h"

namespace {

using namespace std::string_literals;

// Converts Trackdown markup to HTML and compares the result character by character. This helper
// strips the fixed frame that `toHtml` puts round a page: `StartsWith` leaves what follows the
// head in `rest`, and `EndsWith` leaves what precedes the tail in `body`. If the frame differs,
// the test fails and the body comes back empty. The other tests work on the document's text
// itself: replacing placeholders, cutting out an include and locating links. Only the test of
// automatic links needs a loaded project definition, since the names come from its tree.
std::string bodyOf(const std::string& markup, bool rawHtml = true, bool showInternal = false)
{
    eTrackdownDocument document(rawHtml);
    document.showInternal = showInternal;
    document.setText(fromUtf8(markup));
    wxString rest;
    wxString body;
    EXPECT_TRUE(document.toHtml().StartsWith("<html>\r\n<body>\r\n", &rest));
    EXPECT_TRUE(rest.EndsWith("</body>\r\n</html>\r\n", &body));
    return body.utf8_string();
}

const auto kTable = R"(<table cellspacing="1" bgcolor="#383838">)"s;
const auto kRow = R"(<tr bgcolor="#FFFFFF">)"s;
const auto kHead = R"(<th><font color="white">)"s;

// The attributes follow `src=` directly, so callers pass the file name with its quotes.
std::string picture(const std::string& attributes)
{
    return R"(<table width = "100%" height = "100%"><tr><td align = "center" valign = "middle"><img src=)" +
           attributes + "></td></tr></table>";
}

TEST(TrackdownDocument, ConvertsEveryConstruct)
{
    // The cases pin exact output, also for markup that is cut short. In the one with four nested
    // styles the line end closes them innermost first, and the `**` after it opens a new bold. A
    // run of spaces shrinks to one, while a tab becomes five fixed spaces and swallows the spaces
    // after it. Internal text between `@@` is hidden, but its line breaks and links still come
    // out.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"## Title\nText", "<font size=\"+5\"><b> Title</font></b><br>\r\nText"},
        {" ## Title", " ## Title"},
        {"## A--\n##B", "<font size=\"+5\"><b> A<hr></font></b>##B"},
        {"a**b**c __d__ `e` !!f!!", "a<b>b</b>c <i>d</i> <code>e</code> <font color=\"red\">f</font>"},
        {"!!`__**b\n**", "<font color=\"red\"><code><i><b>b</b></i></code></font><br>\r\n<b>"},
        {"* one\n* two\nend", "<ul>\n<li>one</li><li>two</li>\n</ul>end"},
        {"2 * 3", "2 <ul>\n<li>3"},
        {"a*", "a<ul>\n<li>"},
        {"|A|B|\n|1|^|\nx", kTable + "<tr bgcolor=\"#000000\">" + kHead + "A</font></th>" + kHead +
                                "B</font></th></tr>" + kRow + "<td>1</td><td>^</td></tr></table><br>\r\nx"},
        {"||1|2|\n", kTable + kRow + "<td>1</td><td>2</td></tr></table><br>\r\n"},
        {"^A|\r\n", kTable + "<tr bgcolor=\"#3963bf\">" + kHead + "A</font></th>" + kHead},
        {"[Text](help://scope/item).", "<a href=\"help://scope/item\">Text</a>."},
        {"[**a**](b(c)d", "<a href=\"b(c\">**a**</a>d"},
        {"[a](b\nc", "<a href=\"b\">a</a>c"},
        {"[a]()[b](c", "<a href=\"\">a</a><a href=\"c>b</a>"},
        {"[Text] [](x) [Text](", "[Text] [](x) [Text]("},
        {"[**a\nb", "[**a<br>\r\nb"},
        {"[](x\nb", "[](x&#13;&#10;<br>b"},
        {"see http://x/y.z, then", "see <a href=\"http://x/y.z\">http://x/y.z</a>, then"},
        {"HTTPS://a..b%20", "<a href=\"HTTPS://a..b\">HTTPS://a..b</a>%20"},
        {"http://x/yz", "http://x/yz"},
        {"a   b\t   c", "a b&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;c"},
        {"<b>\\*\\[a$$b\r\\", "<b>*[ab "},
        {"é’\x7f\\é", "&#233;'&#127;é"},
        {"a@@n \\*[x]\n**[b](c)@@d", "a<br>\r\n<b><a href=\"c\">b</a>d"},
        {"![](a.png)b", picture("\"a.png\"") + "b"},
        {"![alt]x(a(.png 10 x 20)", picture("\"a(.png\" WIDTH=10  HEIGHT= 20")},
        {"![](a.png 10\nb", picture("\"a.png\"") + "b"},
        {"![x\nb", "<br>\r\nb"},
        {"![x] y\nb", "b"},
    };
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(bodyOf(markup), html) << markup;

    // Without raw HTML the special characters are escaped, except one that follows a backslash.
    EXPECT_EQ(bodyOf("<b>'\"&\\<", false), "&lt;b&gt;&apos;&quot;&amp;<");
    EXPECT_EQ(bodyOf("@@note@@", true, true), "<font color=\"red\"><b>note</b></font>");
}

TEST(TrackdownDocument, SubstitutesTheFirstEntryOnlyWhenGivenAText)
{
    eTrackdownDocument document(false);
    document.setText("{#1}{#2}{#1}", "x");
    // `{#1}` is replaced wherever it occurs, and `{#2}` is left alone.
    EXPECT_EQ(document.text(), "x{#2}x");
    document.setText("{#1}");
    EXPECT_EQ(document.text(), "{#1}");
}

TEST(TrackdownDocument, ReadsAnInclude)
{
    eTrackdownDocument document(false);
    wxString scope;
    wxString item;
    document.setText("a&&include(help://scope/group/item)rest");
    EXPECT_TRUE(document.parseInclude(scope, item));
    // The scope ends at the first slash, and the rest is the item even if it contains more
    // slashes. The text that remains starts at the bracket.
    EXPECT_EQ(scope + ' ' + item + ' ' + document.text(), "scope group/item (help://scope/group/item)rest");

    document.setText("a&&include(b");
    EXPECT_FALSE(document.parseInclude(scope, item));
    // A failed parse empties both results, which still held the values from the include above, and
    // cuts the text all the same.
    EXPECT_EQ(scope + item + document.text(), "(b");
}

TEST(TrackdownDocument, FindsLinksAnywhereInALongText)
{
    eTrackdownDocument document(false);
    document.setText("[a](b) [no] ![](p)" + wxString('x', 70000) + "[c](d\n");
    // A span is a start and a length. The prefix has 18 characters, so the second link starts at
    // 70018. It is ended by the line break, which counts as its sixth character. An image and
    // brackets without a target are not links.
    EXPECT_EQ(document.findLinks(), (std::vector<eTrackdownDocument::eSpan>{{0, 6}, {70018, 6}}));
}

TEST(TrackdownDocument, AutomaticLinksTakeTheNameFromTheTree)
{
    ASSERT_TRUE(loadProjectDefinition(3073, true));
    // A capital in the typed word keeps the name as it is, while `auto` lowers its first letter
    // only. Where the tree has no such item, the typed word stays.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Auto", "Timers/Timer1", "Timer #"},         {"auto", "timers/Timer1", "timer #"},
        {"AUTO", "Timers/Timers", "Timers"},          {"auto", "MiscElements/log_TuneDisplay", "tune Display"},
        {"Auto", "MiscElements/log_nothing", "Auto"}, {"auto", "Nowhere/Timer1", "auto"},
    };
    for (const auto& [typed, target, shown] : cases) {
        EXPECT_EQ(bodyOf("["s + typed + "](help://" + target + ")"),
                  "<a href=\"help://"s + target + "\">" + shown + "</a>");
    }
}

} // namespace
