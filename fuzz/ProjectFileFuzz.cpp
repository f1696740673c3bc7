/*
 * Loads the input as a project into a small model, in full, by variables and tables, and as a
 * partial import. A refused project must leave the images as they were, and the model must still
 * save and load at the end.
 */
#include "Application/Projects/ElementLoaders.h"
#include "Application/Projects/PartialProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/ProjectWriter.h"
#include "Common/Xml.h"
#include "support/TestModel.h"

#include <cstdlib>

namespace {

constexpr const char* kVariables = R"(
    <symbol name="fuelTrim1" storage="sbyte" min="-50" max="50"/>
    <symbol name="tcMinRPM" storage="word" max="20000"/>
    <symbol name="dbwMode" storage="ubyte:2" max="3"/>
    <symbol name="vehicleName" storage="string8"/>)";

// The shapes cover plain rows, a 4 by 4 table with two axes and the userFunctions block.
constexpr const char* kTables = R"(
    <symbol name="rpmBins" storage="word" bins="1" width="4" max="20000" default="1 2 3 4"/>
    <symbol name="rpmBins2" storage="word" bins="1" width="4" max="20000" default="1 2 3 4"/>
    <symbol name="warmupTbl" storage="sbyte" width="4" min="-100" max="100" xBins="rpmBins"/>
    <symbol name="boostTarget1" storage="u12" width="4" height="4" max="4095" xBins="rpmBins" yBins="rpmBins2"/>
    <symbol name="userFunctions" storage="ubyte" width="380" max="255"/>)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The model is defined once and keeps its values between inputs, so a failure can depend on
    // the inputs before it.
    static eMemoryMap map;
    if (map.tables.empty())
        defineModel(map, kVariables, kTables);
    wxXmlDocument document;
    if (!readProjectDocument(std::span(data, size), document))
        return 0;

    // Copied before loading, because a refusal must not leave a half-applied project behind.
    const eImageCopy before = map.copyImages();
    if (!applyProjectXML(map, document).status && map.copyImages() != before)
        std::abort();
    loadVariablesXML(map, document, false);
    loadTablesXML(map, document, false);
    if (eImportSource source; source.load(document, map) && source.importInto(map, source.contents()))
        map.undoList.clear();

    // Whatever the model has come to hold, it can be saved and opened again.
    if (!loadXml(document, xmlToBytes(buildProjectXML(map))) || !applyProjectXML(map, document).status)
        std::abort();
    return 0;
}
