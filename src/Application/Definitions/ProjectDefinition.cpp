/*
 * Turns a firmware version into file paths, reads the files behind them and puts them in force in
 * the shared model, configuration tree and log maps. Reading fills an `eDefinitionFiles`; applying
 * moves its log maps into the globals when the model is replaced, and then rebuilds the tree from
 * the same project document. `g_loaded` keeps the definition id and feature byte of the last
 * successful load, and later loads are compared with it to see whether anything has to be done.
 */
#include "Application/Definitions/ProjectDefinition.h"

#include "Application/Definitions/ChannelRanges.h"
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/EcuLink.h"
#include "Application/Logging/ChannelSettings.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Paths.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <cstdlib>
#include <tuple>

namespace {

constexpr int kMinorsPerMajor = 1000;
// `g_logMapV2` is filled from this version's log map whichever version is being loaded.
constexpr int kV2LogMapVersion = 2156;

/// What the last load was for. It holds only while the model keeps that definition.
struct eLoadedDefinition {
    unsigned definitionId = 0;
    std::uint8_t featureByte = 0;
};

eLoadedDefinition g_loaded;
wxString g_otherFolder;

wxString definitionFolder()
{
    return g_otherFolder.empty() ? dataPath("XML") : g_otherFolder;
}

wxString fileNameOf(int version)
{
    return wxString::Format("version%d_%03d.xml", version / kMinorsPerMajor, version % kMinorsPerMajor);
}

/// 0 for a name that `fileNameOf` does not make.
int versionOfFile(const wxString& name)
{
    // "version3_073.xml" gives "3_073" and then 3073. Making the name again from the number
    // rejects near misses: "version3_73.xml" gives 373, whose own name is "version0_373.xml".
    const wxString digits = name.AfterFirst('n').BeforeFirst('.');
    const int version = parseInt(digits.BeforeFirst('_') + digits.AfterFirst('_')).value_or(0);
    return name == fileNameOf(version) ? version : 0;
}

/// The model refuses a file as a whole, and nothing after it can fail.
eStatus replaceModelAndLogMaps(eDefinitionFiles& files)
{
    if (eStatus status = g_memoryMap.parseMemoryMapNode(*files.project->GetRoot(), files.version); !status)
        return status;
    // The maps move only after the model has accepted the file, so a refusal leaves the old ones
    // in place. The recorded frames are adapted to the new map and so come after it.
    g_logMap = std::move(files.logMap);
    g_logMapV2 = std::move(files.previousGenerationLogMap);
    // This fails only when the log's own map has gone from the disk, which the recorder reports with the next frame.
    std::ignore = adaptFramesToMap(g_frameStore, g_logMap);
    g_logMap.alignAnalogInputAlarms();
    loadLogChannelsConfig();
    fillLogChannelRanges();
    return {};
}

eStatus applyDefinitionFiles(eDefinitionFiles& files, bool replacesModel)
{
    // Files that could not be read end here, before listeners are told of a change.
    if (!files.status)
        return files.status;

    // From here on there is no early return, so that `DefinitionsChanged` follows even when the
    // model refuses the file.
    workspaceEvents().publish(eWorkspaceEvent::DefinitionsWillChange);
    eStatus status = replacesModel ? replaceModelAndLogMaps(files) : eStatus();
    std::vector<wxString> ruleErrors;
    if (status) {
        // The tree is read against the model and has to come after it. Rule errors are shown to
        // the user but do not make the load fail.
        ruleErrors = g_configTree.read(*files.project->GetRoot(), g_memoryMap);
        g_loaded = {g_memoryMap.definitionId(), ecuLink().featureByte()};
    }
    workspaceEvents().publish(eWorkspaceEvent::DefinitionsChanged);

    // Timers run while a window is open, so it waits until everything is whole.
    if (!ruleErrors.empty())
        userPrompts().showErrorWindow(projectDefinitionPath(files.version) + ":\n" + joinStrings(ruleErrors, "\n"), {});
    return status;
}

} // namespace

std::vector<int> shippedVersions()
{
    std::vector<int> versions;
    const wxString folder = definitionFolder() + "/project";
    if (!wxDir::Exists(folder))
        return versions;
    const wxDir directory(folder);
    wxString name;
    for (bool more = directory.GetFirst(&name, {}, wxDIR_FILES); more; more = directory.GetNext(&name)) {
        // A foreign file name gives version 0, which `isVersionShipped` turns down.
        if (const int version = versionOfFile(name); isVersionShipped(version))
            versions.push_back(version);
    }
    // `newestShippedVersion` takes the last element, and a directory listing promises no order.
    std::ranges::sort(versions);
    return versions;
}

int newestDefinedVersion()
{
    int newest = 0;
    const wxString folder = definitionFolder() + "/project";
    if (!wxDir::Exists(folder))
        return newest;
    const wxDir directory(folder);
    wxString name;
    for (bool more = directory.GetFirst(&name, {}, wxDIR_FILES); more; more = directory.GetNext(&name))
        newest = std::max(newest, versionOfFile(name));
    return newest;
}

int newestShippedVersion()
{
    const std::vector<int> versions = shippedVersions();
    return versions.empty() ? 0 : versions.back();
}

bool isVersionShipped(int version)
{
    return version > 0 && wxFileExists(projectDefinitionPath(version)) && wxFileExists(logMapPath(version));
}

wxString firmwareVersionText(int version)
{
    // Only a damaged file or a confused peer gives a negative number; its sign goes in front of the whole.
    const long magnitude = std::labs(static_cast<long>(version));
    // -73 becomes "-0.073"; dividing the signed number would give 0 and lose the sign.
    return wxString::Format("%s%ld.%03ld", version < 0 ? "-" : "", magnitude / 1000, magnitude % 1000);
}

wxString projectDefinitionPath(int version)
{
    return definitionFolder() + "/project/" + fileNameOf(version);
}

wxString logMapPath(int version)
{
    return definitionFolder() + "/log/" + fileNameOf(version);
}

void setDefinitionFolder(const wxString& folder)
{
    // Only paths built from now on change; what is loaded stays in force.
    g_otherFolder = folder;
}

eStatus readLogMap(int version, eLogMap& map)
{
    eStatus status = map.parseXMLFile(logMapPath(version));
    if (status)
        map.firmwareVersion = version;
    return status;
}

int loadedDefinitionVersion()
{
    // A model that has since taken another definition no longer has the remembered id, so the
    // version counts as unknown and the next load replaces the model.
    return g_loaded.definitionId == g_memoryMap.definitionId() ? g_memoryMap.firmwareVersion : 0;
}

bool definitionDiffers(int version)
{
    // Without the first test, version 0 would match the 0 that stands for nothing loaded.
    return version <= 0 || version != loadedDefinitionVersion() || g_loaded.featureByte != ecuLink().featureByte();
}

eDefinitionFiles readDefinitionFiles(int version, bool withLogMaps)
{
    eDefinitionFiles files;
    files.version = version;
    const wxString path = projectDefinitionPath(version);
    files.status = loadXmlFile(*files.project, path);
    if (!files.status) {
        wxLogGeneric(wxLOG_Status, "XML file %s not found! eMemoryMap::parseXMLFile aborted \n", path);
        return files;
    }
    // The first failure ends the reading, and its status is the one that `applyDefinitionFiles`
    // returns.
    if (withLogMaps) {
        files.status = readLogMap(version, files.logMap);
        if (files.status)
            files.status =
                files.previousGenerationLogMap.parseXMLFile(logMapPath(kV2LogMapVersion), eLogMapKind::NamesOnly);
    }
    return files;
}

eStatus loadProjectDefinition(int version, bool force)
{
    if (!force && !definitionDiffers(version))
        return {};
    // If 3073 is in use and only the feature byte has changed, this is false: the project file is
    // read again for the tree, while model and log maps stay. The same flag must go to both calls
    // below, or empty log maps would replace the real ones.
    const bool replacesModel = force || version != loadedDefinitionVersion();
    eDefinitionFiles files = readDefinitionFiles(version, replacesModel);
    return applyDefinitionFiles(files, replacesModel);
}

eStatus loadProjectDefinition(eDefinitionFiles&& files)
{
    // The files must have been read with their log maps, since both are moved into the globals
    // here.
    return applyDefinitionFiles(files, true);
}
