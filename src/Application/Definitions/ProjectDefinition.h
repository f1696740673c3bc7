#pragma once

#include "Platform/Status.h"

#include <vector>

class eLogMap;

// A version is a firmware version x 1000: 3073 for 3.073.

/// The versions for which a project definition and a log map are shipped, oldest first.
std::vector<int> shippedVersions();
/// 0 when none is shipped.
int newestShippedVersion();
bool isVersionShipped(int version);
/// "3.073"
wxString firmwareVersionText(int version);

wxString projectDefinitionPath(int version);
wxString logMapPath(int version);
/// For tests: the folder that holds "project" and "log". An empty text brings the shipped one back.
void setDefinitionFolder(const wxString& folder);

/// Reads the shipped log map of a version into any map. A failure leaves it as it was.
eStatus readLogMap(int version, eLogMap& map);

/// The version of the definitions in use; 0 before the first load.
int loadedDefinitionVersion();

/// Whether the definitions in use were loaded for another version, or for an ECU with other features.
bool definitionDiffers(int version);

/// Reads a version's definitions into `g_memoryMap`, `g_configTree`, `g_logMap` and `g_logMapV2`; the model then
/// holds the defaults. When one of the files is missing or refused, all four stay as they were.
///
/// Unless forced, the version in use keeps its model and log maps, and only its tree follows the ECU's features.
/// The workspace listener is told before and after.
eStatus loadProjectDefinition(int version, bool force = false);
