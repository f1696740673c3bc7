#pragma once

#include <wx/string.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

class wxOutputStream;

// Unlike those of Platform/Files.h, these functions tell the user about a failure themselves.

struct eWholeFile {
    /// The file, followed by the extra bytes, which are zero.
    std::vector<std::uint8_t> buffer;
    std::size_t size = 0;
};

/// After a failure the size is 0 and the buffer holds `extraBytes` + 1 zeros.
eWholeFile readWholeFile(const wxString& path, std::size_t extraBytes = 0);

/// Returns the file's size, or -1 when it cannot be read or does not fit.
int readFileLimited(const wxString& path, std::span<std::uint8_t> buffer);

bool writeWholeFile(const wxString& path, std::span<const std::uint8_t> bytes);

/// Leaves the file at its start. -1 for one that cannot seek.
long getFileSize(std::FILE* file);

/// Writes the bytes as the definition of a C array, 32 values a line.
void writeCArray(wxOutputStream& file, const wxString& name, std::span<const std::uint8_t> bytes);
