/*
 * Finds out which tables stand over the same bins. The parameter blocks of the configuration tree
 * say which axes a table uses, so each table is matched to its block by name and viewed over that
 * block's axes. The list of views then serves for resampling, or is turned into paths to show.
 */
#include "Application/Tables/AxisUsers.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/TableAxes.h"

#include <algorithm>

namespace {

// Returns the first block that names the table, or null if none does.
const eParamBlock* blockOf(const std::vector<const eParamBlock*>& blocks, const eMemoryMapTblEntry& table)
{
    const auto found = std::ranges::find(blocks, table.name, &eParamBlock::variable);
    return found != blocks.end() ? *found : nullptr;
}

eTable3DCfg viewOf(eMemoryMap& model, eMemoryMapTblEntry& table, const eParamBlock* block)
{
    eTable3DCfg view(model);
    if (block) {
        const auto axes = tableAxes(model, *block);
        view.setTable(table, axes.xBins, axes.yBins);
    } else {
        // Without a block the table is shown over its default axes.
        view.setTable(table);
    }
    return view;
}

} // namespace

eTable3DCfg viewOverAxesInUse(eMemoryMap& model, eMemoryMapTblEntry& table)
{
    return viewOf(model, table, blockOf(g_configTree.collectParamBlocks(), table));
}

std::vector<eTable3DCfg> collectTablesSharingAxis(eMemoryMap& model, const eMemoryMapTblEntry& bins)
{
    const std::vector<const eParamBlock*> blocks = g_configTree.collectParamBlocks();
    std::vector<eTable3DCfg> views;
    for (eMemoryMapTblEntry& table : model.tables) {
        // Entries that are bins themselves are passed over without a search, and so are tables
        // that no block names.
        const eParamBlock* block = table.bins ? nullptr : blockOf(blocks, table);
        if (!block)
            continue;
        eTable3DCfg view = viewOf(model, table, block);
        // Compares addresses, so `bins` must be the model's own entry. A table of one row does not
        // depend on its Y bins.
        if (view.xBins == &bins || (view.yBins == &bins && table.height > 1))
            views.push_back(std::move(view));
    }
    return views;
}

std::vector<wxString> collectAxisUsers(eMemoryMap& model, const eMemoryMapTblEntry& bins)
{
    std::vector<wxString> paths;
    for (const eTable3DCfg& view : collectTablesSharingAxis(model, bins)) {
        const wxString path = g_configTree.getTablePath(view.table->name, " / ");
        // A table without a place in the tree yields a text with "not found" and is left out;
        // equal paths are listed once.
        if (!path.Contains("not found") && std::ranges::find(paths, path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}
