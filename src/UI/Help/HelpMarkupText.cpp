/*
 * Provides the text field for help markup and colours the parts meant for one device. The control
 * has no lexer of its own here: it asks for styles, and highlightDeviceMarkers() then restyles the
 * whole text. Edits are passed to the owner through onEdit, except while load() runs. The
 * control's positions count bytes while the markup functions count characters, so toggleMarker()
 * converts in both directions.
 */
#include "UI/Help/HelpMarkupText.h"

#include "Application/Help/HelpEditing.h"
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpItemText.h"
#include "UI/Widgets/Theme.h"

namespace {

struct eDeviceStyle {
    const char* device;
    int style;
    eColour background;
};

// The style numbers must not be 0, which is the style of text outside the markers.
const eDeviceStyle kDeviceStyles[] = {{kGlornDevice, 1, {168, 204, 247}}, {kFernlowDevice, 2, {247, 222, 173}}};

} // namespace

eHelpMarkupText::eHelpMarkupText(wxWindow* parent, const wxString& name)
    : wxStyledTextCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME, name)
{
    // The editor wraps and styles long texts in steps when idle.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    SetMinSize(scaled(wxSize(100, 100)));
    SetEOLMode(wxSTC_EOL_LF);
    SetWrapMode(wxSTC_WRAP_WORD);
    SetMarginWidth(1, 0);
    SetMargins(scaled(6), scaled(6));
    SetCaretForeground(themeColour(eTone::Text));
    SetSelBackground(true, themeColour(eTone::Selection));
    SetSelForeground(true, themeColour(eTone::Text));
    setFontSize(themeFont().GetPointSize());

    Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        // The control lets Ctrl+Alt through for AltGr, and a letter with them is a control character, which the
        // markup would keep unseen.
        const bool isControlCharacter = event.GetUnicodeKey() != WXK_NONE && event.GetUnicodeKey() < WXK_SPACE;
        // Ctrl+Alt+B arrives as character 2 and is dropped, while AltGr with a key that gives "@",
        // character 64, goes through.
        if (!(event.ControlDown() && event.AltDown() && isControlCharacter))
            event.Skip();
    });

    SetLexer(wxSTC_LEX_CONTAINER);
    Bind(wxEVT_STC_STYLENEEDED, [this](wxStyledTextEvent&) { highlightDeviceMarkers(); });
    // Only inserted or deleted text is reported, so restyling does not count as an edit.
    SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT);
    Bind(wxEVT_STC_CHANGE, [this](wxStyledTextEvent&) {
        if (!m_isLoading && onEdit)
            onEdit();
    });
}

void eHelpMarkupText::load(const wxString& markup, bool isEditable)
{
    m_isLoading = true;
    // A read-only control ignores SetText(), so the lock is lifted first and set again last. The
    // undo history is emptied after the text is set, or undo would bring back the previous item's
    // markup.
    SetReadOnly(false);
    SetText(markup);
    EmptyUndoBuffer();
    SetReadOnly(!isEditable);
    m_isLoading = false;
}

void eHelpMarkupText::setFontSize(int points)
{
    StyleSetFont(wxSTC_STYLE_DEFAULT, themeFont());
    StyleSetSize(wxSTC_STYLE_DEFAULT, points);
    StyleSetForeground(wxSTC_STYLE_DEFAULT, themeColour(eTone::Text));
    StyleSetBackground(wxSTC_STYLE_DEFAULT, themeColour(eTone::Surface));
    // This copies the default style to all others, so the device colours have to be set after it,
    // at every change of size.
    StyleClearAll();
    for (const eDeviceStyle& marker : kDeviceStyles) {
        // The backgrounds are light in both themes.
        StyleSetForeground(marker.style, *wxBLACK);
        StyleSetBackground(marker.style, toWx(marker.background));
    }
}

void eHelpMarkupText::insertText(const wxString& text)
{
    ReplaceSelection(text);
}

void eHelpMarkupText::toggleMarker(const wxString& marker)
{
    // In "é ab" with "ab" selected, the control reports bytes 3 to 5, because "é" takes two; the
    // function gets characters 2 to 4.
    const eMarkupEdit edit = ::toggleMarker(GetText(), CountCharacters(0, GetSelectionStart()),
                                            CountCharacters(0, GetSelectionEnd()), marker);
    Replace(positionOf(edit.start), positionOf(edit.end), edit.text);
    // Converted only after the replacement, because these positions count in the new text.
    SetSelection(positionOf(edit.selectionStart), positionOf(edit.selectionEnd));
}

void eHelpMarkupText::insertDeviceMarker(const wxString& device)
{
    const wxString closing = "}}";
    insertText("{{" + device + ':' + closing);
    // The caret stands behind the inserted text, so two steps back put it in front of the closing
    // braces.
    GotoPos(GetCurrentPos() - static_cast<int>(closing.length()));
}

void eHelpMarkupText::highlightDeviceMarkers()
{
    constexpr int kBraces = 2;

    StartStyling(0);
    for (const eDeviceSegment& segment : splitDeviceSegments(GetText())) {
        for (const eDeviceStyle& marker : kDeviceStyles) {
            if (segment.device != marker.device)
                continue;
            // Each call styles from where the last one ended, so the segments have to come in
            // ascending order. For plain ASCII text and a first segment from 10 to 30, bytes 0 to
            // 12 get style 0, including the opening braces, and 12 to 30 get the device's style.
            SetStyling(positionOf(segment.start + kBraces) - GetEndStyled(), 0);
            SetStyling(positionOf(segment.end) - GetEndStyled(), marker.style);
        }
    }
    // Styles the rest, so that the control does not find an unstyled end and ask again.
    SetStyling(GetLength() - GetEndStyled(), 0);
}
