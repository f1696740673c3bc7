/*
 * Hands each element under the input's root to the project table reader, then lets it finish. The
 * model holds tables of several sizes and storages, and nothing is compared.
 */
#include "Application/Parameters/ProjectTableReader.h"
#include "Common/Xml.h"
#include "support/TestModel.h"

namespace {

// Axes and tables differ in size on purpose of coverage: veTable has 18 columns on a 16-cell axis
// and 4 rows on a 70-cell one. Defaults are hexadecimal, so the 10 after F is 16.
constexpr const char* kTables = R"(
    <symbol name="mapBins" storage="word" bins="1" width="16" default="1 2 3 4 5 6 7 8 9 A B C D E F 10"/>
    <symbol name="mapBinsL8" storage="word" bins="1" width="8" default="1 2 3 4 5 6 7 8"/>
    <symbol name="rpmBins10" storage="sword" bins="1" width="10" reinterpolationType="1"/>
    <symbol name="cltBins" storage="sbyte" bins="1" width="70"/>
    <symbol name="cltBins8" storage="sbyte" bins="1" width="1"/>
    <symbol name="lambdaTable" storage="ubyte" width="8" height="10" xBins="mapBinsL8" yBins="rpmBins10"/>
    <symbol name="veTable" storage="u12" max="4095" width="18" height="4" xBins="mapBins" yBins="cltBins"/>
    <symbol name="curve" storage="sword" width="70" xBins="cltBins"/>
    <symbol name="idleDCREF" storage="ubyte" width="8" height="4"/>)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static eMemoryMap map;
    if (map.tables.empty())
        defineModel(map, "", kTables);
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    // The model outlives the call; the reset keeps one input's values out of the next.
    map.resetToDefaults();
    eProjectTableReader reader(map);
    for (const wxXmlNode* element : xmlChildren(document.GetRoot()))
        reader.readProjectTable(*element);
    (void)reader.finish();
    return 0;
}
