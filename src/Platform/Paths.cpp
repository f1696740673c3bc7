#include "Platform/Paths.h"

#include <filesystem>

wxString programPath()
{
    // Read once: the link no longer resolves after an upgrade has replaced the file.
    static const wxString path = wxString::FromUTF8(std::filesystem::read_symlink("/proc/self/exe").string());
    return path;
}

wxString programFolder()
{
    return programPath().BeforeLast('/');
}

wxString dataPath(const wxString& relative)
{
    return programFolder().BeforeLast('/') + "/share/qyx/" + relative;
}
