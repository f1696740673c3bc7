/*
 * Loads the input as a V2 project into one model and converts it into another. Both definitions
 * are read once, and the models keep their values between inputs.
 */
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/V2Import/V2Project.h"
#include "Common/Xml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static eMemoryMap source;
    static eMemoryMap target;
    static const bool isReady = loadV2Definition(source) && target.parseXMLFile(projectDefinitionPath(3073), 3073);
    if (!isReady)
        std::abort();

    wxXmlDocument document;
    eImportLog log;
    if (loadXml(document, {data, size}) && loadV2Project(source, document, log))
        convertV2Project(source, target, log);
    return 0;
}
