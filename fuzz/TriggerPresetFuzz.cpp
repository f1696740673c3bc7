/*
 * Applies the input as a trigger preset to a model with the real project definition, which is
 * loaded on the first call only.
 */
#include "Application/Calibration/TriggerPresets.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Xml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static eMemoryMap map;
    if (map.definitionId() == 0 && !map.parseXMLFile(projectDefinitionPath(3073), 3073))
        std::abort();

    wxXmlDocument document;
    if (loadXml(document, {data, size}))
        applyTriggerPreset(map, eParamBlock(), document, 0, {});
    // The model is static, so undo steps would pile up over the run.
    map.undoList.clear();
    return 0;
}
