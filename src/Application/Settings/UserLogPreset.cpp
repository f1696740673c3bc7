/*
 * Turns an XML element into a preset, taking its symbols in document order.
 */
#include "Application/Settings/UserLogPreset.h"

#include "Common/Xml.h"

eUserLogPreset readSymbolList(const wxXmlNode& element)
{
    const auto nameOf = [](const wxXmlNode& node) { return node.GetAttribute("name", "undefined symbol"); };

    eUserLogPreset preset{nameOf(element)};
    std::size_t slot = 0;
    // Symbols beyond the sixteenth are ignored; with fewer, the remaining slots stay empty.
    for (const wxXmlNode* symbol : xmlChildren(&element, "symbol"))
        if (slot < preset.channels.size())
            preset.channels[slot++] = nameOf(*symbol);
    return preset;
}
