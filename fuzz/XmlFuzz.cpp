#include "Common/Xml.h"

#include <cstdlib>

/// Whatever can be read can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (loadXml(document, {data, size}) && !loadXml(document, xmlToBytes(document)))
        std::abort();
    return 0;
}
