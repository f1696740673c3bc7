#pragma once

#include "Application/Definitions/LogMap.h"
#include "Platform/Status.h"

#include <wx/xml/xml.h>

#include <memory>
#include <vector>

// A version is a firmware version x 1000: 3073 for 3.073.

/// The versions for which a project definition and a log map are shipped, oldest first.
std::vector<int> shippedVersions();
/// 0 when none is shipped.
int newestShippedVersion();
/// The newest version that has a project definition, whether its other files are there or not: the program starts
/// with it, or not at all. 0 when there is none.
int newestDefinedVersion();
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

/// A version's definition files, read but not yet in force. Reading touches nothing that is shared, so start-up does
/// it on another thread while the windows are built.
struct eDefinitionFiles {
    int version = 0;
    /// Of the reading; the rest is whole only when it holds.
    eStatus status;
    /// Held apart, since the toolkit's documents copy where they could move.
    std::unique_ptr<wxXmlDocument> project = std::make_unique<wxXmlDocument>();
    eLogMap logMap;
    eLogMap previousGenerationLogMap;
};

/// Without log maps, for a version whose model stays in force.
eDefinitionFiles readDefinitionFiles(int version, bool withLogMaps = true);

/// Reads a version's definitions into `g_memoryMap`, `g_configTree`, `g_logMap` and `g_logMapV2`; the model then
/// holds the defaults. When one of the files is missing or refused, all four stay as they were.
///
/// Unless forced, the version in use keeps its model and log maps, and only its tree follows the ECU's features.
/// The workspace listener is told before and after.
eStatus loadProjectDefinition(int version, bool force = false);
/// As a forced load, of files already read.
eStatus loadProjectDefinition(eDefinitionFiles&& files);
