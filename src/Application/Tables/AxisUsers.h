#pragma once

#include "Application/Tables/Table3DCfg.h"

#include <vector>

/// An untransposed view of a table over the bins that its window would show now.
eTable3DCfg viewOverAxesInUse(eMemoryMap& model, eMemoryMapTblEntry& table);

/// Such a view of every table of the project tree that has these bins on either axis, in the order of the model.
std::vector<eTable3DCfg> collectTablesSharingAxis(eMemoryMap& model, const eMemoryMapTblEntry& bins);

/// Where those tables are in the project tree: "Fueling / VE table 1".
std::vector<wxString> collectAxisUsers(eMemoryMap& model, const eMemoryMapTblEntry& bins);
