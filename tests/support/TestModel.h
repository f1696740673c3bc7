#pragma once

#include "Application/Parameters/MemoryMap.h"

#include <wx/xml/xml.h>

#include <string>
#include <vector>

/// Throws when the text is not well-formed.
wxXmlDocument parseTestXml(const std::string& text);

/// Reads a definition made of the contents of its "variables" and "tables" elements. Throws when it is refused.
void defineModel(eMemoryMap& map, const std::string& variables, const std::string& tables = {}, int version = 3073);

/// The raw cells, row after row.
std::vector<int> rawCells(const eMemoryMapTblEntry& table);
