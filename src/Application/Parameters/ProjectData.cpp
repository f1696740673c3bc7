/*
 * These helpers carry data from older projects over to the present names and layouts: they
 * translate table names, load the user's own names and warn when a setting changes meaning between
 * versions.
 */
#include "Application/Parameters/ProjectData.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"

namespace {

constexpr int kCamDecoderFixVersion = 2124;
constexpr int kCamWheelWithMissingTooth = 30;

} // namespace

wxString currentTableName(const wxString& nameInProject)
{
    if (nameInProject == "afrTable")
        return fromUtf8(tables::lambdaTable);
    if (nameInProject == "afrTable2")
        return fromUtf8(tables::lambdaTable2);
    return nameInProject;
}

void readProjectUserNames(eMemoryMap& map, const wxXmlNode& root, int versionInUse)
{
    // Clearing comes before the search for the list, so a project without user names does not
    // inherit those of the one before.
    map.userNames.clearAll();
    const wxXmlNode* list = findXmlChild(&root, "userNames");
    if (!list)
        return;
    for (const wxXmlNode* element : xmlChildren(list, "userName"))
        map.userNames.setUserName(getXmlAttributeInt(element, "id", -1), getXmlAttribute(element, "name"));
    // The upgrade runs after all names are read, and only when the project predates the layout
    // that the version in use has. `map.projectVersion` must therefore be set before this call.
    if (versionInUse >= eUserNames::kCurrentLayoutVersion && map.projectVersion < eUserNames::kCurrentLayoutVersion)
        map.userNames.upgradeLayout();
}

void warnTriggerTypeChange(const eMemoryMap& map, int projectVersion, const wxString& variableName)
{
    // A project at 2100 on firmware 2124 crosses the boundary; one already at 2124 does not.
    const bool crossesFix = projectVersion < kCamDecoderFixVersion && map.firmwareVersion >= kCamDecoderFixVersion;
    if (crossesFix && variableName == fromUtf8(vars::primTrigerType) &&
        map.getVariableValue(vars::primTrigerType) == kCamWheelWithMissingTooth)
        userPrompts().showMessage({.text = getText(eText::CamDecoderFixNotice),
                                   .caption = getText(eText::Important),
                                   .icon = eMessageIcon::Warning});
}
