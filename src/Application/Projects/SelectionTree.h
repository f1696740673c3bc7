#pragma once

#include "Application/Projects/PartialProject.h"

#include <optional>

class eTreeNode;

enum class eCheckState { Unchecked, Checked, Partly };

struct eSelectionItem {
    enum class Kind { Group, Variable, Table, Function };

    Kind kind = Kind::Group;
    wxString label;
    wxString icon;
    /// Of the variable or table.
    wxString name;
    int function = -1;
    /// -1 for the root.
    int parent = -1;
    /// The position behind the last item below this one.
    int end = 0;
    eCheckState state = eCheckState::Unchecked;
};

/// What can be exported or imported, arranged as in the project tree, with a three-state check mark on every item.
class eSelectionTree {
public:
    /// Lists everything unchecked; with `offered`, only that, and checked. The labels show the model's values.
    explicit eSelectionTree(const eMemoryMap& model, const eDataSelection* offered = nullptr);

    /// Depth first, beginning with the root.
    const std::vector<eSelectionItem>& items() const { return m_items; }

    /// Unchecks a checked item and checks any other, with all below it.
    void toggle(int item);
    /// Checks exactly these, and returns the first of them.
    std::optional<int> select(const eDataSelection& selection);
    eDataSelection selection() const;

private:
    int add(eSelectionItem item);
    void closeGroup(int group);
    void addNode(const eTreeNode& node, int parent, const eMemoryMap& model, const eDataSelection* offered);
    void addVariables(const eParamBlock& block, int parent, const eMemoryMap& model, const eDataSelection* offered);
    void addFunctions(const eMemoryMap& model, const eDataSelection* offered);
    void updateGroups();

    std::vector<eSelectionItem> m_items;
};
