#pragma once

#include <wx/string.h>

#include <memory>
#include <span>
#include <vector>

class eLogMap;
class eMemoryMap;
class eParamBlock;
class wxXmlNode;

// The pieces from which items of a scope file are written.

/// The help paths of a top-level item and of the groups below it that lead to a node, outermost first.
using eHelpPathStack = std::span<const wxString>;

wxString pathLinks(eHelpPathStack pathStack);
wxString pathHeaderText(eHelpPathStack pathStack, const wxString& name);

/// A "headerTD" element: a bare heading, or one below the links of its path.
std::unique_ptr<wxXmlNode> makeHeaderElement(const wxString& name);
std::unique_ptr<wxXmlNode> makeHeaderElement(const wxString& name, eHelpPathStack pathStack);

/// Moves the links into a "links" element, and leaves their placeholders in the body.
std::unique_ptr<wxXmlNode> extractLinks(wxString& body);

wxString axesDescription(const eParamBlock& tableNode, const eMemoryMap& model);
/// Empty when there is no group of that number.
wxString logGroupChannelList(int group, const eLogMap& logMap);

/// Takes a node out of its parent and deletes it with all that it holds.
void removeNode(wxXmlNode* node);

/// Writes the control characters that XML does not keep as character references.
wxString escapeControlCharacters(const wxString& text);

/// A piece of an edited body that is meant for the same models throughout.
struct eDeviceSegment {
    /// Positions in the edited text; for a marker, those of its "{{" and "}}". A stripped line feed moves them inwards.
    int start = 0;
    int end = 0;
    wxString device;
    /// Without a line feed at either end.
    wxString text;
    bool endsWithNewLine = false;
    bool startsWithNewLine = false;

    bool operator==(const eDeviceSegment&) const = default;
};

/// Splits at the markers "{{glorn:text}}". Braces without a colon between them are ordinary text.
std::vector<eDeviceSegment> splitDeviceSegments(const wxString& text);
