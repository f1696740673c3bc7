#pragma once

#include "Application/Desktops/WindowKind.h"

class eConfigTreeStructure;
class eLogMap;
class eMemoryMap;
class eParamBlock;

/// "Group - Window [unit]"; `itemName` stands in for a block that names no group.
wxString blockWindowTitle(const eParamBlock& block, const wxString& itemName, const eMemoryMap& model);

/// The window that a type tag and second name of the desktops file stand for, if this firmware has it.
std::optional<eWindowId> resolveWindowId(const wxString& tag, const wxString& secondName, const eLogMap& logMap);

/// The parameter block or table that the desktops file names; never a node that opens a dialog.
const eParamBlock* resolveWindowBlock(const wxString& name, const wxString& itemName, const eConfigTreeStructure& tree);
