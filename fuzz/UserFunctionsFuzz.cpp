#include "Application/UserLogic/UserFunctions.h"
#include "Common/Xml.h"
#include "support/TestModel.h"

#include <algorithm>
#include <cstdlib>

/// The input is a project's root element or, when it is no XML, the block as an ECU might hold it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static eMemoryMap map;
    if (map.tables.empty())
        defineModel(map, "", "<symbol name='userFunctions' storage='ubyte' width='380'/>");
    map.resetToDefaults();
    eUserFunctions functions(map);
    if (wxXmlDocument document; loadXml(document, {data, size}))
        (void)functions.loadXML(document.GetRoot());
    else
        std::copy_n(data, std::min<std::size_t>(size, eUserFunctions::kBlockSize), map.tablesImage.begin());

    wxXmlDocument saved;
    functions.saveAllXML(createXmlRoot(saved, "project"));
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function) {
        functions.compactOrGroups(function);
        functions.insertOperator(function, 0, {});
        functions.removeOperator(function, 1);
    }
    // Whatever was saved must load again.
    if (!functions.loadXML(saved.GetRoot()).functions.empty())
        std::abort();
    return 0;
}
