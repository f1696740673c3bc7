#pragma once

#include <wx/string.h>

#include <vector>

/// The actions whose key the user may choose, in the order of the key map.
enum class eKeyFunction {
    IncreaseValue,
    IncreaseValueFine,
    IncreaseValueCoarse,
    DecreaseValue,
    DecreaseValueFine,
    DecreaseValueCoarse,
    InterpolateHorizontally,
    InterpolateVertically,
    InterpolateDiagonally,
    ToggleFollowCursor,
    SelectAllCells,
    ToggleAutoModify,
    AutotuneVeCell,
    EqualizeSelection,
    AutotuneApply100,
    AutotuneApply50,
    ToggleHistoryLines,
    ToggleLog,
    LogZoomIn,
    LogZoomOut,
    LogZoomExtent,
    ToggleLineOrPoints,
    ScopeGetData,
    GetScopeData,
};

/// A key with its modifiers, as a key-down event reports it (letters in upper case). Key code 0 is no key.
struct eKeyStroke {
    int keyCode = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;

    /// A template, because wxKeyEvent cannot be named below the UI.
    template <class KeyEvent>
    static eKeyStroke of(const KeyEvent& event)
    {
        return {event.GetKeyCode(), event.ControlDown(), event.AltDown(), event.ShiftDown()};
    }

    /// Such as "Ctrl+Shift+F5"; empty for no key.
    wxString toText() const;

    bool operator==(const eKeyStroke&) const = default;
};

struct eKeyBinding {
    wxString name; ///< shown to the user and stored in "config.xml"
    eKeyStroke key;

    bool operator==(const eKeyBinding&) const = default;
};

class eKeyMap {
public:
    eKeyMap() { setDefaults(); }

    void setDefaults();

    /// Every eKeyFunction in order, then any names that only the settings file knows.
    const std::vector<eKeyBinding>& bindings() const { return m_bindings; }
    const eKeyBinding& getBinding(eKeyFunction function) const;
    /// An unknown name is appended, so that the bindings of a newer version survive a save.
    void setBinding(const wxString& name, eKeyStroke key);

    bool matches(eKeyFunction function, eKeyStroke key) const;
    /// For a menu label; "undefined" when the function has no key.
    wxString getShortcutText(eKeyFunction function) const;

private:
    std::vector<eKeyBinding> m_bindings;
};

extern eKeyMap g_keyMap;
