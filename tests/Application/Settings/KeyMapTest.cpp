// Label: foundation
#include "Application/Settings/KeyMap.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

namespace {

using enum eKeyFunction;

TEST(KeyMap, AKeyMatchesOnlyWithExactlyItsModifiers)
{
    // Modifiers must match in both directions: an extra one counts against a binding as much as a
    // missing one. Otherwise Shift with '=' would trigger the plain and the coarse step together.
    const eKeyMap keys;
    EXPECT_TRUE(keys.matches(IncreaseValue, {'='}));
    EXPECT_FALSE(keys.matches(IncreaseValue, {.keyCode = '=', .shift = true}));
    EXPECT_TRUE(keys.matches(IncreaseValueCoarse, {.keyCode = '=', .shift = true}));
    EXPECT_FALSE(keys.matches(IncreaseValueCoarse, {.keyCode = '=', .alt = true, .shift = true}));
}

TEST(KeyMap, BindingsAreReplacedByNameAndShownAsText)
{
    // Modifiers are written in the fixed order Ctrl, Alt, Shift. A code without a name or a
    // printable character is shown as its number, and code 0 stands for no binding.
    const struct {
        eKeyStroke key;
        const char* text;
    } cases[] = {
        {{WXK_F11, true, true, true}, "Ctrl+Alt+Shift+F11"},
        {{.keyCode = '-', .alt = true}, "Alt+-"},
        {{WXK_SPACE}, "Space"},
        {{WXK_NUMPAD7}, "KP_7"},
        {{-5}, "Key -5"},
        {{}, "undefined"},
    };
    eKeyMap keys;
    for (const auto& test : cases) {
        // The binding is set by the function's name and read back through its enumerator, so the
        // two must stay paired.
        keys.setBinding("Toggle log", test.key);
        EXPECT_EQ(keys.getShortcutText(ToggleLog), test.text);
    }
    // A dead key's event has key code 0 too.
    EXPECT_FALSE(keys.matches(ToggleLog, {}));

    keys.setDefaults();
    EXPECT_EQ(keys.bindings(), eKeyMap().bindings());
}

} // namespace
