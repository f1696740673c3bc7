#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

/// The numbers are those of the preference "startupDeviceType", in which 0 means that the user is asked.
enum class eDeviceModel { Glorn = 1, Fernlow = 2 };

struct eCommandLine {
    static eCommandLine parse(const std::vector<wxString>& arguments, const wxString& workingFolder);

    /// The arguments that start the program in the same modes for a model, without the files.
    std::vector<wxString> restartArguments(eDeviceModel restartModel) const;

    bool developerMode = false;
    bool helpAuthoringMode = false;
    /// Named by an option, or else implied by the first project file.
    std::optional<eDeviceModel> model;
    /// Absolute, because connecting changes the working folder.
    std::vector<wxString> files;
    wxString workingFolder;
};

/// The arguments that the toolkit drops because they are not text in the user's encoding, each with its odd bytes
/// written as octal escapes, so that a file name among them can still be named in a message.
std::vector<wxString> unreadableArguments(int count, const char* const* arguments);

/// The model with which the user has chosen always to start.
std::optional<eDeviceModel> preferredStartupModel();

/// The language for the model chooser: the one last used with any model, else the system's where it has one.
int startupLanguage();
/// Called with the language each start settles on.
void rememberUiLanguage(int language);

/// "QYX GLORN" or "QYX FERNLOW".
wxString modelName(eDeviceModel model);
