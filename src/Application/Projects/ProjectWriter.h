#pragma once

#include <wx/xml/xml.h>

class eMemoryMap;
class eMemoryMapEntry;
class eMemoryMapTblEntry;

/// The whole project document: variables without the password, tables, user names and user functions.
wxXmlDocument buildProjectXML(const eMemoryMap& map);

/// Gives the document its "project" root, with the model's firmware version.
wxXmlNode* createProjectRoot(wxXmlDocument& document, const eMemoryMap& map);

/// Each appends one "symbol" element; a null entry appends nothing.
void writeVariablesXML(wxXmlNode* parent, const eMemoryMapEntry* variable);
void writeTablesXML(wxXmlNode* parent, const eMemoryMapTblEntry* table);

/// One of the two variables that no project file may carry.
bool isPasswordVariable(const eMemoryMapEntry& variable);
