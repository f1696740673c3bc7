#pragma once

#include "Application/Definitions/TreeNode.h"
#include "Platform/Status.h"

#include <functional>

class wxXmlNode;

/// What the project tree shows for one firmware version. Nodes live until the next definition is read.
class eConfigTreeStructure {
public:
    /// Replaces the tree by the "configuration" sections under a project definition's root, leaving out the items
    /// that are not meant for the connected ECU or the running model, and marks the init masks in `model`.
    /// Returns a message for each word of a rule that is not understood.
    std::vector<wxString> read(const wxXmlNode& root, eMemoryMap& model);
    void clear() { items.clear(); }

    /// The last item of that name.
    const eItem* findItem(const wxString& name) const;
    /// The keys are names, or help paths with `byPath`; only then can the item itself be found.
    const eTreeNode* findNode(const wxString& itemKey, const wxString& nodeKey, bool byPath) const;
    static const eTreeNode* findNodeInGroup(const eTreeNode& group, const wxString& key, bool byPath);
    const eParamBlock* findParamBlock(const wxString& itemName, const wxString& windowName) const;
    /// Null for an item itself.
    const eItem* findTopItem(const eTreeNode& node) const;

    /// Visits every leaf, in the order of the tree.
    void forEachBlock(const std::function<void(const eParamBlock&)>& visit) const;
    /// The table nodes only.
    std::vector<const eParamBlock*> collectParamBlocks() const;

    /// "Item/Group/Window" for a table at most one group deep, else "Table ... not found !".
    wxString getTablePath(const wxString& tableName, const wxString& separator) const;
    /// "Item/Group/Block/Parameter" for a variable at most two groups deep, else "Variable ... not found !".
    /// Of two groups, only the inner one is named.
    wxString getVariablePath(const wxString& variableName) const;

    /// What the tree calls a table or variable: the label of its table node or of its first row, else the name.
    wxString labelOf(const wxString& name) const;
    /// Where the user finds a table or variable: its path as the comparator writes it, that of a table of `model` with
    /// the axis, else its label.
    wxString pathOf(const wxString& name, const eMemoryMap* model = nullptr) const;

    /// Writes the labels of the blocks directly below the items, and of their value lists, as text.
    eStatus dump(const wxString& path, const eMemoryMap& model) const;

    std::vector<std::unique_ptr<eItem>> items;
    /// The help paths of the items that the last `read` left out: their help is still needed.
    std::vector<wxString> leftOutHelpPaths;
};

extern eConfigTreeStructure g_configTree;
