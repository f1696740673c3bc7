#pragma once

#include <wx/string.h>

#include <map>
#include <optional>
#include <string>

/// An empty folder that is the home folder of this process for as long as the object lives.
class eTempHome {
public:
    eTempHome();
    ~eTempHome();
    eTempHome(const eTempHome&) = delete;
    eTempHome& operator=(const eTempHome&) = delete;

    wxString path() const;
    wxString path(const wxString& relative) const;

private:
    std::string m_path;
    std::map<std::string, std::optional<std::string>> m_savedVariables;
};

/// The path of a file in tests/fixtures.
wxString fixturePath(const wxString& relative);
