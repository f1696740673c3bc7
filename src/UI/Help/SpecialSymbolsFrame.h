#pragma once

#include <wx/frame.h>

#include <functional>

/// "Insert symbol": floats over the help editor and hands it the markup of each character that is picked.
class eSpecialSymbolsFrame : public wxFrame {
public:
    eSpecialSymbolsFrame(wxWindow* editor, std::function<void(const wxString&)> insert);
};
