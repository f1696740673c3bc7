#include "Application/Settings/UserLogPreset.h"

#include <wx/xml/xml.h>

eUserLogPreset readSymbolList(const wxXmlNode& element)
{
    const auto nameOf = [](const wxXmlNode& node) { return node.GetAttribute("name", "undefined symbol"); };

    eUserLogPreset preset{nameOf(element)};
    std::size_t slot = 0;
    for (const wxXmlNode* child = element.GetChildren(); child && slot < preset.channels.size();
         child = child->GetNext())
        if (child->GetName() == "symbol")
            preset.channels[slot++] = nameOf(*child);
    return preset;
}
