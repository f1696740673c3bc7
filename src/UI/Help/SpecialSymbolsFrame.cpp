#include "UI/Help/SpecialSymbolsFrame.h"

#include "Application/Help/HelpEditing.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

eSpecialSymbolsFrame::eSpecialSymbolsFrame(wxWindow* editor, std::function<void(const wxString&)> insert)
    : wxFrame(editor, wxID_ANY, "Insert symbol", wxDefaultPosition, scaled(wxSize(312, 421)),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxTAB_TRAVERSAL)
{
    constexpr int kColumnMargin = 50;
    constexpr float kSymbolScale = 1.6F;

    auto* list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    list->SetBackgroundColour(themeColour(eTone::Surface));
    list->SetForegroundColour(themeColour(eTone::Text));
    // Greek letters such as iota and nu are told apart from Latin ones only when they are large.
    list->SetFont(themeFont().Scaled(kSymbolScale));
    list->AppendColumn("Symbols");
    for (const wchar_t symbol : specialSymbols())
        list->SetItemData(list->InsertItem(list->GetItemCount(), wxString(symbol)), symbol);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [list, insert = std::move(insert)](wxListEvent& event) {
        insert(symbolMarkup(static_cast<wchar_t>(list->GetItemData(event.GetIndex()))));
    });
    list->Bind(wxEVT_SIZE, [list](wxSizeEvent& event) {
        list->SetColumnWidth(0, std::max(1, list->GetClientSize().x - scaled(kColumnMargin)));
        event.Skip();
    });

    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(list, 1, wxEXPAND | wxALL, scaled(5));
    SetSizer(layout);
    CentreOnParent();
    shareModality(*this, *editor);
    // Without this the toolkit ignores the close box and Alt+F4 of a frame while a modal dialog, the editor, is open.
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    letEscapeClose(*this);
}
