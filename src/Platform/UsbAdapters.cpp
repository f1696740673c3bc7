/*
 * Finds USB serial adapters by walking the system's device tree. Each entry named like a USB
 * terminal is followed to its real device folder and from there upwards to the folder with the
 * vendor id, whose files describe the adapter. An entry without such an ancestor is left out, and
 * a class folder that cannot be read gives an empty list.
 */
#include "Platform/UsbAdapters.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
wxString readAttribute(const fs::path& file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    // A file that does not exist leaves the line empty, so an adapter without a serial number
    // still gets listed.
    return wxString::FromUTF8(line);
}

/// The nearest ancestor with a vendor id is the adapter itself; any further one would be a hub.
fs::path usbDeviceOf(const fs::path& tty)
{
    std::error_code error;
    // A failed lookup gives an empty path and the root has no relative part, so the loop ends in
    // both cases.
    for (fs::path folder = fs::canonical(tty / "device", error); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / "idVendor", error))
            return folder;
    }
    return {};
}
} // namespace

std::vector<eUsbAdapter> listUsbAdapters(const wxString& ttyClassFolder)
{
    std::vector<eUsbAdapter> adapters;
    std::error_code error;
    for (fs::directory_iterator tty(ttyClassFolder.utf8_string(), error), end; tty != end; tty.increment(error)) {
        const std::string name = tty->path().filename();
        if (!name.starts_with("ttyUSB") && !name.starts_with("ttyACM"))
            continue;
        if (const fs::path device = usbDeviceOf(tty->path()); !device.empty())
            adapters.push_back({wxString::FromUTF8("/dev/" + name), readAttribute(device / "product"),
                                readAttribute(device / "serial")});
    }
    // This is text order: "/dev/ttyUSB10" comes before "/dev/ttyUSB2".
    std::ranges::sort(adapters, [](const eUsbAdapter& a, const eUsbAdapter& b) { return a.path < b.path; });
    return adapters;
}
