/*
 * Turns the stored XML of a help item into markup: header, body and generated entries.
 * assembleItemText joins the body's segments, then puts the links back, then expands the entries
 * under "defaults"; this order keeps text such as "{1}" in a generated entry from being taken for
 * a link. The running model, read from a global flag, decides which segments and table rows
 * appear, unless device markers are kept. A file that cannot be loaded gives an empty result.
 */
#include "Application/Help/HelpItemText.h"

#include "Common/AppIdentity.h"
#include "Common/Text.h"
#include "Common/Xml.h"

#include <wx/arrstr.h>

#include <algorithm>

namespace {

wxString textOf(const wxXmlNode* element)
{
    const wxXmlNode* text = findTextChild(element);
    return text ? text->GetContent() : wxString();
}

wxString assembleBody(const wxXmlNode* bodyElement, bool keepDeviceMarkers)
{
    // A body with text directly in it is returned whole, without a choice by model.
    if (const wxXmlNode* plain = findTextChild(bodyElement))
        return plain->GetContent();

    wxString body;
    for (const wxXmlNode* segment : xmlChildren(bodyElement)) {
        const wxString device = getXmlAttribute(segment, "device");
        if (!keepDeviceMarkers && !deviceMatches(device))
            continue;
        // The line feeds are written outside the marker, so a glorn segment "b" with both flags
        // reads "\n{{glorn:b}}\n". returnLineFeedsToMarkers moves them back in when a draft is
        // saved.
        if (getXmlAttribute(segment, "startsWithNewLine") == "1")
            body << '\n';
        if (keepDeviceMarkers && device != kBothModelsDevice)
            body << "{{" << device << ':' << textOf(segment) << "}}";
        else
            body << textOf(segment);
        if (getXmlAttribute(segment, "endsWithNewLine") == "1")
            body << '\n';
    }
    return body;
}

void applyLinkTexts(wxString& body, const wxXmlNode* item)
{
    int position = 0;
    // The position advances with each link, whether or not it has an id, so a third link without
    // one falls back to 3.
    for (const wxXmlNode* link : xmlChildren(findXmlChild(item, "links")))
        body.Replace(linkPlaceholder(getXmlAttributeInt(link, "id", ++position)), getXmlAttribute(link, "linkText"));
}

wxString buildDescriptionTable(const wxXmlNode* entry, bool plainHeader, bool keepDeviceMarkers)
{
    wxString table = plainHeader ? "|Name|Description|\n" : "^Name|Description|\n";
    for (const wxXmlNode* row : xmlChildren(entry)) {
        const wxString device = getXmlAttribute(row, "device");
        if (!keepDeviceMarkers && !deviceMatches(device))
            continue;
        wxString name = getXmlAttribute(row, "name");
        wxString description = textOf(row);
        if (keepDeviceMarkers) {
            // The marker goes inside a single cell, which leaves the bars of the row outside it:
            // around the description, or around the name when the row has no text.
            wxString& marked = findTextChild(row) ? description : name;
            marked = "{{:" + device + ' ' + marked + "}}";
        }
        table << '|' << name << '|' << description << "|\n";
    }
    return table;
}

wxString expandEntry(const wxXmlNode* entry, bool keepDeviceMarkers)
{
    const auto type = static_cast<eHelpEntryType>(getXmlAttributeInt(entry, "type", 0));
    switch (type) {
    case eHelpEntryType::Axes:
    case eHelpEntryType::Markup:
        return getXmlAttribute(entry, "text");
    case eHelpEntryType::PlainTable:
    case eHelpEntryType::BlueTable:
        return buildDescriptionTable(entry, type == eHelpEntryType::PlainTable, keepDeviceMarkers);
    // An entry without a type reads as 0, a variable enumeration, and ends here as well.
    default:
        return {};
    }
}

void expandDefaults(eHelpItemText& text, const wxXmlNode* item, eAssemblyOptions options)
{
    int number = 0;
    for (const wxXmlNode* entry : xmlChildren(findXmlChild(item, "defaults"))) {
        const wxString piece = expandEntry(entry, options.keepDeviceMarkers);
        text.generated += piece;
        // Counts entries that expand to nothing too, so "{#3}" stands for the third entry whatever
        // the first two are. The placeholder of an empty piece vanishes from the body.
        ++number;
        if (options.expandIntoBody)
            text.body.Replace(defaultsPlaceholder(number), piece);
    }
}

} // namespace

eHelpItemText assembleItemText(const wxXmlNode* item, eAssemblyOptions options)
{
    eHelpItemText text;
    text.header = textOf(findXmlChild(item, "headerTD"));
    text.body = assembleBody(findXmlChild(item, "bodyTD"), options.keepDeviceMarkers);
    applyLinkTexts(text.body, item);
    expandDefaults(text, item, options);
    return text;
}

eHelpItemText readItemText(const wxString& path, const wxString& itemId, eAssemblyOptions options)
{
    wxXmlDocument scope;
    // The document is gone after the return, so the result holds strings of its own and no nodes.
    return loadXmlFile(scope, path) ? assembleItemText(findHelpItem(scope, itemId), options) : eHelpItemText();
}

wxXmlNode* getItemsNode(const wxXmlDocument& scope)
{
    return findXmlChild(scope.GetRoot(), "items");
}

wxXmlNode* findHelpItem(const wxXmlDocument& scope, const wxString& itemId)
{
    return findXmlChildById(getItemsNode(scope), {}, itemId);
}

wxXmlNode* findTextChild(const wxXmlNode* element)
{
    wxXmlNode* child = element ? element->GetChildren() : nullptr;
    // CDATA counts as text because setText in HelpDraft.cpp stores some texts in that form.
    while (child && child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE)
        child = child->GetNext();
    return child;
}

bool deviceMatches(const wxString& device)
{
    const char* model = g_fernlowModel ? kFernlowDevice : kGlornDevice;
    const wxArrayString words = wxSplit(device, ',');
    // Each word is compared whole, without the blanks around it, so "glorn, fernlow" matches
    // either model.
    return words.empty() ||
           std::any_of(words.begin(), words.end(), [&](const wxString& word) { return trimmed(word) == model; });
}

wxString defaultsPlaceholder(int number)
{
    return wxString::Format("{#%i}", number);
}

wxString linkPlaceholder(int id)
{
    return wxString::Format("{%i}", id);
}
