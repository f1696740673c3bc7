/*
 * Looks preferences up in a chain of small configuration files and stores them in the first of
 * these alone. A read goes through the files in order and stops at the first one that holds the
 * name. A write loads the user's file, changes the given entries and replaces the whole file, so
 * the other entries survive. Parsing works on bytes already in memory, which leaves the size limit
 * and the replacement to readFile and safeReplace.
 */
#include "Platform/Preferences.h"

#include "Platform/Files.h"
#include "Platform/UserFolders.h"
#include "Platform/Wording.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <memory>

namespace {

constexpr const char* kRelativePath = "/VELTRANIX/QYX V3.conf";
constexpr std::size_t kSizeLimit = std::size_t{1} << 20;

std::unique_ptr<wxFileConfig> parse(const std::vector<std::uint8_t>& bytes)
{
    const wxLogNull skipBadLinesQuietly;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    auto config = std::make_unique<wxFileConfig>(stream);
    config->SetExpandEnvVars(false); // a folder's name may hold "$"
    return config;
}

std::vector<wxString> searchPaths()
{
    wxString machineFolders;
    if (!wxGetEnv("XDG_CONFIG_DIRS", &machineFolders) || machineFolders.empty())
        machineFolders = "/etc/xdg";

    std::vector<wxString> paths{preferencesPath()};
    // The order is the priority. wxTOKEN_STRTOK drops empty parts: "/a::/b" gives two folders,
    // where an empty one would give a path directly below the root.
    for (const wxString& folder : wxStringTokenize(machineFolders, ":", wxTOKEN_STRTOK))
        paths.push_back(folder + kRelativePath);
    return paths;
}

} // namespace

wxString preferencesPath()
{
    return userConfigFolder() + kRelativePath;
}

std::optional<wxString> readPreference(const wxString& name)
{
    for (const wxString& path : searchPaths()) {
        std::vector<std::uint8_t> bytes;
        wxString value;
        // A file that is missing, too big or without the name is passed over, and the next one is
        // asked.
        if (readFile(path, bytes, kSizeLimit) && parse(bytes)->Read(name, &value))
            return value;
    }
    return std::nullopt;
}

std::optional<int> readIntPreference(const wxString& name)
{
    const std::optional<wxString> text = readPreference(name);
    int value = 0;
    // Text that is not wholly a number, such as "12x", counts as no value; the files after the one
    // that held it are not asked.
    if (text && text->ToInt(&value))
        return value;
    return std::nullopt;
}

eStatus writePreferences(std::initializer_list<ePreference> values)
{
    const wxString path = preferencesPath();
    if (eStatus status = createFolder(wxPathOnly(path)); !status)
        return status;

    std::vector<std::uint8_t> bytes;
    // A missing file is a fresh start from no bytes. One that exists but cannot be read ends the
    // write, because saving would replace its entries with just the new ones.
    if (wxFileExists(path)) {
        if (eStatus status = readFile(path, bytes, kSizeLimit); !status)
            return status;
    }

    const std::unique_ptr<wxFileConfig> config = parse(bytes);
    for (const ePreference& preference : values)
        std::visit([&](const auto& value) { config->Write(preference.name, value); }, preference.value);

    return safeReplace(path, [&](wxOutputStream& stream) {
        const wxLogNull reportedByTheResult;
        return config->Save(stream, wxConvUTF8) ? eStatus()
                                                : eStatus::failure(platformFormat(ePlatformText::PreferencesNotSaved));
    });
}

eStatus writePreference(const wxString& name, const std::variant<int, wxString>& value)
{
    return writePreferences({{name, value}});
}
