#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

#include <initializer_list>
#include <optional>
#include <variant>

/// The few values that are needed before "config.xml" can be found.
namespace preferences {
constexpr const char* kStartupDeviceType = "startupDeviceType";
/// The language is kept with each model's settings; this one is for what is shown before a model is chosen.
constexpr const char* kLastUiLanguage = "LastUiLanguage";
constexpr const char* kDocumentsPath = "DocumentsPath";
constexpr const char* kConfigLocation = "KeepConfigInDefalutDocumentDirectory";
constexpr const char* kHelpAuthoringFolder = "HelpAuthoringFolder";
} // namespace preferences

struct ePreference {
    wxString name;
    std::variant<int, wxString> value;
};

/// The user's value, else the machine's (from $XDG_CONFIG_DIRS, usually /etc/xdg), else nothing.
std::optional<wxString> readPreference(const wxString& name);
std::optional<int> readIntPreference(const wxString& name);

/// Stores the values in the user's file, all or none.
eStatus writePreferences(std::initializer_list<ePreference> values);
eStatus writePreference(const wxString& name, const std::variant<int, wxString>& value);

/// The user's file.
wxString preferencesPath();
