/*
 * Checks that an accepted desktops file survives being written and read again.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Common/Xml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept between inputs, so the shipped definition is read only once.
    static eLogMap logMap;
    if (logMap.channelCount() == 0 && !readLogMap(newestShippedVersion(), logMap))
        std::abort();

    wxXmlDocument document;
    eDesktopsLayout layout;
    if (!loadXml(document, {data, size}) || !readDesktops(document, logMap, layout))
        return 0;

    // Whatever was accepted is in range, so it comes back unchanged.
    wxXmlDocument written;
    writeDesktops(layout, written);
    eDesktopsLayout again;
    // Refusing the program's own output counts as a failure, just as a changed layout does.
    if (!readDesktops(written, logMap, again) || again != layout)
        std::abort();
    return 0;
}
