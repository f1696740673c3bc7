/*
 * Runs arbitrary text through the help markup code, from HTML conversion to link extraction. Only
 * the found links are checked: each must lie inside the text and start at a bracket.
 */
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/TrackdownDocument.h"
#include "Common/Text.h"

#include <wx/xml/xml.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxString markup = fromLatin1({reinterpret_cast<const char*>(data), size});
    // The input's length sets both flags, so no byte is spent on them.
    eTrackdownDocument document(size % 2 == 0);
    document.showInternal = size % 3 == 0;
    document.setText(markup);
    document.toHtml();
    for (const auto& [start, length] : document.findLinks()) {
        if (start + length > markup.length() || markup[start] != '[')
            std::abort();
    }
    wxString scope;
    wxString item;
    document.parseInclude(scope, item);

    splitDeviceSegments(markup);
    extractLinks(markup);
    return 0;
}
