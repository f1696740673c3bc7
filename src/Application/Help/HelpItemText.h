#pragma once

#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

inline constexpr const char* kGlornDevice = "glorn";
inline constexpr const char* kFernlowDevice = "fernlow";
inline constexpr const char* kBothModelsDevice = "glorn,fernlow";

/// The "type" of an entry under "defaults". Enumeration pages do not exist, so those entries expand to nothing.
enum class eHelpEntryType { VariableEnum, ChannelEnum, Axes, Markup, PlainTable, BlueTable };

/// An item of a scope file, as markup.
struct eHelpItemText {
    wxString header;
    wxString body;
    /// All the entries under "defaults", one after the other.
    wxString generated;

    bool isEmpty() const { return header.empty() && body.empty(); }
};

struct eAssemblyOptions {
    /// The generated entries take the place of their placeholders.
    bool expandIntoBody = false;
    /// The text of both models is given, that for one of them as "{{glorn:text}}".
    bool keepDeviceMarkers = false;
};

/// All is empty for a null item.
eHelpItemText assembleItemText(const wxXmlNode* item, eAssemblyOptions options);
/// Reads the file anew. All is empty when it cannot be read or lacks the item.
eHelpItemText readItemText(const wxString& path, const wxString& itemId, eAssemblyOptions options);

/// Null when the scope is not loaded or lacks the element.
wxXmlNode* getItemsNode(const wxXmlDocument& scope);
wxXmlNode* findHelpItem(const wxXmlDocument& scope, const wxString& itemId);
/// The first text directly in an element, or null.
wxXmlNode* findTextChild(const wxXmlNode* element);

/// Whether a list of model words names the running model. An empty one names every model.
bool deviceMatches(const wxString& device);

/// "{#1}", the place of a generated entry in a stored body.
wxString defaultsPlaceholder(int number);
/// "{1}", the place of a link.
wxString linkPlaceholder(int id);
