#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class eMemoryMap;
class eParamBlock;

/// Which ECUs something is meant for.
struct eFeature {
    /// Not for an ECU that has all of these feature bits; 0 for no condition.
    std::uint16_t featureExcl = 0;
    /// Only for an ECU that has all of these feature bits.
    std::uint16_t featureIncl = 0;
    bool glornOnly = false;
    bool fernlowOnly = false;

    /// Whether the masks fit the connected ECU.
    bool matchesEcuFeatures() const;
    bool existsOnRunningModel() const;
};

enum class eNodeKind { ParamBlock, Table, Wizard, Item, LogGroup, Group, Function };

class eTreeNode : public eFeature {
public:
    virtual ~eTreeNode() = default;

    /// Empty for a leaf.
    virtual std::span<const std::unique_ptr<eTreeNode>> children() const { return {}; }
    /// Null for an item or a group.
    virtual const eParamBlock* asBlock() const { return nullptr; }

    eNodeKind kind;
    /// The help file of the top-level item, such as "\Fueling.xml".
    wxString helpScope;
    /// The node's key in that file: the help names of the groups around it and its own, joined by "/".
    wxString helpPath;
    wxString name;
    wxString icon;

protected:
    explicit eTreeNode(eNodeKind nodeKind) : kind(nodeKind) {}
};

class eTreeGroup : public eTreeNode {
public:
    explicit eTreeGroup(eNodeKind nodeKind = eNodeKind::Group) : eTreeNode(nodeKind) {}

    std::span<const std::unique_ptr<eTreeNode>> children() const override { return m_children; }
    void addChild(std::unique_ptr<eTreeNode> child) { m_children.push_back(std::move(child)); }

private:
    std::vector<std::unique_ptr<eTreeNode>> m_children;
};

/// A top-level entry of the project tree.
class eItem : public eTreeGroup {
public:
    eItem() : eTreeGroup(eNodeKind::Item) {}
};

/// One row of a parameter block.
struct eParamBlockParam : eFeature {
    /// The row's label, by which rules name it.
    wxString name;
    wxString variable;
    /// The ECU functions that must start anew after a change.
    int initMask = 0;
    int color = 0;
};

enum class eRuleCondition { Unknown = -1, False, True, Greater, Less, Equal, NotEqual, GreaterOrEqual, LessOrEqual };
enum class eRuleAction { Unknown = -1, Disable, Enable, Veto, Gray, Control };

struct eParamBlockRule {
    static constexpr int kMaxArgs = 2;
    static constexpr int kMaxTargets = 40;

    /// Labels of the block's parameters; the second may be a number instead.
    std::vector<wxString> args;
    /// One for each argument.
    std::vector<eRuleCondition> conds;
    eRuleAction action = eRuleAction::Unknown;
    /// Labels of the parameters on which the action acts.
    std::vector<wxString> targets;
    /// The single argument names a variable of the model instead of a parameter.
    bool isVariable = false;
};

/// Every leaf that opens a window: a parameter block, table, wizard, function or log group.
class eParamBlock : public eTreeNode {
public:
    explicit eParamBlock(eNodeKind nodeKind = eNodeKind::ParamBlock) : eTreeNode(nodeKind) {}

    const eParamBlock* asBlock() const override { return this; }

    /// The tables or variables that can make up an axis of a table node's window.
    std::vector<wxString> getXAxisVariables(const eMemoryMap& model) const;
    std::vector<wxString> getYAxisVariables(const eMemoryMap& model) const;

    /// The item or group around a table or a block with parameters; it goes before `windowName` in the title.
    wxString parentName;
    wxString windowName;
    std::vector<eParamBlockParam> params;
    std::vector<eParamBlockRule> rules;
    /// The table that a table node shows.
    wxString variable;
    /// Chooses the window that opens the node, and the meaning of the three parameters.
    wxString wndClass;
    wxString wndParam1;
    wxString wndParam2;
    wxString wndParam3;
};

/// The `wndClass` of a node whose definition names none.
inline constexpr const char* kUndefinedWindowClass = "undefined class";
