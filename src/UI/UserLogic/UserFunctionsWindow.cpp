/*
 * Edits one user function in two ways that meet at OK. The name, output, action, value and invert
 * flag live in the copy `m_function` and its controls, while operator changes go straight into
 * `g_userFunctions`. After each operator change the outline is built anew, so that the rows of
 * `m_list` and the entries of `m_lines` keep matching by index. OK checks the value first, stores
 * the copy, sends the whole table and commits `m_edit`, which is open from construction on.
 */
#include "UI/UserLogic/UserFunctionsWindow.h"

#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/UserLogic/OperatorsWindow.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/NumberCtrl.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

/// A code without a label leaves nothing selected, and stays until the user chooses.
wxChoice* makeChoice(wxWindow* parent, const char* name, const std::vector<wxString>& labels, int code)
{
    auto* choice = new wxChoice(parent, wxID_ANY);
    choice->SetName(name);
    choice->Append(labels);
    // `std::ssize` keeps the comparison signed. With 5 labels, code 4 selects the last one, while
    // code 5 skips the call, since the toolkit does not accept a position past the end.
    if (code < std::ssize(labels))
        choice->SetSelection(code);
    return choice;
}

} // namespace

eUserFunctionsWindow::eUserFunctionsWindow(wxWindow* parent, int functionIndex)
    : wxDialog(parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_functionIndex(functionIndex),
      m_function(g_userFunctions.getFunction(functionIndex)),
      m_edit(g_memoryMap, "User function edit")
{
    SetIcon(g_iconRegistry.getIcon("function"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createSettings(), wxSizerFlags().Expand().Border(wxALL, scaled(10)));

    m_list = new eReportList(this);
    m_list->SetMinSize(scaled(wxSize(520, 320)));
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &eUserFunctionsWindow::OnOperatorActivated, this);
    m_list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &eUserFunctionsWindow::OnOperatorRightClick, this);
    column->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, scaled(10)));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, scaled(8)));
    auto* ok = new wxButton(this, wxID_OK, "OK ");
    ok->SetDefault();
    buttons->Add(ok);
    column->Add(buttons, wxSizerFlags().Right().Border(wxALL, scaled(10)));
    // `OnOK` does not skip the event, so the toolkit's own handling stays out and a refused value
    // can keep the window open.
    Bind(wxEVT_BUTTON, &eUserFunctionsWindow::OnOK, this, wxID_OK);

    // Both calls need finished controls: `applyChoices` uses the invert box and the value field
    // from `createSettings`, `refreshOperatorList` uses `m_list`.
    applyChoices();
    refreshOperatorList();
    SetSizer(column);
    fitToWorkArea(*this);
}

wxSizer* eUserFunctionsWindow::createSettings()
{
    // An unnamed function gets a name by its position, counted from one: index 2 shows "Fn 3". OK
    // stores whatever the field holds, so this name is kept even if the user never touches it.
    m_name = new wxTextCtrl(this, wxID_ANY,
                            m_function.name.empty() ? wxString::Format("Fn %d", m_functionIndex + 1) : m_function.name);
    m_name->SetMaxLength(eUserFunctions::kNameLength);
    // The stored code doubles as the position in the labels, here and for the action. The labels
    // must therefore keep the order of the codes.
    wxChoice* output = makeChoice(this, "output", functionOutputLabels(g_memoryMap), m_function.output);
    m_invert = new wxCheckBox(this, wxID_ANY, "Invert output");
    m_invert->SetValue(m_function.invert);
    wxChoice* action = makeChoice(this, "action", functionActionLabels(), static_cast<int>(m_function.action));
    m_value = new wxNumberCtrl(this, m_function.value, wxSize(scaled(72), -1));

    // The choices are copied into `m_function` at once, because `applyChoices` reads them from
    // there. Name, invert flag and value stay in their controls until OK.
    output->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        m_function.output = event.GetSelection();
        applyChoices();
    });
    action->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        m_function.action = static_cast<eUserFunctionAction>(event.GetSelection());
        applyChoices();
    });

    const wxSizerFlags centred = wxSizerFlags().CentreVertical();
    auto* value = new wxBoxSizer(wxHORIZONTAL);
    value->Add(new wxStaticText(this, wxID_ANY, "Value: "), centred);
    value->Add(m_value, centred);

    auto* grid = new wxFlexGridSizer(3, scaled(wxSize(10, 6)));
    grid->AddGrowableCol(1);
    const auto addRow = [&](const char* label, wxWindow* field) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags(centred).Right());
        grid->Add(field, wxSizerFlags().Expand());
    };
    addRow("Function name: ", m_name);
    // Fills the third column of the name's row. Without it the next label would move up into this
    // row and shift all the rows below.
    grid->AddSpacer(0);
    addRow("Output: ", output);
    grid->Add(m_invert, centred);
    addRow("Action: ", action);
    grid->Add(value, centred);
    return grid;
}

void eUserFunctionsWindow::applyChoices()
{
    // Only these two actions use the value. For the others the field is disabled and keeps its
    // last range, which does not matter, as `OnOK` then leaves `m_function.value` alone.
    const bool limitsRevs = m_function.action == eUserFunctionAction::RevLimiter;
    const bool correctsIgnition = m_function.action == eUserFunctionAction::IgnitionCorrection;
    // Output 0 has nothing to invert. The tick itself is not cleared, so it is back in use when
    // another output is chosen.
    m_invert->Enable(m_function.output != 0);
    m_value->Enable(limitsRevs || correctsIgnition);
    if (limitsRevs)
        m_value->setRange(1000, 15000);
    else if (correctsIgnition)
        m_value->setRange(-50, 50);
}

void eUserFunctionsWindow::refreshOperatorList()
{
    // The event handlers look up the clicked row in `m_lines`, so the outline and the rows have to
    // be replaced together.
    m_lines = outlineFunction(g_userFunctions, m_functionIndex);
    std::vector<eReportList::eRow> rows;
    for (const eFunctionLine& line : m_lines) {
        // A heading stands for neither an operator nor a place to add one, and activating it does
        // nothing.
        const bool isHeading = !line.operatorIndex && !line.addsToGroup;
        rows.push_back({{line.text}, themeColour(isHeading ? eTone::SurfaceAlt : eTone::Surface)});
    }
    m_list->show({{"Function", 100}}, std::move(rows));
    // The free operators are counted without a function index: the pool is shared, so operators
    // used by other functions lower the number too.
    SetTitle(
        formatText(eText::UserFunctionsFreeOperators, g_userFunctions.countFreeOperators(), eUserFunctions::kPoolSize));
}

// Moves an operator by whole OR groups, for example from group 2 to group 1 with -1. It checks no
// bounds; the menu offers a move only where there is room, and compacts the groups afterwards.
void eUserFunctionsWindow::moveOperator(int index, int groups)
{
    g_userFunctions.setOrGroup(m_functionIndex, index, g_userFunctions.getOrGroup(m_functionIndex, index) + groups);
}

void eUserFunctionsWindow::OnOperatorActivated(wxListEvent& event)
{
    // Taken as a copy, as `m_lines` is replaced by the refresh at the end.
    const eFunctionLine line = m_lines[event.GetIndex()];
    if (!line.operatorIndex && !line.addsToGroup)
        return;
    // An operator's row opens the editor with its record, a row that adds to a group opens it with
    // `kNewOperator`. The same distinction decides below between overwriting and inserting.
    eOperatorsWindow editor(this, line.operatorIndex ? g_userFunctions.getOperator(m_functionIndex, *line.operatorIndex)
                                                     : kNewOperator);
    if (!editor.fitToContent(450, 120))
        return;
    if (line.operatorIndex)
        g_userFunctions.setOperator(m_functionIndex, *line.operatorIndex, editor.record());
    else
        g_userFunctions.insertOperator(m_functionIndex, *line.addsToGroup, editor.record());
    refreshOperatorList();
}

void eUserFunctionsWindow::OnOperatorRightClick(wxListEvent& event)
{
    // The list also reports a click on a row as one beside the rows, which would pop up a second menu.
    const long row = event.GetIndex();
    if (row < 0 || row >= std::ssize(m_lines))
        return;
    wxMenu menu;
    // Wraps a change so that each menu entry ends the same way: groups compacted, list rebuilt.
    // The change is moved into the action, since it runs from `PopupMenu`, when this lambda's
    // arguments are gone.
    const auto offer = [&](eText label, std::function<void()> change) {
        appendAction(menu, getText(label), [this, change = std::move(change)] {
            change();
            g_userFunctions.compactOrGroups(m_functionIndex);
            refreshOperatorList();
        });
    };
    if (m_lines[row].operatorIndex) {
        // Copied out of the line, so that the entries hold a plain number and no reference into
        // `m_lines`.
        const int index = *m_lines[row].operatorIndex;
        offer(eText::RemoveOperator, [this, index] { g_userFunctions.removeOperator(m_functionIndex, index); });
        if (canMoveOperatorDown(g_userFunctions, m_functionIndex, index))
            offer(eText::MoveDown, [this, index] { moveOperator(index, 1); });
        // Group 0 is the first, so moving up from it would ask for group -1.
        if (g_userFunctions.getOrGroup(m_functionIndex, index) > 0)
            offer(eText::MoveUp, [this, index] { moveOperator(index, -1); });
    }
    // Offered on every row, headings included, because it needs no operator index.
    offer(eText::RemoveAllOperators, [this] { g_userFunctions.removeAllOperators(m_functionIndex); });
    PopupMenu(&menu);
}

void eUserFunctionsWindow::OnOK(wxCommandEvent&)
{
    // The value is checked before anything is stored, so a refused one leaves the function as it
    // was and the user can correct it. A disabled field is not checked, as its content has no
    // meaning for the chosen action.
    if (m_value->IsEnabled()) {
        const std::optional<int> value = m_value->rangedValue();
        if (!value) {
            showError(m_value->rangeMessage());
            m_value->SetFocus();
            m_value->SelectAll();
            return;
        }
        m_function.value = *value;
    }
    m_function.name = m_name->GetValue();
    m_function.invert = m_invert->GetValue();
    // The settings go in first, so that the table is sent with them and with the operators changed
    // while the window was open.
    g_userFunctions.setFunction(m_functionIndex, m_function);
    if (const eMemoryMapTblEntry* table = g_memoryMap.findTable(tables::userFunctions))
        m_edit.sendWhole(*table);
    m_edit.addInitMask(kInitUserFunctions);
    m_edit.commit();
    // The name may have changed, and the tree's labels have to follow.
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    EndModal(wxID_OK);
}
