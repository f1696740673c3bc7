/*
 * Gives the process a fresh home folder by changing its environment, and on destruction restores
 * the variables and deletes the folder.
 */
#include "support/TempHome.h"

#include "Platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

eTempHome::eTempHome() : m_path(std::filesystem::temp_directory_path() / "qyx-test-XXXXXX")
{
    // `mkdtemp` writes the real name over the six X in place, so `m_path` is the folder's path
    // from here on.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);

    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        // An unset variable is kept apart from an empty one, so the destructor can restore either.
        m_savedVariables[name] = value ? std::optional<std::string>(value) : std::nullopt;
        // A leftover XDG variable would lead past the new `HOME` to the user's own folders.
        unsetenv(name);
    }
    setenv("HOME", m_path.c_str(), 1);
}

eTempHome::~eTempHome()
{
    for (const auto& [name, value] : m_savedVariables) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

wxString eTempHome::path() const
{
    return wxString::FromUTF8(m_path);
}

wxString eTempHome::path(const wxString& relative) const
{
    return path() + "/" + relative;
}

wxString fixturePath(const wxString& relative)
{
    return programFolder() + "/../share/fixtures/" + relative;
}
