#pragma once

#include "Application/Projects/V2Import/ImportLog.h"
#include "Platform/Status.h"

#include <functional>
#include <set>
#include <string>

class eMemoryMap;
class wxXmlDocument;

/// Reads the one definition against which every V2 project is read.
eStatus loadV2Definition(eMemoryMap& map);

/// Fills a model that has the V2 definition. A document that is no V2 project changes nothing.
eStatus loadV2Project(eMemoryMap& map, const wxXmlDocument& document, eImportLog& log);

/// Resets `target` to its defaults, the password aside, and carries the V2 tune over. `step` hears how far that has
/// come, from 0 to 1. Returns the names that one of the two definitions lacked.
std::set<std::string> convertV2Project(const eMemoryMap& source, eMemoryMap& target, eImportLog& log,
                                       const std::function<void(double)>& step = {});

/// All of the above, with a progress display; the undo history is cleared, and the project has no file of its own. A
/// failure changes nothing. Windows and ECU are left to the caller.
eStatus importV2Project(const wxString& path, eMemoryMap& map, eImportLog& log);
