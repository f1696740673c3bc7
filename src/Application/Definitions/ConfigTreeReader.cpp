/*
 * Builds the configuration tree from XML by recursive descent: items and groups read their
 * children, and parameter blocks read their parameters and rules. Two stacks follow the descent,
 * one of help names for the help paths and one of plain names for error messages. Reading also
 * changes the memory map, since parameters mark the bits they use. An item that does not suit the
 * ECU is read in full and then dropped, leaving only its help path. Unknown words in rules are
 * collected as errors without stopping the reading.
 */
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/HelpName.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/AppIdentity.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/log.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr const char* kUndefinedName = "undefined name";
constexpr const char* kUndefinedVariable = "undefined variable";

// In the order of their codes.
constexpr std::array kConditionWords{"false", "true", "gt", "lt", "eq", "neq", "gte", "lte"};
// positionOf turns a word into its index here, which is cast straight to eRuleAction, so moving a
// word changes its meaning: "veto" gives 2.
constexpr std::array kActionWords{"disable", "enable", "veto", "gray", "control"};

/// -1 for another word.
int positionOf(const wxString& word, std::span<const char* const> words)
{
    const auto found = std::ranges::find_if(words, [&](const char* candidate) { return word == candidate; });
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

// Masks are cut to their low 16 bits. A missing attribute counts as 0.
void readFeatureMasks(const wxXmlNode& element, eFeature& feature)
{
    feature.featureExcl = static_cast<std::uint16_t>(getXmlAttributeInt(&element, "featureExcl", 0));
    feature.featureIncl = static_cast<std::uint16_t>(getXmlAttributeInt(&element, "featureIncl", 0));
}

void readModelFlags(const wxXmlNode& element, eFeature& feature)
{
    feature.glornOnly = getXmlAttributeInt(&element, "glornOnly", 0) != 0;
    feature.fernlowOnly = getXmlAttributeInt(&element, "fernlowOnly", 0) != 0;
}

void readWindowClass(const wxXmlNode& element, eParamBlock& block)
{
    block.wndClass = getXmlAttribute(&element, "wndClass", kUndefinedWindowClass);
    block.wndParam1 = getXmlAttribute(&element, "wndParam1");
    block.wndParam2 = getXmlAttribute(&element, "wndParam2");
    block.wndParam3 = getXmlAttribute(&element, "wndParam3");
}

std::unique_ptr<eParamBlock> makeBlock(const wxXmlNode& element, eNodeKind kind, const char* icon)
{
    auto block = std::make_unique<eParamBlock>(kind);
    block->name = getXmlAttribute(&element, "name", kUndefinedName);
    // A log group ignores any windowName attribute; other kinds fall back to their name when it is
    // missing.
    block->windowName =
        kind == eNodeKind::LogGroup ? block->name : getXmlAttribute(&element, "windowName", block->name);
    block->icon = icon;
    return block;
}

class eConfigTreeReader {
public:
    // The variable is looked up once for the whole reading. It may be null, in which case
    // readParam leaves the init masks at their default.
    explicit eConfigTreeReader(eMemoryMap& model) : m_model(model), m_initMask(model.findVariable(vars::initMask)) {}

    /// Null for an item that is not meant for this ECU. Its parameters mark their init masks all the same.
    std::unique_ptr<eItem> readItem(const wxXmlNode& element)
    {
        auto item = std::make_unique<eItem>();
        item->name = getXmlAttribute(&element, "name", kUndefinedName);
        item->icon = getXmlAttribute(&element, "icon", "configuration");
        readFeatureMasks(element, *item);
        readModelFlags(element, *item);
        // Must be set before the children are read, because setHelpLocation copies it into each
        // node.
        m_helpScope = helpScopeFile(helpNameOf(*item));
        setHelpLocation(*item);
        // The item goes on the label stack but not on the name stack: errors name the item, while
        // the help paths below it start at its groups.
        m_labelStack.push_back(item->name);
        readChildren(element, *item);
        m_labelStack.pop_back();

        // Tested only after the children have been read, because returning earlier would skip
        // their bit marks in the memory map.
        if (item->matchesEcuFeatures() && item->existsOnRunningModel())
            return item;
        m_leftOut.push_back(item->helpPath);
        return nullptr;
    }

    // Moves the list out, so call it once, after the last item.
    std::vector<wxString> takeLeftOut() { return std::move(m_leftOut); }
    std::vector<wxString> takeErrors() { return std::move(m_errors); }

private:
    static wxString helpNameOf(const eTreeNode& node)
    {
        const wxString helpName = normalizeItemName(node.name, node.kind != eNodeKind::Function);
        // The prefix keeps the help of a log group apart from that of a block with the same name.
        return node.kind == eNodeKind::LogGroup ? "logGroup_" + helpName : helpName;
    }

    // Appends to helpPath, so it must run once per node. A surrounding group with the node's own
    // help name is skipped: block "idle" in group "idle" inside "fuel" gets "fuel/idle", not
    // "fuel/idle/idle".
    void setHelpLocation(eTreeNode& node) const
    {
        const wxString helpName = helpNameOf(node);
        node.helpScope = m_helpScope;
        for (const wxString& groupName : m_nameStack) {
            if (groupName != helpName)
                node.helpPath << groupName << '/';
        }
        node.helpPath << helpName;
    }

    // As a set of normalized names, it ignores the order and repetition of parameters when two
    // blocks are compared.
    static std::set<wxString> paramLabels(const eParamBlock& block)
    {
        std::set<wxString> labels;
        for (const eParamBlockParam& param : block.params)
            labels.insert(normalizeItemName(param.name, true));
        return labels;
    }

    /// "Sensor #2" shares the help of "Sensor #1" only while both have the same parameters; else it has its own,
    /// so that its page describes its rows and no others.
    static void separateUnlikeSibling(eTreeNode& node, const eTreeGroup& parent)
    {
        const eParamBlock* block = node.asBlock();
        if (node.kind != eNodeKind::ParamBlock || !node.name.Contains('#'))
            return;
        // Only siblings already added are seen, so the first block keeps the shared path and a
        // later, unlike one moves away.
        for (const auto& sibling : parent.children()) {
            const eParamBlock* other = sibling->asBlock();
            // The kind is tested before the pointers are used, since a sibling need not be a
            // block.
            if (sibling->kind == eNodeKind::ParamBlock && sibling->helpPath == node.helpPath &&
                paramLabels(*other) != paramLabels(*block)) {
                // For "Sensor #2" this is the normalized "Sensor " followed by "_2".
                const wxString own =
                    normalizeItemName(node.name.BeforeLast('#'), true) + '_' + node.name.AfterLast('#');
                // Replaces the last part of the path. Without a slash, Find gives -1, so Left(0)
                // keeps nothing and the new name stands alone.
                node.helpPath = node.helpPath.Left(node.helpPath.Find('/', true) + 1) + own;
                return;
            }
        }
    }

    void readChildren(const wxXmlNode& element, eTreeGroup& parent)
    {
        for (const wxXmlNode* child : xmlChildren(&element)) {
            if (auto node = readNode(*child, parent)) {
                // The order matters: the sibling check compares help paths, so the path must be
                // set first, and the node must not yet be among the children it is compared with.
                setHelpLocation(*node);
                separateUnlikeSibling(*node, parent);
                parent.addChild(std::move(node));
            }
        }
    }

    // Returns null for an unknown tag, which readChildren skips together with everything inside
    // it.
    std::unique_ptr<eTreeNode> readNode(const wxXmlNode& element, const eTreeGroup& parent)
    {
        const wxString& tag = element.GetName();
        if (tag == "paramblock")
            return readParamBlock(element, parent);
        if (tag == "table")
            return readTable(element, parent);
        if (tag == "group")
            return readGroup(element);
        if (tag == "logGroup")
            return makeBlock(element, eNodeKind::LogGroup, "log");
        if (tag == "function") {
            auto function = makeBlock(element, eNodeKind::Function, "function");
            readWindowClass(element, *function);
            return function;
        }
        if (tag == "wizard") {
            auto wizard = makeBlock(element, eNodeKind::Wizard, "wizard");
            readWindowClass(element, *wizard);
            readFeatureMasks(element, *wizard);
            return wizard;
        }
        return nullptr;
    }

    std::unique_ptr<eTreeGroup> readGroup(const wxXmlNode& element)
    {
        auto group = std::make_unique<eTreeGroup>();
        group->name = getXmlAttribute(&element, "name", "undefined group");
        group->icon = getXmlAttribute(&element, "icon", "group");
        // Both stacks hold the group only while its children are read. They are restored before
        // readChildren sets the group's own help path, which therefore does not contain the group
        // twice.
        m_nameStack.push_back(helpNameOf(*group));
        m_labelStack.push_back(group->name);
        readChildren(element, *group);
        m_labelStack.pop_back();
        m_nameStack.pop_back();
        return group;
    }

    std::unique_ptr<eParamBlock> readTable(const wxXmlNode& element, const eTreeGroup& parent) const
    {
        const wxString variable = getXmlAttribute(&element, "variable", kUndefinedVariable);
        const eMemoryMapTblEntry* table = m_model.findTable(variable);
        // A table that the model lacks still gets a node, with the icon for three dimensions.
        auto node = makeBlock(element, eNodeKind::Table, table && table->height == 1 ? "table2d" : "table3d");
        node->variable = variable;
        node->parentName = parent.name;
        readWindowClass(element, *node);
        readFeatureMasks(element, *node);
        readModelFlags(element, *node);
        return node;
    }

    std::unique_ptr<eParamBlock> readParamBlock(const wxXmlNode& element, const eTreeGroup& parent)
    {
        auto block = makeBlock(element, eNodeKind::ParamBlock, "listView");
        readFeatureMasks(element, *block);
        readModelFlags(element, *block);
        for (const wxXmlNode* child : xmlChildren(&element, "param"))
            block->params.push_back(readParam(*child));
        // The block's name is needed only around the rules, as they are what can report errors
        // here.
        m_labelStack.push_back(block->name);
        for (const wxXmlNode* child : xmlChildren(&element, "rule"))
            block->rules.push_back(readRule(*child));
        m_labelStack.pop_back();
        // A block without parameters keeps its parentName unset.
        if (!block->params.empty())
            block->parentName = parent.name;
        return block;
    }

    eParamBlockParam readParam(const wxXmlNode& element)
    {
        eParamBlockParam param;
        param.name = getXmlAttribute(&element, "name", kUndefinedName);
        param.variable = getXmlAttribute(&element, "variable", kUndefinedVariable);
        param.color = getXmlAttributeInt(&element, "color", 0);
        readFeatureMasks(element, param);
        readModelFlags(element, param);
        // A negative key becomes 0, so the mask never turns into a set of high bits when cast to
        // unsigned below.
        if (m_initMask)
            param.initMask =
                std::max(m_initMask->paramList.getKeyByLabel(getXmlAttribute(&element, "initMask", "none")), 0);
        // A parameter whose variable the model lacks stays in the block but marks nothing.
        if (const eMemoryMapEntry* variable = m_model.findVariable(param.variable))
            m_model.markBitUsage(*variable, static_cast<std::uint32_t>(param.initMask));
        return param;
    }

    eParamBlockRule readRule(const wxXmlNode& element)
    {
        // Builds numbered attribute names: stem "arg" and number 2 read "arg2".
        const auto numbered = [&](const char* stem, int number) {
            return getXmlAttribute(&element, (stem + std::to_string(number)).c_str());
        };
        eParamBlockRule rule;
        rule.isVariable = getXmlAttribute(&element, "type") == "var";
        for (int number = 1; number <= eParamBlockRule::kMaxArgs; ++number) {
            // Empty arguments are skipped together with their conditions, so args and conds keep
            // equal length and matching positions. With only arg1 and arg3 given, cond3 lands at
            // index 1 beside arg3.
            if (const wxString arg = numbered("arg", number); !arg.empty()) {
                rule.args.push_back(arg);
                rule.conds.push_back(parseCondition(numbered("cond", number)));
            }
        }
        for (int number = 1; number <= eParamBlockRule::kMaxTargets; ++number) {
            if (const wxString target = numbered("atrgt", number); !target.empty())
                rule.targets.push_back(target);
        }
        rule.action = parseAction(getXmlAttribute(&element, "action"));
        return rule;
    }

    // A missing condition is allowed and stored as -1 without an error. An unknown word is stored
    // as -1 too, but reported.
    eRuleCondition parseCondition(const wxString& word)
    {
        const int code = positionOf(word, kConditionWords);
        if (code < 0 && !word.empty())
            addError(eText::DefinitionUnknownCondition, word);
        return static_cast<eRuleCondition>(code);
    }

    // Unlike a condition, an action is required: a missing one is reported as well, with an empty
    // word.
    eRuleAction parseAction(const wxString& word)
    {
        const int code = positionOf(word, kActionWords);
        if (code < 0)
            addError(eText::DefinitionUnknownAction, word);
        return static_cast<eRuleAction>(code);
    }

    /// Names the block, so that the author finds the rule.
    /// `text` names the word, then the branch that holds it.
    void addError(eText text, const wxString& word)
    {
        // The stack gives a path such as "Item > Group > Block".
        m_errors.push_back(formatText(text, word, joinStrings(m_labelStack, " > ")));
    }

    // Held by reference and changed while reading, so the map must outlive the reader.
    eMemoryMap& m_model;
    const eMemoryMapEntry* m_initMask;
    // Set by readItem and shared by the nodes below that item.
    wxString m_helpScope;
    std::vector<wxString> m_leftOut;
    /// The help names of the groups around the element being read.
    std::vector<wxString> m_nameStack;
    /// The names of the item, groups and block around the element being read.
    std::vector<wxString> m_labelStack;
    std::vector<wxString> m_errors;
};

} // namespace

std::vector<wxString> eConfigTreeStructure::read(const wxXmlNode& root, eMemoryMap& model)
{
    wxLogGeneric(wxLOG_Status, "Start parsing ConfigTreeStructure");
    // Both the tree and the bit marks are emptied first, so that reading again does not add to the
    // previous result. The marks must be cleared before any item is read, as readParam sets them.
    clear();
    model.clearBitUsage();
    eConfigTreeReader reader(model);
    for (const wxXmlNode* section : xmlChildren(&root, "configuration")) {
        for (const wxXmlNode* element : xmlChildren(section, "item")) {
            if (auto item = reader.readItem(*element))
                items.push_back(std::move(item));
        }
    }
    leftOutHelpPaths = reader.takeLeftOut();
    // The tree is filled even if errors are returned; the caller decides what to do with them.
    return reader.takeErrors();
}
