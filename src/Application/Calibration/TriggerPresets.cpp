/*
 * Lists trigger preset files, loads one and copies the chosen groups of its settings into the
 * user's map. The preset is first read into a scratch copy of the map that has been reset to
 * defaults, so a value it lacks arrives as a default and not as a leftover of the present setup.
 * Ticked groups then go from the scratch copy to the real map within one edit. A summary text
 * grows alongside, and its cylinder list is read from the real map at the end.
 */
#include "Application/Calibration/TriggerPresets.h"

#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/ElementLoaders.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

// One group that the user can tick. A variable or table named here is overwritten when the group
// is applied; anything else in the preset stays in the scratch copy.
struct eGroupContents {
    /// Where the user finds them, for the summary.
    const char* pages;
    std::vector<std::string_view> variables;
    std::vector<std::string_view> tables;
};

/// In the order of eTriggerGroup.
const std::vector<eGroupContents>& groupContents()
{
    // The position in this list is the group's number: applyTriggerPreset uses one index for the
    // ticks and for this list. A new group needs its entry at the same place here and in
    // eTriggerGroup, and a larger isTicked array.
    static const std::vector<eGroupContents> groups{
        {"-Ignition/Triggers/Primary trigger\n"
         "-Sensor and inputs/Digital inputs/Primary trigger\n",
         {vars::primTrigSensorType, vars::primTrigAdaptive, vars::primTrigPullup, vars::primTrigInputFilter,
          vars::primTrigerType, vars::primTrigEdge, vars::numTeeth, vars::firstTriggerTooth, vars::triggerAngle,
          vars::gapDetectionScaleCranking, vars::ignSyncCrankWithCam, vars::ignCAMToothMin, vars::ignCAMToothMax,
          vars::primTrigInputDelay},
         {}},
        {"-Ignition/Triggers/Secondary trigger\n"
         "-Sensor and inputs/Digital inputs/CAM #1\n"
         "-Sensor and inputs/Digital inputs/CAM #1 sensitivity table\n",
         {vars::secTrigSensorType, vars::secTrigPullup, vars::secTrigInputFilter, vars::secTrigerPattern,
          vars::secTrigerEdge, vars::disableCamSyncOver, vars::nissanCamSyncWindowWidth, vars::camLongerFactor,
          vars::camShorterFactor, vars::cam1ToothMin, vars::cam1ToothMax, vars::camSequenceInRange1Min,
          vars::camSequenceInRange1Max, vars::camSequenceInRange2Min, vars::camSequenceInRange2Max},
         {tables::secTriggerSensitivity}},
        {"-Ignition/Triggers/CAM #2\n"
         "-Sensor and inputs/Digital inputs/CAM #2\n"
         "-Sensor and inputs/Digital inputs/CAM #2 sensitivity table\n",
         {vars::cam2SensorType, vars::cam2Pullup, vars::cam2InputFilter, vars::cam2Pattern, vars::cam2Edge,
          vars::cam2ToothRangeMin, vars::cam2ToothRangeMax},
         {tables::cam2Sensitivity}},
        {"-Ignition/Firing order\n",
         {vars::numCylinders, vars::firingOrder1, vars::firingOrder2, vars::firingOrder3, vars::firingOrder4,
          vars::firingOrder5, vars::firingOrder6, vars::firingOrder7, vars::firingOrder8, vars::ignInvertPhase},
         {}},
        {"-Ignition/Coils/Ignition outputs\n",
         {vars::sparkDistribution, vars::coilsType, vars::ignOutputsMode, vars::ignCyl1, vars::ignCyl2, vars::ignCyl3,
          vars::ignCyl4, vars::ignCyl5, vars::ignCyl6, vars::ignCyl7, vars::ignCyl8},
         {}},
        {"-Ignition/Coils/Coil dwell table\n", {}, {tables::vbattVBins, tables::dwellTime}},
        {"-Fueling/Injectors/Injectors phase\n",
         {vars::injAngleCtrl, vars::injCyl1, vars::injCyl2, vars::injCyl3, vars::injCyl4, vars::injCyl5, vars::injCyl6,
          vars::injCyl7, vars::injCyl8, vars::fireInjectorTwicePerCycle},
         {}},
        {"-VVTi/CAM#1/Parameters/CAM offset\n"
         "-VVTi/CAM#2/Parameters/CAM offset\n",
         {vars::vvtCam1TriggerOffset, vars::vvtCam2TriggerOffset},
         {}},
    };
    return groups;
}

// Both maps must know the same tables, as a map and its copy do: a name that the target lacks is
// skipped, but one found there is read from the source without a further test. Cells are copied
// raw, along row 0.
void copyGroup(const eGroupContents& group, const eMemoryMap& from, eMemoryMap& to)
{
    for (const std::string_view name : group.variables)
        to.setVariableValue(name, from.getVariableValue(name));
    for (const std::string_view name : group.tables) {
        eMemoryMapTblEntry* table = to.findTable(name);
        for (int x = 0; table && x < table->width; ++x)
            table->setCell(x, 0, from.findTable(name)->getRawCell(x));
    }
}

wxString listOutputs(const eMemoryMap& map, int cylinders, const char* variableStem, eText outputText)
{
    wxString lines;
    for (int cylinder = 1; cylinder <= cylinders; ++cylinder) {
        // The cylinder number completes the variable's name: "injCyl" and 3 read injCyl3. An
        // output below 1 is listed as unassigned.
        const int output = map.getVariableValue(variableStem + std::to_string(cylinder));
        lines << formatText(eText::Cylinder, cylinder) << " - "
              << (output >= 1 ? formatText(outputText, output) : getText(eText::Unassigned)) << '\n';
    }
    return lines;
}

// Describes the map as it stands, so it has to run after the groups were copied. A group that was
// not ticked shows up with the values that the map had before.
wxString listCylinders(const eMemoryMap& map)
{
    const int cylinders = map.getVariableValue(vars::numCylinders);
    std::vector<wxString> order;
    for (int event = 1; event <= cylinders; ++event)
        order.push_back(wxString::Format("%d ", map.getVariableValue("firingOrder" + std::to_string(event))));
    return getText(eText::FiringOrder) + joinStrings(order, "-") + getText(eText::InjectorAssignment) +
           listOutputs(map, cylinders, "injCyl", eText::InjectorOutput) + getText(eText::CoilAssignment) +
           listOutputs(map, cylinders, "ignCyl", eText::IgnitionOutput);
}

} // namespace

std::vector<eTriggerPreset> listTriggerPresets(const wxString& folder)
{
    wxArrayString paths;
    if (wxDir::Exists(folder))
        wxDir::GetAllFiles(folder, &paths, "*.xml");
    // Sorting by path first gives equal names in different subfolders a fixed order, which the
    // stable sort below preserves. Without it a remembered position could come to mean another
    // file.
    paths.Sort();
    std::vector<eTriggerPreset> presets;
    for (const wxString& path : paths)
        presets.push_back({wxFileName(path).GetName(), path});
    std::ranges::stable_sort(presets, [](const eTriggerPreset& a, const eTriggerPreset& b) {
        return naturalCompareNoCase(a.name.utf8_string(), b.name.utf8_string()) < 0;
    });
    return presets;
}

// The second path is tried when the first cannot be loaded, for example "x.xmlb" after "x.xml". A
// first file that loads but has no "variables" fails at once.
eStatus loadTriggerPreset(const wxString& path, wxXmlDocument& document)
{
    // A file without settings would apply nothing but defaults.
    if ((!loadXmlFile(document, path) && !loadXmlFile(document, path + "b")) ||
        !findXmlChild(document.GetRoot(), "variables"))
        return eStatus::failure(getText(eText::TriggerDefinitionLoadFailed));
    return {};
}

// Any value but the exact text "false" switches a flag on, "0" and "False" included. A symbol that
// is absent leaves the member's default, and of two with the same name the later one counts.
eTriggerSettings::eTriggerSettings(const wxXmlDocument& document)
{
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "settings"), "symbol")) {
        const wxString name = getXmlAttribute(symbol, "name");
        const wxString value = getXmlAttribute(symbol, "value");
        if (name == "comment")
            comment = value;
        else if (name == "vvti")
            hasVvti = value != "false";
        else if (name == "cam2")
            hasCam2 = value != "false";
    }
}

wxString applyTriggerPreset(eMemoryMap& map, const eParamBlock& block, const wxXmlDocument& preset, int presetIndex,
                            eTriggerGroups groups)
{
    eMemoryMap scratch(map);
    scratch.resetToDefaults();
    // Set after the reset and before the preset is loaded, so that the summary starts from the
    // map's own comment whatever the reset did to it.
    scratch.projectComment = map.projectComment;
    std::vector<eUnusedValue> unused;
    loadVariablesXML(scratch, preset, false, &unused);
    std::vector<wxString> damaged;
    loadTablesXML(scratch, preset, false, &damaged);
    const eTriggerSettings settings(preset);
    // This can take a tick away but never add one: a CAM #2 group that the user left out stays out
    // even if the preset has it. The groups were passed by value, so the caller's ticks do not
    // change.
    groups[eTriggerGroup::Cam2] &= settings.hasCam2;
    groups[eTriggerGroup::VvtiOffsets] &= settings.hasVvti;

    wxString summary = getText(eText::TriggerCheckAdvance) + getText(eText::TriggerContactSupport);
    summary += scratch.projectComment.empty() ? getText(eText::SummaryHeading) : "\n" + scratch.projectComment + "\n\n";
    // The whole preset was loaded, so these two lists can also name values and tables of groups
    // that are not ticked.
    if (!unused.empty())
        summary += getText(eText::UnusedValuesTakeDefaults) + '\n' + describeUnusedValues(unused, &scratch) + "\n\n";
    if (!damaged.empty())
        summary += getText(eText::DamagedTablesTakeDefaults) + '\n' + describeDamagedTables(damaged, &scratch) + "\n\n";
    summary += getText(eText::ParametersWereSet);

    // Opened once the preset has been read, so that the undo step covers the writes to the real
    // map and nothing of the scratch work.
    eModelEdit edit(map, "Trigger wizard");
    // The choice is remembered even when no group is ticked.
    map.setVariableValue(block.wndParam2, presetIndex);
    for (std::size_t group = 0; group < groups.isTicked.size(); ++group) {
        if (groups.isTicked[group]) {
            copyGroup(groupContents()[group], scratch, map);
            summary += groupContents()[group].pages;
        }
    }
    edit.commit();
    return summary + listCylinders(map) + (settings.comment.empty() ? wxString() : "\n" + settings.comment + "\n");
}
