#include "UI/Parameters/VariablesWindow.h"

#include "Application/Checks/BlockRules.h"
#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Parameters/VariableProperties.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/app.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kUsualWidth = 360;
constexpr int kMinWidth = 100;
constexpr int kMinHeight = 60;
constexpr int kMinValueWidth = 110;
/// Room for the stepper or the drop-down arrow beside a value.
constexpr int kValuePadding = 36;
constexpr float kShade = 0.92F;
constexpr eColour kConflictText{255, 32, 32};
/// One of the dark theme's ordinary text colours is a red too.
constexpr eColour kDarkConflictBackground{72, 16, 16};

} // namespace

eVariablesWindow::eVariablesWindow(const eParamBlock& block)
    : m_block(block),
      m_editor(g_memoryMap, block, static_cast<eChildFrame*>(this)),
      m_grid(new ePropertyGrid(body(), wxBORDER_NONE))
{
    setIcon("listView");
    createToolbar();
    setContent(m_grid);
    setMinBodySize(scaled(wxSize(kMinWidth, kMinHeight)));

    m_grid->AddActionTrigger(wxPG_ACTION_EDIT, WXK_RETURN);
    m_grid->Bind(wxEVT_PG_CHANGED, &eVariablesWindow::OnUpdateValue, this);
    m_grid->Bind(wxEVT_PG_SELECTED, &eVariablesWindow::OnGridSelected, this);
    m_grid->Bind(wxEVT_CHAR_HOOK, &eVariablesWindow::OnGridCharHook, this);
    m_grid->Bind(wxEVT_CHAR, &eVariablesWindow::OnGridChar, this);
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter(&eVariablesWindow::placeSplitter);
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter(&eVariablesWindow::refreshIfNeeded);
    });

    buildRows(blockRows(g_memoryMap, block));
    reportFaultyDefinition();
    setNeedsRefresh(true);
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
    subscribeForLife(eWindowChange::Live, [this] { refreshIfNeeded(); });
}

eVariablesWindow::~eVariablesWindow()
{
    // The grid may commit its editor as it goes, when the block can be gone already.
    m_grid->Unbind(wxEVT_PG_CHANGED, &eVariablesWindow::OnUpdateValue, this);
    m_grid->Unbind(wxEVT_PG_SELECTED, &eVariablesWindow::OnGridSelected, this);
    m_grid->discardPendingEdit();
}

void eVariablesWindow::createToolbar()
{
    addServiceTool(eWindowService::ImportPartial);
    addServiceTool(eWindowService::ExportPartial);
    tools().addTool(
        {"Restore to defaults", "default", [this] { OnRestoreDefaults(); }, [] { return !refusesEdits(g_memoryMap); }});
    tools().addSeparator();
    addHelpTool();
}

void eVariablesWindow::refreshData()
{
    setNeedsRefresh(true);
    CallAfter(&eVariablesWindow::refreshIfNeeded);
}

void eVariablesWindow::refreshIfNeeded()
{
    if (!needsRefresh() || !IsShown())
        return;
    setNeedsRefresh(false);
    m_editor.updateUnits();
    showRows();
}

void eVariablesWindow::prepareShow()
{
    showRows();
    measureColumns();
    setBodySize(fittedBodySize(g_childrenManager.client()->GetClientSize().y - decorationSize().y));
    placeSplitter();
}

wxSize eVariablesWindow::fittedBodySize(int room) const
{
    const auto shownRows = std::ranges::count_if(m_rows, &eRow::isShown);
    const int rowsHeight = static_cast<int>(shownRows + 1) * m_grid->GetRowHeight();
    wxSize size(std::max(scaled(kUsualWidth), m_labelWidth + m_valueWidth),
                rowsHeight + m_grid->GetWindowBorderSize().y);
    if (room > 0 && room < size.y)
        size = {size.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid), room};
    return size;
}

void eVariablesWindow::growToShownRows()
{
    const auto shownRows = std::ranges::count_if(m_rows, &eRow::isShown);
    if (std::exchange(m_shownRowCount, shownRows) >= shownRows || !IsShown() || isMaximized())
        return;
    // Down to the desktop's lower edge, where the window stands.
    const int room = g_childrenManager.client()->GetClientSize().y - GetPosition().y - decorationSize().y;
    const wxSize fitted = fittedBodySize(room);
    const wxSize body = bodySize();
    if (body.y < fitted.y)
        setBodySize({std::max(body.x, fitted.x), fitted.y});
}

void eVariablesWindow::prepareHide()
{
    m_grid->CommitChangesFromEditor();
}

/// Rows are changed in place, which keeps the selection, the scroll position and what is being typed.
void eVariablesWindow::showRows()
{
    const std::vector<eBlockRow> rows = blockRows(g_memoryMap, m_block);
    if (!std::ranges::equal(rows, m_rows, {}, &eBlockRow::param, &eBlockRow::param))
        buildRows(rows);
    const bool isReadOnly = refusesEdits(g_memoryMap);
    if (isReadOnly)
        m_grid->discardPendingEdit();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_rows[i] = {rows[i], m_rows[i].property};
        m_rows[i].isEnabled = m_rows[i].isEnabled && !isReadOnly;
        showRow(m_rows[i]);
    }
    growToShownRows();
    m_grid->Refresh();
}

void eVariablesWindow::buildRows(const std::vector<eBlockRow>& rows)
{
    m_rows.clear();
    m_grid->Clear();
    m_grid->addCategory(m_block.name);
    const auto onPasswordButton = [this] { CallAfter([this] { editPassword({}); }); };
    for (const eBlockRow& row : rows)
        m_rows.push_back({row, m_grid->addRow(makeVariableProperty(row.param->name, *row.variable, onPasswordButton))});
}

void eVariablesWindow::showRow(const eRow& row)
{
    wxPGProperty* property = row.property;
    showVariable(*m_grid, *property, g_memoryMap, *row.variable);
    if (property->IsEnabled() != row.isEnabled)
        m_grid->EnableProperty(property, row.isEnabled);
    if (const bool isShown = !property->HasFlag(wxPG_PROP_HIDDEN); isShown != row.isShown)
        m_grid->HideProperty(property, !row.isShown);

    const eColour tint = g_appConfig.getTintColour(row.param->color);
    m_grid->SetPropertyColoursToDefault(property);
    m_grid->setRowColour(property, row.isShaded ? scaleColour(tint, kShade) : tint);
    if (row.conflict)
        m_grid->SetPropertyTextColour(property, toWx(kConflictText));
    if (row.conflict && g_darkMode)
        m_grid->SetPropertyBackgroundColour(property, toWx(kDarkConflictBackground));
    // The grid's own grey for a disabled row is that of any other in the dark theme's tints.
    if (!row.isEnabled)
        m_grid->SetPropertyTextColour(property, themeColour(eTone::TextMuted));
    property->SetHelpString(trimmed(row.conflict.value_or(wxString())));
}

void eVariablesWindow::reportFaultyDefinition() const
{
    wxTheApp->CallAfter([missing = missingRows(g_memoryMap, m_block), errors = validateRules(g_memoryMap, m_block)] {
        for (const wxString& label : missing)
            userPrompts().showMessage(
                {.text = formatText(eText::VariableNotFound, label), .caption = getText(eText::Message)});
        if (!errors.empty())
            userPrompts().showErrorWindow(errors, {});
    });
}

/// The value column fits every choice, not only the present one.
void eVariablesWindow::measureColumns()
{
    int widest = 0;
    for (const eRow& row : m_rows) {
        const wxArrayString choices = row.property->GetChoices().GetLabels();
        for (const wxString& text : choices)
            widest = std::max(widest, m_grid->GetTextExtent(text).x);
        widest = std::max(widest, m_grid->GetTextExtent(numberText(*row.variable)).x);
    }
    m_labelWidth = m_grid->widestLabel();
    m_valueWidth = std::max({widest + scaled(kValuePadding), m_grid->widestValue(), scaled(kMinValueWidth)});
}

/// In the middle, unless that would cut off a label or a value; in too little room, in proportion to their needs.
void eVariablesWindow::placeSplitter()
{
    const int width = m_grid->GetClientSize().x;
    const int needed = m_labelWidth + m_valueWidth;
    if (needed > 0)
        m_grid->SetSplitterPosition(width < needed ? width * m_labelWidth / needed
                                                   : std::clamp(width / 2, m_labelWidth, width - m_valueWidth));
}

const eVariablesWindow::eRow* eVariablesWindow::rowOf(const wxPGProperty* property) const
{
    const auto row = std::ranges::find(m_rows, property, &eRow::property);
    return row == m_rows.end() ? nullptr : &*row;
}

const eVariablesWindow::eRow* eVariablesWindow::selectedRow() const
{
    const eRow* row = rowOf(m_grid->GetSelection());
    return row && row->isEnabled ? row : nullptr;
}
