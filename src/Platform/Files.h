#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class wxOutputStream;

constexpr std::size_t kDefaultReadLimit = std::size_t{256} << 20;

/// Writes a file so that a failure or a power cut leaves the old or the new content, whole. Every save goes through
/// here. The target keeps its permissions, a symbolic link is followed, and a write-protected file is refused.
eStatus safeReplace(const wxString& path, std::span<const std::uint8_t> bytes);
eStatus safeReplace(const wxString& path, std::string_view bytes);

/// The form for big files. The stream is buffered, cannot seek, and remembers a failed write, so `write` need not check
/// it. When `write` returns a failure the old file stays and that failure is the result.
eStatus safeReplace(const wxString& path, const std::function<eStatus(wxOutputStream&)>& write);

/// Removes what saves that were killed left in the folder: temporary files of processes that have ended. Each save
/// does it in its own folder.
void removeStaleTemporaryFiles(const wxString& folder);

/// Reads a whole regular file of at most `limit` bytes. A failure leaves `bytes` unchanged.
eStatus readFile(const wxString& path, std::vector<std::uint8_t>& bytes, std::size_t limit = kDefaultReadLimit);

/// Adds to the end of a log, creating it when it is missing.
eStatus appendToFile(const wxString& path, std::string_view bytes);

/// Renames an unreadable file to "name.damaged" (then "name.damaged-2", ...), out of the way of the next save.
eStatus keepDamagedFile(const wxString& path, wxString* keptAs = nullptr);

/// Creates a folder with all its missing parents; one that exists is fine.
eStatus createFolder(const wxString& path);

/// Whether a file can really be created in the folder.
bool isDirectoryWritable(const wxString& folder);

/// What tells one state of a file from the next: a save puts a new file in the old one's place. Empty when there is
/// no file to read.
struct eFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const eFileStamp&) const = default;
};
std::optional<eFileStamp> fileStamp(const wxString& path);

/// The path as system calls take it.
std::string nativePath(const wxString& path);
