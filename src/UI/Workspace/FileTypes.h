#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

/// Which feature opens a file named on the command line, by the ending of its name.
class eFileTypes {
public:
    /// Opens the file and reports its own failures.
    using Opener = std::function<void(const wxString& path)>;

    /// `extensions` begin with their dot; case does not matter.
    void install(const std::vector<wxString>& extensions, const Opener& opener);

    /// Tells the user when the file is missing or of no known type.
    void open(const wxString& path) const;

    void clear();

private:
    std::vector<std::pair<wxString, Opener>> m_openers;
};

extern eFileTypes g_fileTypes;
