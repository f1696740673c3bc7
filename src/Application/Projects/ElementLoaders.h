#pragma once

#include "Application/Projects/ProjectLoader.h"

#include <vector>

class eMemoryMap;
class eMemoryMapEntry;
class wxXmlDocument;
class wxXmlNode;

// These apply one element of a document in the project form, such as a trigger preset, on top of what the model
// holds: nothing is reset or converted, and unknown names are skipped. False when the document lacks the element.

/// With `recordAndUpload`, each variable is an undo step of its own (unless an edit is open) and is sent to the ECU.
/// A value that is no number, or lies beyond the limits, leaves the variable as it was, and joins `unused`.
bool loadVariablesXML(eMemoryMap& map, const wxXmlDocument& document, bool recordAndUpload,
                      std::vector<eUnusedValue>* unused = nullptr);

/// A table that is larger than its element repeats the last column and row; an axis goes on in steps of 1.
/// With `upload` each table is sent whole. To make that undoable, open an `eModelEdit` around the call.
/// A table with a cell that is missing or no number is left as it was, and its name joins `damaged`.
bool loadTablesXML(eMemoryMap& map, const wxXmlDocument& document, bool upload,
                   std::vector<wxString>* damaged = nullptr);

/// Gives the variable the value of its "symbol" element. False, with nothing changed, when that is unreadable or
/// beyond the variable's limits.
bool readVariableSymbol(eMemoryMapEntry& variable, const wxXmlNode& symbol);
