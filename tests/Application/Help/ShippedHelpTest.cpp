// Label: help
#include "Application/Help/HelpContents.h"
#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownDocument.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "support/ShippedDefinitions.h"

#include <set>

namespace {

/// What stands between each `opening` and the next `closing`.
std::vector<wxString> textsAfter(const wxString& html, const wxString& opening, wxUniChar closing)
{
    std::vector<wxString> texts;
    // The search goes on one character after the last find. Where `closing` does not follow,
    // `BeforeFirst` gives the whole rest of the text.
    for (std::size_t at = html.find(opening); at != wxString::npos; at = html.find(opening, at + 1))
        texts.push_back(html.Mid(at + opening.length()).BeforeFirst(closing));
    return texts;
}

// Walks the help from its entry points and follows the links of each page in turn. `m_checked` is
// shared by the whole walk, so a page is tested once, and a failure names the page it was first
// reached from.
class ShippedHelp : public eShippedDefinitionsTest {
protected:
    /// Also checks every page that can be reached from this one.
    void checkPage(const eHelpTopic& topic, const wxString& reachedFrom)
    {
        // The link is noted before the page is read, so pages that link to each other, or to
        // themselves, end the recursion here.
        if (!m_checked.insert(topic.link()).second)
            return;
        const wxString where = topic.link() + " from " + reachedFrom;
        const wxString markup = g_helpManager.getItemMarkup(topic);
        const std::size_t rule = markup.find("--\n");
        // A page is a title, `--`, a line break and then text. The placeholder for a missing item
        // has no such rule and fails here as well.
        EXPECT_TRUE(rule != wxString::npos && markup.length() > rule + 3) << "no text: " << where;
        EXPECT_FALSE(markup.Contains("{#") || markup.Contains("&&include")) << "not expanded: " << where;

        const wxString html = helpMarkupToHtml(markup);
        // An automatic link keeps the typed word `auto` when its target has no name in the tree.
        EXPECT_FALSE(html.Lower().Contains(">auto</a>")) << "a link has no name: " << where;
        // Compares the numbers of opening and closing tags, not their nesting.
        for (const char* tag : {"table", "ul"})
            EXPECT_EQ(textsAfter(html, wxString("<") + tag, '>').size(),
                      textsAfter(html, wxString("</") + tag, '>').size())
                << tag << " left open: " << where;
        for (const wxString& image : textsAfter(html, "<img src=\"", '"'))
            EXPECT_TRUE(wxFileExists(g_helpManager.imagesFolder() + '/' + image)) << image << " in " << where;
        for (const wxString& link : textsAfter(html, "<a href=\"", '"')) {
            // Help links are followed, and any other link must be one to the web.
            if (const std::optional<eHelpTopic> target = parseHelpLink(link))
                checkPage(*target, topic.link());
            else
                EXPECT_TRUE(isWebLink(link)) << link << " in " << where;
        }
    }

    void checkNode(const eTreeNode& node)
    {
        checkPage({node.helpScope, node.helpPath}, "the tree");
        for (const auto& child : node.children())
            checkNode(*child);
    }

    void checkContents(const eHelpContents& contents)
    {
        for (const eHelpContentsEntry& entry : contents) {
            checkPage(entry.topic, "the contents");
            checkContents(entry.children);
        }
    }

    std::set<wxString> m_checked;
};

TEST_P(ShippedHelp, EveryNodeHasAPageWhoseLinksAndImagesResolve)
{
    for (const auto& item : g_configTree.items)
        checkNode(*item);
    for (const eTreeHelpRef& item : listTreeHelpItems(g_logMap))
        checkPage({item.scopeFile, item.name}, "the tree");

    // Pages of the contents may not appear in the tree, so they are a starting point of their own.
    eHelpContents contents;
    ASSERT_TRUE(readGeneralHelpContents(contents));
    checkContents(contents);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedHelp, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

} // namespace
