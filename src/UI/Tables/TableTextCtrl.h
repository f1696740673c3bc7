#pragma once

#include <wx/textctrl.h>

#include <functional>

/// The field that opens over a cell of a grid. Enter takes its text; Escape and the loss of focus drop it. A text that
/// `accepts` refuses keeps the field open, marked, with the reason as its tool tip.
class eTableTextCtrl : public wxTextCtrl {
public:
    using eCommit = std::function<void(const wxString& text)>;
    using eAccepts = std::function<bool(const wxString& text)>;

    enum class eStart {
        FromValue, ///< the text is selected, and counts only once the user has touched it
        FromKey,   ///< the text is what the user has typed so far
    };

    explicit eTableTextCtrl(wxWindow* grid);

    void open(const wxRect& cell, const wxFont& font, const wxString& text, eStart start, eCommit commit,
              eAccepts accepts);
    bool isRefused() const { return m_isRefused; }
    /// Drops the text, and takes the grid's tooltip along.
    void close();
    bool isOpen() const { return m_commit != nullptr; }

private:
    void OnCharHook(wxKeyEvent& event);
    void refuse();
    void clearRefusal();

    eCommit m_commit;
    eAccepts m_accepts;
    wxColour m_usualText;
    bool m_isRefused = false;
};
