/*
 * Reads and writes whole files through the platform layer and tells the user when that fails. A
 * failed readWholeFile gives a warning, which muting the trace also silences, while
 * readFileLimited and writeWholeFile show an error box. The size and C array helpers work on files
 * that the caller has opened, and show nothing.
 */
#include "Common/WholeFile.h"

#include "Common/Texts.h"
#include "Common/Trace.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"

#include <wx/filefn.h>
#include <wx/stream.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

namespace {

wxString readFailureText(const wxString& path)
{
    // A file that exists and is readable must have failed later, during the read.
    return formatText(wxFileExists(path) && wxIsReadable(path) ? eText::FileNotRead : eText::FileNotOpened, path);
}

int saturated(std::uintmax_t size)
{
    // Compared before narrowing, so 3,000,000,000 becomes 2,147,483,647 instead of a negative
    // number.
    return static_cast<int>(std::min<std::uintmax_t>(size, std::numeric_limits<int>::max()));
}

} // namespace

eWholeFile readWholeFile(const wxString& path, std::size_t extraBytes)
{
    eWholeFile file;
    if (!readFile(path, file.buffer)) {
        showWarningText(readFailureText(path));
        file.buffer.resize(extraBytes + 1);
        return file;
    }
    // Taken before the zeros are added: 10 bytes with `extraBytes` 1 give size 10 and a buffer of
    // 11.
    file.size = file.buffer.size();
    file.buffer.resize(file.size + extraBytes);
    return file;
}

int readFileLimited(const wxString& path, std::span<std::uint8_t> buffer)
{
    const int limit = saturated(buffer.size());
    std::vector<std::uint8_t> bytes;
    // The copy relies on this limit, as more bytes than the buffer holds would run past its end.
    if (readFile(path, bytes, limit)) {
        std::ranges::copy(bytes, buffer.begin());
        return static_cast<int>(bytes.size());
    }

    std::error_code error;
    const int size = saturated(std::filesystem::file_size(nativePath(path), error));
    // The error is tested first because a failed file_size returns the largest value, which would
    // pass for a file that is too big.
    showError(!error && size > limit ? formatText(eText::FileTooBig, path, size, limit) : readFailureText(path));
    return -1;
}

bool writeWholeFile(const wxString& path, std::span<const std::uint8_t> bytes)
{
    bool created = false;
    const eStatus status = safeReplace(path, [&](wxOutputStream& stream) {
        // Set once there is a stream to write to, which tells a failed save from a failed
        // creation.
        created = true;
        stream.Write(bytes.data(), bytes.size());
        return eStatus();
    });
    if (!status)
        showError(formatText(created ? eText::FileNotSaved : eText::FileNotCreated, path));
    return static_cast<bool>(status);
}

long getFileSize(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    std::rewind(file);
    return size;
}

void writeCArray(wxOutputStream& file, const wxString& name, std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kValuesPerLine = 32;
    std::string text = "const uint8_t " + name.utf8_string() + "[" + std::to_string(bytes.size()) + "] = {\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % kValuesPerLine == 0)
            text += '\t';
        text += std::to_string(bytes[i]);
        // The last value gets no comma, even when it fills its line: 33 bytes give a line of 32
        // ending in a comma, then a line of one.
        if (i + 1 == bytes.size())
            text += '\n';
        else
            text += (i + 1) % kValuesPerLine == 0 ? ",\n" : ",";
    }
    text += "};\n";
    file.Write(text.data(), text.size());
}
