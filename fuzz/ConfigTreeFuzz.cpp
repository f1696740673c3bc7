/*
 * Reads one document both as a memory map and as a configuration tree, then checks that every
 * block visited has a top item.
 */
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    const auto model = std::make_unique<eMemoryMap>();
    if (!loadXml(document, {data, size}) || !model->parseMemoryMapNode(*document.GetRoot(), 3073))
        return 0;

    eConfigTreeStructure tree;
    tree.read(*document.GetRoot(), *model);
    tree.forEachBlock([&](const eParamBlock& block) {
        if (!tree.findTopItem(block))
            std::abort();
        // The results of this and the path lookups are dropped: they are called only to show that
        // they survive any accepted tree.
        block.getXAxisVariables(*model);
        tree.getTablePath(block.variable, "/");
        for (const eParamBlockParam& param : block.params)
            tree.getVariablePath(param.variable);
    });
    return 0;
}
