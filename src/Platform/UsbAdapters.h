#pragma once

#include <wx/string.h>

#include <vector>

/// A serial port and what its USB chip says about itself.
struct eUsbAdapter {
    wxString path;
    wxString description;
    wxString serial;
};

/// The USB serial adapters that are plugged in, ordered by path.
std::vector<eUsbAdapter> listUsbAdapters(const wxString& ttyClassFolder = "/sys/class/tty");
