#include "Application/Settings/KeyMap.h"

#include <wx/defs.h>

#include <algorithm>
#include <array>

eKeyMap g_keyMap;

namespace {

struct eDefaultBinding {
    eKeyFunction function;
    const char* name;
    eKeyStroke key;
};

using enum eKeyFunction;

constexpr auto kDefaults = std::to_array<eDefaultBinding>({
    {IncreaseValue, "Increase value", {'='}},
    {IncreaseValueFine, "Increase value fine", {.keyCode = '=', .alt = true}},
    {IncreaseValueCoarse, "Increase value coarse", {.keyCode = '=', .shift = true}},
    {DecreaseValue, "Decrease value", {'-'}},
    {DecreaseValueFine, "Decrease value fine", {.keyCode = '-', .alt = true}},
    {DecreaseValueCoarse, "Decrease value coarse", {.keyCode = '-', .shift = true}},
    {InterpolateHorizontally, "Interpolate horizontally", {.keyCode = 'H', .ctrl = true}},
    {InterpolateVertically, "Interpolate vertically", {.keyCode = 'L', .ctrl = true}},
    {InterpolateDiagonally, "Interpolate diagonally", {.keyCode = 'D', .ctrl = true}},
    {ToggleFollowCursor, "Toggle follow cursor", {'F'}},
    {SelectAllCells, "Select all cells", {.keyCode = 'A', .ctrl = true}},
    {ToggleAutoModify, "Toggle automodyfication up", {'D'}},
    {AutotuneVeCell, "Autotune VE table cell", {'K'}},
    {EqualizeSelection, "Equalize selection", {'E'}},
    {AutotuneApply100, "Autotune apply selection 100%", {'S'}},
    {AutotuneApply50, "Autotune apply selection 50%", {.keyCode = 'S', .alt = true}},
    {ToggleHistoryLines, "Toggle history lines", {.keyCode = 'L', .ctrl = true, .shift = true}},
    {ToggleLog, "Toggle log", {WXK_SPACE}},
    {LogZoomIn, "Log Zoom In", {'Q'}},
    {LogZoomOut, "Log Zoom Out", {'A'}},
    {LogZoomExtent, "Log Zoom Extent", {'Z'}},
    {ToggleLineOrPoints, "Toggle line or points", {'L'}},
    {ScopeGetData, "Scope get data", {WXK_SPACE}},
    {GetScopeData, "Get scope data", {'G'}},
});

constexpr bool defaultsFollowTheEnum()
{
    for (std::size_t i = 0; i < kDefaults.size(); ++i)
        if (kDefaults[i].function != static_cast<eKeyFunction>(i))
            return false;
    return true;
}
static_assert(defaultsFollowTheEnum());

struct eKeyName {
    int keyCode;
    const char* name;
};

/// Spelt as the toolkit reads them in a menu label.
constexpr auto kKeyNames = std::to_array<eKeyName>({
    {WXK_BACK, "Backspace"},
    {WXK_TAB, "Tab"},
    {WXK_RETURN, "Enter"},
    {WXK_ESCAPE, "Esc"},
    {WXK_SPACE, "Space"},
    {WXK_DELETE, "Delete"},
    {WXK_INSERT, "Insert"},
    {WXK_PAUSE, "Pause"},
    {WXK_HOME, "Home"},
    {WXK_END, "End"},
    {WXK_PAGEUP, "PageUp"},
    {WXK_PAGEDOWN, "PageDown"},
    {WXK_LEFT, "Left"},
    {WXK_RIGHT, "Right"},
    {WXK_UP, "Up"},
    {WXK_DOWN, "Down"},
    {WXK_NUMPAD_ADD, "KP_Add"},
    {WXK_NUMPAD_SUBTRACT, "KP_Subtract"},
    {WXK_NUMPAD_MULTIPLY, "KP_Multiply"},
    {WXK_NUMPAD_DIVIDE, "KP_Divide"},
    {WXK_NUMPAD_DECIMAL, "KP_Decimal"},
    {WXK_NUMPAD_ENTER, "KP_Enter"},
});

wxString keyName(int keyCode)
{
    constexpr int kLastLatin1 = 0xFF;
    if (const auto* named = std::ranges::find(kKeyNames, keyCode, &eKeyName::keyCode); named != kKeyNames.end())
        return named->name;
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return wxString::Format("F%d", keyCode - WXK_F1 + 1);
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return wxString::Format("KP_%d", keyCode - WXK_NUMPAD0);
    if (keyCode > WXK_SPACE && keyCode <= kLastLatin1)
        return wxUniChar(keyCode);
    return wxString::Format("Key %d", keyCode);
}

} // namespace

wxString eKeyStroke::toText() const
{
    if (keyCode == 0)
        return {};
    return wxString(ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + keyName(keyCode);
}

void eKeyMap::setDefaults()
{
    m_bindings.clear();
    for (const eDefaultBinding& binding : kDefaults)
        m_bindings.push_back({wxString::FromAscii(binding.name), binding.key});
}

const eKeyBinding& eKeyMap::getBinding(eKeyFunction function) const
{
    return m_bindings[static_cast<std::size_t>(function)];
}

void eKeyMap::setBinding(const wxString& name, eKeyStroke key)
{
    if (const auto binding = std::ranges::find(m_bindings, name, &eKeyBinding::name); binding != m_bindings.end())
        binding->key = key;
    else
        m_bindings.push_back({name, key});
}

bool eKeyMap::matches(eKeyFunction function, eKeyStroke key) const
{
    return key.keyCode != 0 && getBinding(function).key == key;
}

wxString eKeyMap::getShortcutText(eKeyFunction function) const
{
    const wxString text = getBinding(function).key.toText();
    return text.empty() ? wxString("undefined") : text;
}
