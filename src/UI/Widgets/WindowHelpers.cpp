/*
 * Helpers that act on wxWidgets windows: showing them, setting icons and buttons, handling Enter
 * and Escape, copying fonts, checking paint regions, asking for a text and exporting a picture.
 * Most do their work on the window passed in and keep nothing. The two key helpers are different:
 * they leave a handler bound to the window, which runs for as long as that window receives keys.
 * The export is a chain: capture, ask for a path, encode through savePng, report.
 */
#include "UI/Widgets/WindowHelpers.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"
#include "UI/Native/NativeControls.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/imagpng.h>
#include <wx/region.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace {

wxString classNameOf(const wxWindow& window)
{
    // typeid on a reference to a polymorphic object yields its dynamic class, so a derived window
    // gets its own name. The demangled text comes from malloc, hence std::free as the deleter.
    const char* mangled = typeid(window).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    // A null result means the name could not be demangled, and the raw one is used.
    return name ? name.get() : mangled;
}

} // namespace

eStatus savePng(const wxImage& image, const wxString& path)
{
    return safeReplace(path, [&](wxOutputStream& stream) {
        // The handler may set options on the image it writes.
        wxImage copy = image;
        // The last argument turns off the handler's own log message, since the failure is returned
        // as a status.
        const bool encoded = wxPNGHandler().SaveFile(&copy, stream, false);
        return encoded ? eStatus() : eStatus::failure(formatText(eText::PictureNotSaved, path));
    });
}

bool showWindowOnTop(wxTopLevelWindow& window, bool show)
{
    // Restored before it is shown, as a minimized window would otherwise stay minimized.
    if (show && window.IsIconized())
        window.Iconize(false);
    // First, because only a window that is shown can be raised.
    const bool changed = window.Show(show);
    if (show) {
        window.SetFocus();
        window.Raise();
    }
    return changed;
}

void setWindowIcons(wxTopLevelWindow& window, const wxBitmapBundle& icon)
{
    wxIconBundle icons;
    for (const int size : {16, 32, 64})
        icons.AddIcon(icon.GetIcon({size, size}));
    window.SetIcons(icons);
}

wxSizer* createOkCancelButtons(wxWindow& dialog)
{
    // The buttons belong to the dialog, the sizer to the caller until it is added to another sizer
    // or set on a window.
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(&dialog, wxID_OK, getText(eText::Ok));
    // This also makes it the item that pressDefaultButton finds.
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(&dialog, wxID_CANCEL, getText(eText::Cancel)));
    // Needed after the last AddButton: only here are the buttons put into the layout.
    buttons->Realize();
    return buttons;
}

bool pressDefaultButton(wxTopLevelWindow& window)
{
    // The default item may be null or something other than a button; the cast yields null for
    // both.
    auto* button = dynamic_cast<wxButton*>(window.GetDefaultItem());
    if (!button || !button->IsShownOnScreen() || !button->IsEnabled())
        return false;
    // A made-up click, sent through the button's handlers and on to its parents like a real one.
    // The result is true even if nothing handles it.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
    return true;
}

void letEnterPressDefault(wxTopLevelWindow& window)
{
    // The hook reaches the top-level window before the focused control gets the key, so Enter can
    // be taken from a list or grid.
    window.Bind(wxEVT_CHAR_HOOK, [&window](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool isEnter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
        const auto* field = dynamic_cast<const wxTextCtrl*>(wxWindow::FindFocus());
        const bool takesEnter = field && field->IsMultiLine();
        // The modifiers must match exactly: Ctrl+Enter in a multi-line field, bare Enter
        // elsewhere. Ctrl+Shift+Enter fits neither.
        const bool wanted = takesEnter ? event.GetModifiers() == wxMOD_CONTROL : !event.HasAnyModifiers();
        // The button is pressed only if the first two tests hold. If none could be pressed, the
        // key is skipped and goes on to the focused control.
        event.Skip(!(isEnter && wanted && pressDefaultButton(window)));
    });
}

void letEscapeClose(wxTopLevelWindow& window)
{
    window.Bind(wxEVT_CHAR_HOOK, [&window](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            window.Close();
        else
            event.Skip();
    });
}

void enableSizerWindows(wxSizer& sizer, bool enable)
{
    // Spacers are neither a window nor a sizer and are passed over.
    for (const wxSizerItem* item : sizer.GetChildren()) {
        if (item->IsWindow())
            item->GetWindow()->Enable(enable);
        else if (item->IsSizer())
            enableSizerWindows(*item->GetSizer(), enable);
    }
}

wxFont makeBoldFont(const wxFont& font)
{
    // The fractional size keeps a font of 8.25 points from being rounded.
    return wxFontInfo(font.GetFractionalPointSize()).Family(font.GetFamily()).Style(font.GetStyle()).Bold();
}

void copyFontFace(const wxWindow& source, wxWindow& target)
{
    // Changing this copy leaves the source window's font alone. Size and weight are then taken
    // from the target, and the rest, such as slant and underline, stays the source's.
    wxFont font = source.GetFont();
    font.SetFractionalPointSize(target.GetFont().GetFractionalPointSize());
    font.SetNumericWeight(target.GetFont().GetNumericWeight());
    target.SetFont(font);
}

bool exposesOnlyChildren(const wxWindow& window)
{
    // A hidden child covers nothing, and a dialog owned by the window is placed on the screen, not
    // inside the window.
    const auto covers = [](const wxWindow* child) { return child->IsShown() && !child->IsTopLevel(); };
    // Mostly the paint is of one child's area, which needs no arithmetic of regions.
    const wxRect exposed = window.GetUpdateRegion().GetBox();
    if (std::ranges::any_of(window.GetChildren(),
                            [&](const wxWindow* child) { return covers(child) && child->GetRect().Contains(exposed); }))
        return true;
    // Several children may cover the area together: with one at x 0 to 49 and one at 50 to 99, an
    // exposed strip from 40 to 59 lies in neither alone, yet nothing is left after both are
    // subtracted.
    wxRegion own = window.GetUpdateRegion();
    for (const wxWindow* child : window.GetChildren())
        if (covers(child))
            own.Subtract(child->GetRect());
    return own.IsEmpty();
}

bool setupSpinCtrlDouble(wxSpinCtrlDouble& control, double minimum, double maximum, unsigned digits, double value,
                         double increment)
{
    // The range comes before the value, which would otherwise be held to the old limits.
    control.SetRange(minimum, maximum);
    control.SetDigits(digits);
    control.SetValue(value);
    control.SetIncrement(increment);
    // Judged by the argument, not by what the control now holds: 7 in a range of 0 to 5 gives
    // false, 5 gives true.
    return value >= minimum && value <= maximum;
}

bool askTextFromUser(wxString& text, const wxString& message, const wxString& caption, wxWindow* parent,
                     const eTextEntryOptions& options)
{
    wxTextEntryDialog dialog(parent, message, caption, text, wxOK | wxCANCEL | (options.centre ? wxCENTRE : 0),
                             options.position);
    // Zero, like a negative length, sets no limit.
    if (options.maxLength > 0)
        dialog.SetMaxLength(options.maxLength);
    if (options.icon.IsOk())
        dialog.SetIcon(options.icon);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    text = dialog.GetValue();
    return true;
}

wxString getWindowClassPath(const wxWindow* window)
{
    // Also the case when no window of the program has the focus.
    if (!window)
        return {};
    // The recursion climbs to the outermost parent first, so the names read like
    // wxFrame.wxPanel.wxButton.
    const wxWindow* parent = window->GetParent();
    return parent ? getWindowClassPath(parent) + "." + classNameOf(*window) : classNameOf(*window);
}

wxString getFocusedWindowPath()
{
    return getWindowClassPath(wxWindow::FindFocus());
}

void exportWindowToPng(wxWindow& window)
{
    // Captured before the file dialog opens, so that the dialog cannot be in the picture.
    wxImage image = captureWindow(window);
    if (!image.IsOk()) {
        showError(getText(eText::WindowNotCaptured));
        return;
    }

    // The suggested name goes down to the minute, so two exports within one minute suggest the
    // same name.
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    const std::optional<wxString> path = userPrompts().askFile({
        .purpose = eFileRequest::Purpose::Save,
        .title = getText(eText::ExportWindowToPng),
        .folder = ".",
        .name = now.Format("%Y%m%d_%H%M"),
        .filter = formatText(eText::FilesOfKind, "PNG") + " (*.png)|*.png",
    });
    if (!path)
        return;

    // The working directory is what "." above stands for, so the next export starts in this
    // folder. It changes for the whole process.
    if (!reportFailure(savePng(image, *path)))
        wxSetWorkingDirectory(wxPathOnly(*path));
}
