#pragma once

#include <wx/string.h>

class eMemoryMap;
class wxXmlNode;

/// Today's name of a table that a project may call by an older one.
wxString currentTableName(const wxString& nameInProject);

/// Replaces the model's user names by those under a project's root element. `map.projectVersion` must be set;
/// `versionInUse` is the firmware version of the open project, whose order of slots the names are given.
void readProjectUserNames(eMemoryMap& map, const wxXmlNode& root, int versionInUse);

/// Call after loading a variable: warns if it is the trigger type whose meaning has changed since `projectVersion`.
void warnTriggerTypeChange(const eMemoryMap& map, int projectVersion, const wxString& variableName);
