/*
 * Packs a capture into a gzip stream and unpacks it again. The stream holds an `eHeader` followed
 * by the raw bytes of `eScopeData`, so both functions depend on the same memory layout, and
 * changing either struct changes the file format.
 */
#include "Application/Scope/ScopeFile.h"

#include <wx/datetime.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

namespace {

constexpr std::uint32_t kMagic = 0x10306080;
constexpr std::uint32_t kVersion = 1;
/// The one version that is refused.
constexpr std::uint32_t kNoVersion = 0xFFFFFFFF;

struct eHeader {
    std::uint32_t magic = kMagic;
    std::uint32_t version = kVersion;
};

} // namespace

std::vector<std::uint8_t> encodeScopeFile(const eScopeData& capture)
{
    const eHeader header;
    wxMemoryOutputStream memory;
    wxZlibOutputStream gzip(memory, wxZ_DEFAULT_COMPRESSION, wxZLIB_GZIP);
    gzip.Write(&header, sizeof header).Write(&capture, sizeof capture);
    // Closing flushes the compressor's last bytes into `memory`. Without it the size taken below
    // would be too small.
    gzip.Close();

    std::vector<std::uint8_t> file(memory.GetSize());
    memory.CopyTo(file.data(), file.size());
    return file;
}

std::optional<eScopeData> decodeScopeFile(std::span<const std::uint8_t> file)
{
    if (file.empty())
        return {};
    // The stream would report damage in a box of its own.
    const wxLogNull silence;
    wxMemoryInputStream memory(file.data(), file.size());
    wxZlibInputStream gzip(memory, wxZLIB_GZIP);
    eHeader header;
    eScopeData capture;
    if (!gzip.ReadAll(&header, sizeof header) || header.magic != kMagic || header.version == kNoVersion)
        return {};
    // The count catches a stream that ends early, the error state one that is damaged although all
    // bytes arrived.
    if (gzip.Read(&capture, sizeof capture).LastRead() != sizeof capture || gzip.GetLastError() == wxSTREAM_READ_ERROR)
        return {};
    return capture;
}

wxString defaultScopeFileName(const wxDateTime& now)
{
    // wxDateTime counts months from 0. Numbers are not padded: 5 March 2024 at 9:07 gives
    // scope_202435_97.
    return wxString::Format("scope_%d%d%d_%d%d", now.GetYear(), now.GetMonth() + 1, int{now.GetDay()},
                            int{now.GetHour()}, int{now.GetMinute()});
}
