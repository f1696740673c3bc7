/*
 * Turns a stored help item into an editable draft and writes the edited draft back into its scope
 * file. Reading joins the model segments into one markup text in which device markers and
 * placeholders such as "{#1}" stay; saving loads the file again, takes that text apart into links
 * and segments, and replaces the stored ones. Table rows travel separately and are matched by
 * position, so reading and saving gather them through the same function. The header and the row
 * names are read but not written back.
 */
#include "Application/Help/HelpDraft.h"

#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownDocument.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

namespace {

// Joins the rows of the plain and blue tables into one flat list, across entries. The pointers
// belong to the document and hold only while it lives and the rows stay in it.
std::vector<wxXmlNode*> descriptionRows(const wxXmlNode* item)
{
    std::vector<wxXmlNode*> rows;
    for (const wxXmlNode* entry : xmlChildren(findXmlChild(item, "defaults"))) {
        const auto type = static_cast<eHelpEntryType>(getXmlAttributeInt(entry, "type", 0));
        if (type != eHelpEntryType::PlainTable && type != eHelpEntryType::BlueTable)
            continue;
        for (wxXmlNode* row : xmlChildren(entry))
            rows.push_back(row);
    }
    return rows;
}

void removeChildren(wxXmlNode* element)
{
    // removeNode detaches the first child, so each pass finds its successor until none is left.
    while (wxXmlNode* child = element->GetChildren())
        removeNode(child);
}

void setText(wxXmlNode* element, const wxString& text)
{
    removeChildren(element);
    // The XML reader drops white space that leads a text and ends at a line's end or an entity, but not in CDATA.
    const std::size_t firstInk = text.find_first_not_of(" \t");
    // "  \nx" and "  <b" go into CDATA, while "<b" has no blank in front and stays an ordinary
    // text. A text that holds "]]>" cannot, as that would end the section early.
    const bool wouldBeDropped = !text.empty() && (firstInk == wxString::npos || text[firstInk] == '\n' ||
                                                  (firstInk > 0 && wxString("<>&").Contains(text[firstInk])));
    if (wouldBeDropped && !text.Contains("]]>"))
        element->AddChild(new wxXmlNode(wxXML_CDATA_SECTION_NODE, wxString(), text));
    else
        addXmlText(element, text);
}

/// A line feed that belongs to one model's segment is edited outside its marker. This moves it back in, or the other
/// model's page would gain an empty line that ends a list or a table.
wxString returnLineFeedsToMarkers(wxString markup, const wxXmlNode* storedBody)
{
    // With a stored "glorn" segment that starts with a line feed, "a\n{{glorn:b}}" becomes
    // "a{{glorn:\nb}}". The search resumes where the previous marker closed, so repeated markers
    // of one model pair up with their segments in order.
    std::size_t from = 0;
    for (const wxXmlNode* segment : xmlChildren(storedBody)) {
        const wxString device = getXmlAttribute(segment, "device");
        if (device == kBothModelsDevice)
            continue;
        const wxString opening = "{{" + device + ':';
        const std::size_t open = markup.find(opening, from);
        const std::size_t close = open == wxString::npos ? open : markup.find("}}", open);
        if (close == wxString::npos)
            continue;
        // Both replacements keep the length of the markup, so `close` is still right after the
        // first one.
        if (getXmlAttribute(segment, "startsWithNewLine") == "1" && open > 0 && markup[open - 1] == '\n')
            markup.replace(open - 1, opening.length() + 1, opening + '\n');
        if (getXmlAttribute(segment, "endsWithNewLine") == "1" && markup.Mid(close, 3) == "}}\n")
            markup.replace(close, 3, "\n}}");
        from = close;
    }
    return markup;
}

void writeBody(wxXmlNode* item, wxString markup)
{
    std::unique_ptr<wxXmlNode> links = extractLinks(markup);
    wxXmlNode* body = findXmlChild(item, "bodyTD");
    if (!body)
        body = addXmlChild(item, "bodyTD");
    // The old segments carry the line feed flags, so this has to run before they are removed.
    markup = returnLineFeedsToMarkers(markup, body);
    removeChildren(body);
    for (const eDeviceSegment& segment : splitDeviceSegments(markup)) {
        setText(addXmlChild(body, "device",
                            {{"device", segment.device},
                             {"endsWithNewLine", segment.endsWithNewLine ? "1" : "0"},
                             {"startsWithNewLine", segment.startsWithNewLine ? "1" : "0"}}),
                escapeControlCharacters(segment.text));
    }
    if (wxXmlNode* oldLinks = findXmlChild(item, "links"))
        removeNode(oldLinks);
    // The item owns the new element from here on.
    item->AddChild(links.release());
}

} // namespace

wxString eHelpDraft::generatedText() const
{
    if (rows.empty())
        return generated;
    wxString table = "|Name|Description|\n";
    for (const eHelpParamDescription& row : rows)
        table << '|' << row.name << '|' << row.description << "|\n";
    return table;
}

wxString eHelpDraft::previewHtml() const
{
    eTrackdownDocument document(true);
    document.showInternal = true;
    document.setText(header + "--" + body, generatedText());
    return document.toHtml();
}

eHelpDraft readHelpDraft(const eHelpTopic& topic)
{
    wxXmlDocument scope;
    if (!loadXmlFile(scope, g_helpManager.scopePath(topic.scopeFile)))
        return {};
    const wxXmlNode* item = findHelpItem(scope, topic.item);
    // expandIntoBody stays false, so "{#1}" remains in the body and is saved as a placeholder, not
    // as the text it stands for.
    const eHelpItemText text = assembleItemText(item, {.keepDeviceMarkers = true});
    eHelpDraft draft{text.header, text.body, text.generated, {}};
    for (const wxXmlNode* row : descriptionRows(item))
        draft.rows.push_back({getXmlAttribute(row, "name"), row->GetNodeContent()});
    return draft;
}

eStatus saveHelpDraft(const eHelpTopic& topic, const eHelpDraft& draft)
{
    const wxString path = g_helpManager.scopePath(topic.scopeFile);
    wxXmlDocument scope;
    if (eStatus loaded = loadXmlFile(scope, path); !loaded)
        return loaded;
    wxXmlNode* item = findHelpItem(scope, topic.item);
    if (!item)
        return eStatus::failure(formatText(eText::HelpItemMissing, path, topic.item));

    writeBody(item, draft.body);
    const std::vector<wxXmlNode*> rows = descriptionRows(item);
    // Surplus rows on either side are left alone: with three stored rows and two in the draft, the
    // third keeps its text.
    for (std::size_t row = 0; row < std::min(rows.size(), draft.rows.size()); ++row)
        setText(rows[row], draft.rows[row].description);
    // An item without the attribute does not gain it.
    if (item->HasAttribute("edited"))
        setXmlAttribute(item, "edited", "1");
    return saveXmlFile(scope, path);
}
