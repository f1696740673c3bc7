/*
 * Creates the default help entries for a branch of the project tree and keeps the parameter rows
 * of its items up to date. A writer walks the branch depth first, adds an item where a node has
 * none, and collects the parameters of the blocks by help path. The rows are synchronised only
 * after the walk, because several blocks can share an item and a later one may still bring
 * parameters. An upgrade pass also wraps plain bodies in a device element and gives the rows of
 * plain tables a device value.
 */
#include "Application/Help/HelpDefaultEntries.h"

#include "Application/Definitions/HelpName.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpItemText.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Common/Xml.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr const char* kTopItemText =
    "\nThis refers to the broad classification of topics or functionalities within the application.";
constexpr const char* kParamBlockText = "\nThe help content will cover essential details about parameters, their "
                                        "properties, and how to work with them effectively.\n\n{#1}\n";
constexpr const char* kTableText =
    "\nTables provide structured data representation, presenting information in a tabular format for easy reference "
    "and analysis. Detailed explanations and guidelines for working with tables will be provided here. \n\n{#1}";
constexpr const char* kWizardText =
    "\nA wizard guides users through the process of configuring parameters, simplifying complex setups\n";
constexpr const char* kLogGroupText =
    "\nThe help content will cover essential details about channels in this particular group.\n{#1}\n";
constexpr const char* kFunctionText = "\nUser-defined logical functions allow users to create custom operations to "
                                      "suit specific needs and requirements\n";
constexpr const char* kWindowText = " Here, you can view and analyze relevant information.\n";

// The files store the number of the enumerator, so renumbering the type would change the meaning
// of entries already written.
wxString typeText(eHelpEntryType type)
{
    return std::to_string(static_cast<int>(type));
}

wxXmlNode* addItem(wxXmlNode& items, const wxString& id, const wxString& name, std::unique_ptr<wxXmlNode> header)
{
    // "edited" starts as "0", which the search for dead items reads as holding nobody's work.
    wxXmlNode* item = addXmlChild(&items, "item", {{"id", id}, {"edited", "0"}, {"name", name}});
    // The parent takes ownership of the node, hence the release.
    item->AddChild(header.release());
    return item;
}

/// Returns the item's "defaults".
wxXmlNode* addBody(wxXmlNode* item, const wxString& text)
{
    addXmlText(addXmlChild(item, "bodyTD"), text);
    return addXmlChild(item, "defaults");
}

wxXmlNode* addBodyWithLinks(wxXmlNode* item, wxString text)
{
    std::unique_ptr<wxXmlNode> links = extractLinks(text);
    wxXmlNode* defaults = addBody(item, text);
    // InsertChild() puts the links in front of "defaults", so the item reads header, body, links,
    // defaults.
    item->InsertChild(links.release(), defaults);
    return defaults;
}

void addRow(wxXmlNode* entry, const wxString& element, const wxString& variable, const wxString& label)
{
    // The row starts without text. As long as it stays so, syncRows() may remove it once its
    // variable is gone.
    addXmlText(addXmlChild(entry, element, {{"varName", variable}, {"name", label}}), {});
}

void addChannelRows(wxXmlNode* defaults, const wxString& groupName)
{
    // Added before the lookup, so a group that the log map does not know still gets the element,
    // with no rows in it.
    wxXmlNode* entry = addXmlChild(defaults, "Channels", {{"type", typeText(eHelpEntryType::BlueTable)}});
    const auto group = std::ranges::find(g_logMap.logGroups, groupName, &eLogGroup::name);
    if (group == g_logMap.logGroups.end())
        return;
    for (const eLogGroup::eMember& member : group->members) {
        const eLogMapEntry& channel = g_logMap.getEntry(member.channel);
        const wxString unit = channel.getUnit();
        // A channel "Speed" with the unit "km/h" is listed as "Speed [km/h]".
        addRow(entry, "channel", channel.name, unit.empty() ? channel.userName : channel.userName + " [" + unit + ']');
    }
}

void convertPlainBody(wxXmlNode* item)
{
    wxXmlNode* body = findXmlChild(item, "bodyTD");
    if (wxXmlNode* text = findTextChild(body)) {
        // RemoveChild() only detaches the text without deleting it, so the same node can move into
        // the new element.
        body->RemoveChild(text);
        addXmlChild(body, "device", {{"device", kBothModelsDevice}})->AddChild(text);
    }
}

/// The parameters of all the blocks that share one item.
class eSharedParameters {
public:
    /// A numbered sibling repeats the first block's rows with variables of its own: only what is new gets a row.
    void add(const eParamBlock& block)
    {
        // A copy from before this block, so two parameters of one block may share a label and both
        // get rows; only a label from an earlier block suppresses one.
        const std::set<wxString> earlierLabels = m_labels;
        for (const eParamBlockParam& param : block.params) {
            const wxString label = normalizeItemName(param.name, true);
            m_labels.insert(label);
            // Say the first block has a "Gain" and b "Limit", and the second c "Gain" and d
            // "Delay". Rows are listed for a, b and d. The variable c is registered all the same,
            // so a row that already exists for it is recognised and kept.
            if (m_byVariable.emplace(param.variable, &param).second && !earlierLabels.contains(label))
                m_listed.push_back(&param);
        }
    }

    bool empty() const { return m_byVariable.empty(); }

    // Works in three steps: rename the known rows, drop the empty rows of unknown variables,
    // append what is missing.
    void syncRows(wxXmlNode* entry) const
    {
        std::set<wxString> present;
        std::vector<wxXmlNode*> vanished;
        for (wxXmlNode* row : xmlChildren(entry)) {
            const eParamBlockParam* param = paramOf(row);
            // A row with text stays even if its variable is gone, because the text may be
            // someone's work. The row is only noted here and removed after the loop, so the walk
            // does not step on from a deleted node.
            if (!param && row->GetNodeContent().empty())
                vanished.push_back(row);
            // Of several rows for one variable only the first takes the current name, and a row
            // without a "name" attribute is not given one.
            if (param && present.insert(param->variable).second && row->HasAttribute("name"))
                setXmlAttribute(row, "name", param->name);
        }
        for (wxXmlNode* row : vanished)
            removeNode(row);
        // New rows go to the end in the order of the blocks, so the order of the existing rows is
        // kept.
        for (const eParamBlockParam* param : m_listed) {
            if (!present.contains(param->variable))
                addRow(entry, "param", param->variable, param->name);
        }
    }

    void markRowDevices(wxXmlNode* entry) const
    {
        for (wxXmlNode* row : xmlChildren(entry)) {
            // Rows of unknown variables keep the device value they have.
            if (const eParamBlockParam* param = paramOf(row)) {
                setXmlAttribute(row, "device",
                                param->fernlowOnly ? kFernlowDevice
                                : param->glornOnly ? kGlornDevice
                                                   : kBothModelsDevice);
            }
        }
    }

private:
    const eParamBlockParam* paramOf(const wxXmlNode* row) const
    {
        const auto found = m_byVariable.find(getXmlAttribute(row, "varName"));
        return found == m_byVariable.end() ? nullptr : found->second;
    }

    // The pointers lead into the blocks of the tree, which must stay unchanged as long as this
    // object is in use.
    std::map<wxString, const eParamBlockParam*> m_byVariable;
    std::vector<const eParamBlockParam*> m_listed;
    std::set<wxString> m_labels;
};

class eEntryWriter {
public:
    eEntryWriter(wxXmlNode& items, eHelpPassKind pass) : m_items(items), m_isUpgrade(pass == eHelpPassKind::Upgrade) {}

    void visit(const eTreeNode& node)
    {
        // Nodes can share a help path. Without this test, an item created in this pass for the
        // first of them would have its new body converted at the visit of the second.
        const bool isFirstUse = m_seen.insert(node.helpPath).second;
        wxXmlNode* item = findXmlChildById(&m_items, {}, node.helpPath);
        if (!item)
            create(node);
        else if (m_isUpgrade && isFirstUse && node.kind != eNodeKind::LogGroup)
            convertPlainBody(item);
        if (node.kind == eNodeKind::ParamBlock)
            m_parameters[node.helpPath].add(*node.asBlock());

        // Pushed after the node's own item is made, so the header of an item gets the paths of its
        // ancestors and not its own.
        m_pathStack.push_back(node.helpPath);
        for (const auto& child : node.children())
            visit(*child);
        m_pathStack.pop_back();
    }

    /// After the walk, when all the blocks of an item are known.
    void syncParameterRows() const
    {
        for (const auto& [id, parameters] : m_parameters) {
            wxXmlNode* entry = findXmlChild(findXmlChild(findXmlChildById(&m_items, {}, id), "defaults"), "Parameters");
            // A path whose blocks have no parameters is skipped; synchronising it would remove
            // every row without text. An item lacking the "Parameters" element is not given one
            // here.
            if (!entry || parameters.empty())
                continue;
            parameters.syncRows(entry);
            // Rows of tables of another type keep their device values in an upgrade too.
            if (m_isUpgrade && getXmlAttribute(entry, "type") == typeText(eHelpEntryType::PlainTable))
                parameters.markRowDevices(entry);
        }
    }

private:
    void create(const eTreeNode& node)
    {
        // Has to be read before the item is added, since that gives the scope its first child. It
        // decides only the white space that ends a top item's text.
        const bool isNewScope = !m_items.GetChildren();
        wxXmlNode* item = addItem(m_items, node.helpPath, node.name, makeHeaderElement(node.name, m_pathStack));
        switch (node.kind) {
        case eNodeKind::Item:
            addXmlText(addXmlChild(item, "bodyTD"), wxString(kTopItemText) + (isNewScope ? "\n" : " \n"));
            break;
        case eNodeKind::Group:
            addXmlChild(item, "bodyTD");
            break;
        case eNodeKind::ParamBlock:
            // The body is added in either case, the element only for a block with parameters. It
            // is left empty here, as syncParameterRows() fills it with the rows of all the blocks
            // that share the item.
            if (wxXmlNode* defaults = addBody(item, kParamBlockText); !node.asBlock()->params.empty())
                addXmlChild(defaults, "Parameters", {{"type", typeText(eHelpEntryType::PlainTable)}});
            break;
        case eNodeKind::Table:
            // The axes text is written only when the item is created; later passes do not refresh
            // it.
            addXmlChild(
                addBodyWithLinks(item, kTableText), "AxesDescription",
                {{"type", typeText(eHelpEntryType::Axes)}, {"text", axesDescription(*node.asBlock(), g_memoryMap)}});
            break;
        case eNodeKind::Wizard:
            addBodyWithLinks(item, kWizardText);
            break;
        case eNodeKind::LogGroup:
            // Unlike parameter rows, channel rows are not synchronised later: an existing item
            // keeps its list when the group's members change.
            addChannelRows(addBody(item, kLogGroupText), node.name);
            break;
        case eNodeKind::Function:
            addBodyWithLinks(item, kFunctionText);
            break;
        }
    }

    wxXmlNode& m_items;
    bool m_isUpgrade;
    std::vector<wxString> m_pathStack;
    std::set<wxString> m_seen;
    std::map<wxString, eSharedParameters> m_parameters;
};

wxString defaultTextOf(const eTreeHelpRef& help)
{
    // The meaning of the number depends on the subject: for a log group it selects the group, for
    // a gauge the channel in the log map. A window does not use it.
    if (help.subject == eTreeHelpRef::Subject::LogGroup)
        return logGroupChannelList(help.number, g_logMap);
    return help.subject == eTreeHelpRef::Subject::Gauge ? g_logMap.getEntry(help.number).userName
                                                        : wxString(kWindowText);
}

} // namespace

void addDefaultEntries(wxXmlNode& items, const eTreeNode& topItem, eHelpPassKind pass)
{
    // The writer lives for one top item, so shared paths are recognised within that branch only.
    eEntryWriter writer(items, pass);
    writer.visit(topItem);
    writer.syncParameterRows();
}

void addMissingItem(wxXmlNode& items, const eTreeHelpRef& help)
{
    // An entry that exists is not touched, so changed labels or channel lists do not reach it.
    if (!findXmlChildById(&items, {}, help.name))
        addBodyWithLinks(addItem(items, help.name, help.label, makeHeaderElement(help.label)), defaultTextOf(help));
}
