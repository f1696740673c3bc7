#pragma once

#include "Application/Desktops/WindowKind.h"

#include <optional>
#include <vector>

class eConfigTreeStructure;
class eLogMap;
class eTreeNode;
class eUserFunctions;

inline constexpr int kNoEntry = -1;

/// Where the help of a tree item is kept.
struct eTreeHelpRef {
    /// What the generated part of the page describes.
    enum class Subject { LogGroup, Gauge, Other };

    /// Such as "\Fueling.xml". Empty for an item whose page is only its label as a heading.
    wxString scopeFile;
    wxString name;
    wxString label;
    Subject subject = Subject::Other;
    /// The index of the log group or of the gauge's channel.
    int number = 0;
};

/// One item of the project tree. "Log" and "Gauges" have neither a node nor a window.
struct eTreeIndexEntry {
    wxString label;
    wxString icon;
    int parent = kNoEntry;
    /// The lower-cased labels from the top-level item down to this one.
    std::vector<wxString> pathWords;
    const eTreeNode* node = nullptr;
    /// What an item below "Log" or "Gauges" opens.
    std::optional<eWindowId> window;
    eTreeHelpRef help;
    std::optional<int> functionIndex;

    bool isTopLevel() const { return parent == kNoEntry; }
    int depth() const { return static_cast<int>(pathWords.size()) - 1; }
    /// It holds other items, and opens nothing itself.
    bool isBranch() const;
};

/// Every item of the project tree, depth first. It points into the configuration tree that it was built from.
using eTreeIndex = std::vector<eTreeIndexEntry>;

/// Leaves out hidden strategies and what the running model lacks.
eTreeIndex buildTreeIndex(const eConfigTreeStructure& configuration, const eLogMap& logMap);

/// Labels the user functions "Fn 3", or "Fn 3 (Boost)" when they have a name.
void labelUserFunctions(eTreeIndex& index, const eUserFunctions& functions);

/// The help of the items below "Log" and "Gauges", in the tree's order. Numbered siblings share a name.
std::vector<eTreeHelpRef> listTreeHelpItems(const eLogMap& logMap);
