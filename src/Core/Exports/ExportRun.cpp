/*
 * Builds paths below one root folder, writes generated text there and keeps account of what
 * failed. A failed write() does not end the run: it is logged, passed to refuse() and remembered
 * until status() joins the list into one message. A caller can therefore write file after file and
 * ask for the outcome once, at the end.
 */
#include "Core/Exports/ExportRun.h"

#include "Common/Text.h"
#include "Common/Texts.h"
#include "Platform/Files.h"
#include "Platform/Preferences.h"
#include "Platform/UserFolders.h"

#include <wx/log.h>

namespace {

constexpr const char* kFolderPreference = "DeveloperPath";

/// In the order of eExportFolder. The build scripts rely on the three release folders being neighbours.
constexpr const char* kFolders[] = {
    "Firmware/include",
    "Firmware/src",
    "Firmware/Release Glorn",
    "Firmware/Release Fernlow",
    "Firmware/Release V3",
    "Logger/include",
    "Help",
    "Documents",
};

} // namespace

wxString developerFolder()
{
    const wxString stored = readPreference(kFolderPreference).value_or(wxString());
    return stored.empty() ? documentsFolder() + "/QYX development" : stored;
}

wxString eExportRun::pathOf(eExportFolder folder, const wxString& name) const
{
    // The enum value is the index into kFolders, so both lists must change together and keep the
    // same order.
    return m_root + "/" + kFolders[static_cast<std::size_t>(folder)] + "/" + name;
}

bool eExportRun::write(eExportFolder folder, const wxString& name, const wxString& text, const wxString& loggedName)
{
    const wxString path = pathOf(folder, name);
    // The folder must exist before the file is written; if creating it fails, the write is skipped
    // and that reason is recorded.
    eStatus status = createFolder(path.BeforeLast('/'));
    if (status)
        status = safeReplace(path, text.utf8_string());
    if (status)
        return true;
    wxLogGeneric(wxLOG_Status, "Cannot open file %s for writing", loggedName.empty() ? name : loggedName);
    refuse(name, status.reason());
    return false;
}

void eExportRun::refuse(const wxString& name, const wxString& reason)
{
    m_failures.push_back(name + ": " + reason);
}

eStatus eExportRun::status() const
{
    if (m_failures.empty())
        return {};
    return eStatus::failure(formatText(eText::ExportFilesNotWritten, joinStrings(m_failures, "\n")));
}
