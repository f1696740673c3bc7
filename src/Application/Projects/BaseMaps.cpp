/*
 * Lists the starter projects in a folder, each with the text of the ".txt" file of the same base
 * name beside it, and builds the paths of the folders to look in. A missing text file gives a
 * stock message, while one that is empty or cannot be read gives an empty description.
 */
#include "Application/Projects/BaseMaps.h"

#include "Application/Settings/DeviceManager.h"
#include "Common/AppIdentity.h"
#include "Common/Bytes.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"

#include <wx/convauto.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace {

constexpr std::size_t kMaxDescriptionSize = std::size_t{1} << 20;

wxString descriptionOf(wxFileName file)
{
    file.SetExt("txt");
    if (!file.Exists())
        return getText(eText::BaseMapNoDescription);
    std::vector<std::uint8_t> bytes;
    if (!readFile(file.GetFullPath(), bytes, kMaxDescriptionSize) || bytes.empty())
        return {};

    // By its byte-order mark, else as UTF-8, else as Latin-1.
    wxString text(asChars(bytes).data(), wxConvAuto(wxFONTENCODING_ISO8859_1), bytes.size());
    // Pairs go first, or the "\r" of each would become a second line break.
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    return text.EndsWith("\n") ? text.RemoveLast() : text;
}

} // namespace

std::vector<eBaseMap> findBaseMaps(const wxString& folder)
{
    // Keeps wxWidgets from reporting a folder that cannot be opened; such a folder gives an empty
    // list.
    const wxLogNull silence;
    const wxDir directory(folder);
    std::vector<eBaseMap> maps;
    wxString name;
    for (bool more = directory.IsOpened() && directory.GetFirst(&name, {}, wxDIR_FILES); more;
         more = directory.GetNext(&name)) {
        const wxFileName file(folder, name);
        if (const wxString extension = file.GetExt().Lower(); extension == "qyx3" || extension == "qyxg3")
            maps.push_back({file.GetFullPath(), name, descriptionOf(file)});
    }
    sortBaseMaps(maps);
    return maps;
}

wxString userBaseMapsFolder()
{
    return g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + "Base maps";
}

wxString shippedBaseMapsFolder()
{
    return dataPath(g_fernlowModel ? "BaseMaps/fernlow" : "BaseMaps/glorn");
}

void sortBaseMaps(std::vector<eBaseMap>& maps)
{
    // Stable, so names that compare as equal keep the order in which they came.
    std::ranges::stable_sort(maps, [](const eBaseMap& a, const eBaseMap& b) {
        return naturalCompareWideNoCase(a.fileName, b.fileName) < 0;
    });
}
