/*
 * Checks that saving is stable: a file the program has saved must come out byte for byte the same
 * when it is loaded and saved again.
 */
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/ConfigXml.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Xml.h"

#include <cstdlib>
#include <optional>

namespace {

/// The file that the program would save after loading these bytes.
std::optional<std::vector<std::uint8_t>> resaved(std::span<const std::uint8_t> bytes)
{
    wxXmlDocument document;
    if (!loadXml(document, bytes))
        return std::nullopt;
    eAppConfig config;
    eKeyMap keyMap;
    readConfigXml(*document.GetRoot(), config, keyMap);
    for (const eKeyBinding& binding : keyMap.bindings())
        binding.key.toText();
    return xmlToBytes(makeConfigXml(config, keyMap));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input itself may change in the first pass. Saved bytes that fail to load give nullopt,
    // which differs from them and aborts too.
    if (const auto saved = resaved({data, size}); saved && resaved(*saved) != saved)
        std::abort();
    return 0;
}
