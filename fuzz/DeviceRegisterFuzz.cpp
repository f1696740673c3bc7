#include "Application/Settings/DeviceManager.h"
#include "Common/Xml.h"

#include <cstdlib>

/// No name in the register leads out of the model folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    for (const eDeviceRecord& device : readDeviceRecords(document.GetRoot())) {
        const wxString& name = device.deviceName;
        if (name.empty() || name == "." || name == ".." || name.Contains("/"))
            std::abort();
    }
    return 0;
}
