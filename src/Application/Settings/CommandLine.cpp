/*
 * Turns the program's arguments into modes, a device model and a list of files, and builds the
 * arguments for a restart. An explicit model option outranks what the project files suggest. The
 * remaining functions read and write the stored startup model and interface language, and treat
 * stored numbers outside the known range as absent.
 */
#include "Application/Settings/CommandLine.h"

#include "Common/Texts.h"
#include "Platform/Preferences.h"

namespace {

constexpr const char* kDeveloperOption = "-dev";
constexpr const char* kHelpOption = "-help";
constexpr const char* kGlornOption = "-glorn";
constexpr const char* kFernlowOption = "-fernlow";

// Compares extensions in any case. A name ending in ".xml.qyxg3" fits both models, so it decides
// nothing.
std::optional<eDeviceModel> modelOfProject(const wxString& path)
{
    const wxString name = path.Lower();
    if (name.EndsWith(".qyx3"))
        return eDeviceModel::Fernlow;
    // Both models write their plain XML projects under the newer one's extension.
    if (name.EndsWith(".qyxg3") && !name.EndsWith(".xml.qyxg3"))
        return eDeviceModel::Glorn;
    return {};
}

} // namespace

eCommandLine eCommandLine::parse(const std::vector<wxString>& arguments, const wxString& workingFolder)
{
    eCommandLine line;
    line.workingFolder = workingFolder;
    for (const wxString& argument : arguments) {
        // Options must match exactly, case included; anything else that is not empty counts as a
        // file, even a misspelt option. Of two model options the later one wins.
        if (argument == kDeveloperOption)
            line.developerMode = true;
        else if (argument == kHelpOption)
            line.helpAuthoringMode = true;
        else if (argument == kGlornOption)
            line.model = eDeviceModel::Glorn;
        else if (argument == kFernlowOption)
            line.model = eDeviceModel::Fernlow;
        else if (!argument.empty())
            line.files.push_back(argument.StartsWith("/") ? argument : workingFolder + '/' + argument);
    }
    // Runs after all arguments are read, so an option wins wherever it stands. With "a.txt" and
    // "b.qyx3" the first tells nothing and the second gives Fernlow.
    for (const wxString& file : line.files) {
        if (!line.model)
            line.model = modelOfProject(file);
    }
    return line;
}

std::vector<wxString> eCommandLine::restartArguments(eDeviceModel restartModel) const
{
    // The model is always named, so the restarted program need not infer it.
    std::vector<wxString> arguments{restartModel == eDeviceModel::Fernlow ? kFernlowOption : kGlornOption};
    if (developerMode)
        arguments.emplace_back(kDeveloperOption);
    if (helpAuthoringMode)
        arguments.emplace_back(kHelpOption);
    return arguments;
}

std::vector<wxString> unreadableArguments(int count, const char* const* arguments)
{
    std::vector<wxString> unreadable;
    const wxMBConvUTF8 escaping(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL);
    // Index 0 is the program's own name.
    for (int index = 1; index < count; ++index) {
        const char* argument = arguments[index];
        if (*argument != '\0' && !wxConvLocal.cMB2WC(argument))
            unreadable.emplace_back(argument, escaping);
    }
    return unreadable;
}

std::optional<eDeviceModel> preferredStartupModel()
{
    // A missing preference becomes 0, which is neither model and so gives no result, like any
    // unknown number.
    const auto stored = static_cast<eDeviceModel>(readIntPreference(preferences::kStartupDeviceType).value_or(0));
    if (stored != eDeviceModel::Glorn && stored != eDeviceModel::Fernlow)
        return {};
    return stored;
}

int startupLanguage()
{
    const std::optional<int> last = readIntPreference(preferences::kLastUiLanguage);
    return last && *last >= 0 && *last < kLanguageCount ? *last : systemUiLanguage();
}

// A missing entry differs from every language, so the first call writes it. A failed write is
// ignored on purpose: it only costs the remembered language.
void rememberUiLanguage(int language)
{
    // Only a change is written, so that an unwritable preferences file costs nothing at each start.
    if (readIntPreference(preferences::kLastUiLanguage) != language)
        static_cast<void>(writePreference(preferences::kLastUiLanguage, language));
}

wxString modelName(eDeviceModel model)
{
    return model == eDeviceModel::Fernlow ? "QYX FERNLOW" : "QYX GLORN";
}
