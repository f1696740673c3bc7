// Label: settings
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "Platform/Preferences.h"
#include "support/gui/AppFixture.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Checks in which language the model chooser asks, before a model and its settings are in use.
// chooserLanguage starts the program without arguments, compares the dialog's texts with those of
// the known languages and closes it. The tests set a stored preference or the system locale first,
// as the choice is made during the start.
constexpr int kFrench = 3;
constexpr int kGerman = 4;
constexpr int kJapanese = 6;

class StartupLanguage : public eAppFixture {
protected:
    /// The language in which the model chooser asked, after it was closed with Escape.
    std::optional<int> chooserLanguage()
    {
        // Stays empty when no language fits, so a comparison with a language number then fails.
        std::optional<int> shown;
        user.willHandle([&shown](wxDialog& dialog) {
            const wxString remember = find<wxCheckBox>(dialog).GetLabel();
            for (int language = 0; language < kLanguageCount; ++language) {
                const auto texts = findAll<wxStaticText>(dialog);
                const bool asks = std::ranges::any_of(texts, [language](const wxStaticText* text) {
                    return text->GetLabel() == getTextForLanguage(eText::AskWhichEcu, language);
                });
                // The question and the check box must agree on one language; a dialog of mixed
                // languages counts as none.
                if (asks && remember == getTextForLanguage(eText::AlwaysStartWithModel, language))
                    shown = language;
            }
            screenshot(dialog, "startup-dialog-language");
            press("Escape");
        });
        EXPECT_FALSE(start({}));
        return shown;
    }
};

// The language is kept with each model, so the chooser takes the one of the last start, whichever model that was.
TEST_F(StartupLanguage, TheChooserSpeaksTheLanguageLastUsed)
{
    ASSERT_TRUE(writePreference(preferences::kLastUiLanguage, kJapanese));
    // The two sources differ on purpose: Japanese must win in the chooser until a start with a
    // model makes German the last one used.
    g_appConfig.setOption(eOption::UiLanguage, kGerman);
    EXPECT_EQ(chooserLanguage(), kJapanese);

    ASSERT_TRUE(start({"-glorn"}));
    quit();
    EXPECT_EQ(readIntPreference(preferences::kLastUiLanguage), kGerman);
    EXPECT_EQ(chooserLanguage(), kGerman);
}

TEST_F(StartupLanguage, WithoutOneTheChooserSpeaksTheSystemsLanguage)
{
    const char* before = std::getenv("LC_ALL");
    // Copied, because the pointer from getenv may no longer hold the old text after setenv.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(chooserLanguage(), kFrench);
    // For a system language that the program does not offer, the chooser falls back to English.
    setenv("LC_ALL", "sv_SE.UTF-8", 1);
    EXPECT_EQ(chooserLanguage(), kLanguageEnglish);
    // The environment belongs to the whole process, so later tests would see the changed locale. A
    // variable that was not set is removed, not set to empty.
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
