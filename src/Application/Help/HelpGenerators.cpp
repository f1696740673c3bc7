/*
 * Builds the pieces of scope file items and takes edited bodies apart: headings with path links,
 * axis and channel lists as markup, and the stored form of links and model segments. For a body,
 * extractLinks swaps the links for numbered placeholders in place, and splitDeviceSegments cuts a
 * text at the model markers and records line feeds at the edges as flags. Nothing is kept between
 * calls. New elements are returned as unique pointers, for the caller to attach to a tree.
 */
#include "Application/Help/HelpGenerators.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Help/HelpItemText.h"
#include "Application/Help/HelpTopic.h"
#include "Application/Help/TrackdownDocument.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Xml.h"

#include <algorithm>

namespace {

constexpr int kNoPriority = 255;
constexpr wchar_t kGroupSeparator = 29;
constexpr wchar_t kDelete = 127;

std::unique_ptr<wxXmlNode> headerElement(const wxString& text)
{
    auto header = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "headerTD");
    addXmlText(header.get(), text);
    return header;
}

wxString describeAxis(char axis, const std::vector<wxString>& variables, const eMemoryMap& model)
{
    // A single variable is written on the heading's line; with two or more, each gets a line of
    // its own below. Variables without a table in the model are left out.
    const bool isSingle = variables.size() < 2;
    wxString text = isSingle ? wxString::Format("**%c axis:**", axis)
                             : wxString::Format("**Multiple %c-axes available: **\n", axis);
    for (const wxString& variable : variables) {
        if (const eMemoryMapTblEntry* table = model.findTable(variable))
            text << (isSingle ? " " : "&emsp ") << table->desc << " [" << table->getUnit() << "]\n";
    }
    return text;
}

// Moves one leading line feed from the text into the flag: "\nb" starting at 10 becomes "b"
// starting at 11. A second line feed would stay in the text.
void stripLeadingLineFeed(eDeviceSegment& segment)
{
    segment.startsWithNewLine = segment.text.StartsWith("\n");
    if (segment.startsWithNewLine) {
        segment.text.erase(0, 1);
        ++segment.start;
    }
}

void stripTrailingLineFeed(eDeviceSegment& segment)
{
    segment.endsWithNewLine = segment.text.EndsWith("\n");
    if (segment.endsWithNewLine) {
        segment.text.RemoveLast();
        --segment.end;
    }
}

void addSharedSegment(std::vector<eDeviceSegment>& segments, const wxString& text, std::size_t start, std::size_t end)
{
    // Two markers side by side, or a marker at the edge of the text, leave nothing to store here.
    if (start == end)
        return;
    eDeviceSegment segment{static_cast<int>(start), static_cast<int>(end), kBothModelsDevice,
                           text.Mid(start, end - start)};
    // Whichever strip runs first takes a lone "\n", so it is flagged once and comes back as one
    // line feed, not two.
    stripTrailingLineFeed(segment);
    stripLeadingLineFeed(segment);
    segments.push_back(std::move(segment));
}

} // namespace

wxString pathLinks(eHelpPathStack pathStack)
{
    wxString links;
    // The outermost path is the scope for each link. With an empty stack the loop body does not
    // run, so front() is not reached.
    for (const wxString& path : pathStack)
        links << "[Auto](" << eHelpTopic::inScope(pathStack.front(), path).link() << ") ";
    return links;
}

wxString pathHeaderText(eHelpPathStack pathStack, const wxString& name)
{
    return '\n' + pathLinks(pathStack) + "\n##" + name;
}

std::unique_ptr<wxXmlNode> makeHeaderElement(const wxString& name)
{
    return headerElement("##" + name);
}

std::unique_ptr<wxXmlNode> makeHeaderElement(const wxString& name, eHelpPathStack pathStack)
{
    return headerElement(pathHeaderText(pathStack, name));
}

std::unique_ptr<wxXmlNode> extractLinks(wxString& body)
{
    eTrackdownDocument document(false);
    document.setText(body);

    auto links = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "links");
    wxString stored;
    std::size_t copied = 0;
    int id = 0;
    // The positions refer to the unchanged body, which is why the result grows in a separate
    // string. Links have to come in ascending order without overlap, as each step copies the text
    // between the previous link and this one. Ids count from 1.
    for (const auto& [start, length] : document.findLinks()) {
        ++id;
        addXmlChild(links.get(), "link", {{"id", std::to_string(id)}, {"linkText", body.Mid(start, length)}});
        stored << body.Mid(copied, start - copied) << linkPlaceholder(id);
        copied = start + length;
    }
    body = stored + body.Mid(copied);
    return links;
}

wxString axesDescription(const eParamBlock& tableNode, const eMemoryMap& model)
{
    wxString text = describeAxis('X', tableNode.getXAxisVariables(model), model);
    const eMemoryMapTblEntry* table = model.findTable(tableNode.variable);
    // A table of height 1 gets no Y part, nor does one that the model lacks.
    if (table && table->height > 1)
        text += describeAxis('Y', tableNode.getYAxisVariables(model), model);
    return text;
}

wxString logGroupChannelList(int group, const eLogMap& logMap)
{
    if (group < 0 || group >= std::ssize(logMap.logGroups))
        return {};
    const eLogGroup& logGroup = logMap.logGroups[group];
    std::vector<const eLogMapEntry*> channels;
    for (const eLogGroup::eMember& member : logGroup.members)
        channels.push_back(&logMap.getEntry(member.channel));

    // When no channel has a priority, the members keep the group's order. Otherwise unmarked
    // channels come before marked ones, since false sorts below true, and each half ascends by
    // priority: (false, 9), (true, 2), (true, 255). Equal keys keep their order.
    if (std::ranges::any_of(channels, [](const eLogMapEntry* channel) { return channel->priority != kNoPriority; })) {
        std::ranges::stable_sort(channels, {}, [&](const eLogMapEntry* channel) {
            const eLogGroupTag* tag = channel->findGroup(logGroup.name);
            return std::pair(tag && tag->marked, channel->priority);
        });
    }

    wxString list;
    for (const eLogMapEntry* channel : channels)
        list << "* " << channel->userName << '\n';
    return list;
}

// The node must have a parent. RemoveChild only detaches it, so the delete is needed to free it,
// and pointers into its subtree are invalid afterwards.
void removeNode(wxXmlNode* node)
{
    node->GetParent()->RemoveChild(node);
    delete node;
}

wxString escapeControlCharacters(const wxString& text)
{
    wxString escaped;
    for (const wchar_t c : text) {
        // A carriage return, for instance, becomes "&#xD;", and 127 becomes "&#x7F;".
        if ((c < L' ' || c == kDelete) && c != L'\t' && c != L'\n' && c != kGroupSeparator)
            escaped += wxString::Format("&#x%X;", static_cast<unsigned>(c));
        else
            escaped += c;
    }
    return escaped;
}

// "a\n{{glorn:b}}c" gives "a" for both models with endsWithNewLine set, "b" for glorn from 2 to
// 11, and "c" for both models from 13 to 14.
std::vector<eDeviceSegment> splitDeviceSegments(const wxString& text)
{
    constexpr std::size_t kBraces = 2;

    std::vector<eDeviceSegment> segments;
    std::size_t sharedStart = 0;
    std::size_t close = 0;
    for (std::size_t open = text.find("{{"); open != wxString::npos; open = text.find("{{", close + kBraces)) {
        close = text.find("}}", open);
        // An opening without its end is ordinary text too; the call after the loop takes in the
        // rest.
        if (close == wxString::npos)
            break;
        const wxString inside = text.Mid(open + kBraces, close - open - kBraces);
        // sharedStart stays where it is, so these braces become part of the next shared segment.
        if (!inside.Contains(':'))
            continue;

        addSharedSegment(segments, text, sharedStart, open);
        eDeviceSegment segment{static_cast<int>(open), static_cast<int>(close), inside.BeforeFirst(':'),
                               inside.AfterFirst(':')};
        stripLeadingLineFeed(segment);
        stripTrailingLineFeed(segment);
        segments.push_back(std::move(segment));
        sharedStart = close + kBraces;
    }
    addSharedSegment(segments, text, sharedStart, text.length());
    return segments;
}
