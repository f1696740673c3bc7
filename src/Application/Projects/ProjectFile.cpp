/*
 * Reads and writes projects either as plain XML or as a zip archive of enciphered entries. Writing
 * builds the XML in memory, for an archive pads, enciphers and zips it with images of the
 * variables and tables, and only then replaces the file on disk. Reading goes by content: it tries
 * plain XML first, then looks for the document entry in an archive and ignores the other entries.
 * Saving also ties the model to its new path, which writing alone does not.
 */
#include "Application/Projects/ProjectFile.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/WorkspaceEvents.h"
#include "Common/ProjectCipher.h"
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <random>

namespace {

using eBuffer = std::vector<std::uint8_t>;

// Both the writer and the reader use this name, so changing it would leave existing archives
// unreadable.
constexpr const char* kDocumentEntry = "projectqyxglornv3.crypted";
constexpr std::size_t kMaxDocumentSize = std::size_t{1} << 20;
/// Far more than any project; a log picked by mistake is not read to its end.
constexpr std::size_t kMaxFileSize = 16 * kMaxDocumentSize;

constexpr std::size_t kFillerSize = 800;
constexpr std::string_view kFillerMarker = "QYXV3PRJ";
constexpr std::size_t kFirstMarkerOffset = 80;
constexpr std::size_t kMarkerStride = 10;

struct eArchiveEntry {
    const char* name;
    eBuffer bytes;
};

eBuffer variablesWithoutPassword(const eMemoryMap& map)
{
    // Works on a copy of the image, so the model itself keeps its password.
    eBuffer image(map.variableBytes().begin(), map.variableBytes().end());
    for (const eMemoryMapEntry& variable : map.variables) {
        if (!isPasswordVariable(variable))
            continue;
        // A bit field shares its bytes with other variables, so only its own bits may be cleared.
        // Otherwise the variable's whole range is zeroed.
        if (variable.isBitField())
            variable.setValueIn(image, 0);
        else
            std::ranges::fill(variable.byteRange().of<std::uint8_t>(image), 0);
    }
    return image;
}

eBuffer makeFiller()
{
    // The seed comes from the performance counter, so the filler varies between saves and nothing
    // may depend on its bytes outside the marker.
    std::mt19937 random(static_cast<std::uint32_t>(readPerformanceCounter()));
    eBuffer filler(kFillerSize);
    std::ranges::generate(filler, [&random] { return static_cast<std::uint8_t>(random()); });
    // The eight characters land at offsets 80, 90 and so on up to 150, within the 800 bytes. A
    // longer marker or stride has to stay inside that size.
    for (std::size_t i = 0; i < kFillerMarker.size(); ++i)
        filler[kFirstMarkerOffset + i * kMarkerStride] = kFillerMarker[i];
    return filler;
}

eStatus zipEntries(std::span<const eArchiveEntry> entries, eBuffer& file)
{
    wxMemoryOutputStream stream;
    wxZipOutputStream zip(stream);
    const bool written = std::ranges::all_of(entries, [&zip](const eArchiveEntry& entry) {
        return zip.PutNextEntry(entry.name) && zip.WriteAll(entry.bytes.data(), entry.bytes.size());
    });
    // Closing writes the archive's directory, so it must succeed before the stream is copied.
    // Until then `file` keeps its old content.
    if (!written || !zip.Close())
        return eStatus::failure(getText(eText::ArchiveNotBuilt));
    file.resize(stream.GetSize());
    stream.CopyTo(file.data(), file.size());
    return {};
}

/// Replaces the document's text in `file` by the archive that holds it.
eStatus packArchive(const eMemoryMap& map, eBuffer& file)
{
    // Leaves room for the padding below, so that the padded entry stays within the limit readEntry
    // accepts.
    if (file.size() > kMaxDocumentSize - kDesBlockSize)
        return eStatus::failure(getText(eText::ProjectTooLarge));
    eProjectCipher cipher;
    if (eStatus status = cipher.initCipherKeys(); !status)
        return status;

    // The cipher works on whole blocks: with blocks of 8 bytes, 1001 bytes grow to 1008. Spaces
    // are used because XML allows white space after the root element, so the deciphered text still
    // parses.
    file.resize((file.size() + kDesBlockSize - 1) / kDesBlockSize * kDesBlockSize, ' ');
    // The entries hold copies, which lets zipEntries overwrite `file` at the end. The filler has
    // to stay last, since it is reached through back() below.
    std::array entries{eArchiveEntry{kDocumentEntry, file},
                       eArchiveEntry{"variables.crypted", variablesWithoutPassword(map)},
                       eArchiveEntry{"tables.crypted", {map.tableBytes().begin(), map.tableBytes().end()}},
                       eArchiveEntry{"data.crypted", makeFiller()}};
    for (eArchiveEntry& entry : entries)
        cipher.encipher(entry.bytes);
    // Done after enciphering, so these two bytes are zero in the archive itself.
    std::fill_n(entries.back().bytes.begin(), 2, 0);
    return zipEntries(entries, file);
}

/// Empty when the entry is too long or fails its checksum.
eBuffer readEntry(wxZipInputStream& zip)
{
    // The extra byte shows up an entry that is too long: one of exactly the maximum size ends
    // before the buffer is full, a longer one fills it.
    eBuffer bytes(kMaxDocumentSize + 1);
    const std::size_t size = zip.Read(bytes.data(), bytes.size()).LastRead();
    bytes.resize(zip.GetLastError() == wxSTREAM_EOF && size <= kMaxDocumentSize ? size : 0);
    return bytes;
}

eStatus readArchive(std::span<const std::uint8_t> file, wxXmlDocument& document)
{
    eProjectCipher cipher;
    if (eStatus status = cipher.initCipherKeys(); !status)
        return status;

    // Failed attempts are expected here, so the library's own log messages are held back until the
    // function returns; the caller gets a status instead.
    const wxLogNull silence;
    wxMemoryInputStream stream(file.data(), file.size());
    wxZipInputStream zip(stream);
    bool hasDocument = false;
    // The count is in the directory at the archive's end, which a file that was cut short lacks.
    for (int remaining = zip.GetTotalEntries(); remaining > 0; --remaining) {
        const std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            break;
        if (entry->GetInternalName() != kDocumentEntry)
            continue;
        const eBuffer enciphered = readEntry(zip);
        // A damaged entry does not count as a document, so it leads to the general message and not
        // to the one about keys.
        if (enciphered.empty())
            continue;
        hasDocument = true;
        // The first keys are tried before the second, and text that parses as XML is the sign that
        // the keys fit.
        for (const bool second : {false, true}) {
            if (second && !cipher.hasSecondKeys())
                break;
            // Deciphering works in place, so each attempt needs a fresh copy of the entry.
            eBuffer text = enciphered;
            cipher.decipher(text, second);
            if (loadXml(document, text))
                return {};
        }
    }
    // A whole entry that reads as nothing was most likely enciphered under other keys.
    if (hasDocument)
        return eStatus::failure(getText(eText::NotAProject) + "\n\n" +
                                (cipher.hasSecondKeys()
                                     ? formatText(eText::ProjectKeysMismatchEither, eProjectCipher::kKeysPreference,
                                                  eProjectCipher::kSecondKeysPreference)
                                     : formatText(eText::ProjectKeysMismatch, eProjectCipher::kKeysPreference)));
    return eStatus::failure(getText(eText::NotAProject));
}

eStatus writeFailure(const wxString& path, const eStatus& cause)
{
    // A bare file name has no folder to test, so the path is made absolute first. The folder then
    // decides between the two messages, and the cause follows below.
    wxFileName file(path);
    file.MakeAbsolute();
    const eText text = file.IsDirWritable() ? eText::FailedToWriteFile : eText::FailedToCreateFile;
    return eStatus::failure(formatText(text, path) + "\n\n" + cause.reason());
}

} // namespace

eProjectForm projectFormOf(const wxString& path)
{
    // Upper and lower case are treated alike, and any other ending means an archive.
    return path.Lower().EndsWith(kPlainProjectExtension) ? eProjectForm::PlainXml : eProjectForm::Archive;
}

eStatus readProjectDocument(const wxString& path, wxXmlDocument& document)
{
    eBuffer file;
    if (eStatus status = readFile(path, file, kMaxFileSize); !status)
        return status;
    return readProjectDocument(file, document);
}

eStatus readProjectDocument(std::span<const std::uint8_t> file, wxXmlDocument& document)
{
    // No archive is well-formed XML, and the plain form needs no keys.
    return loadXml(document, file) ? eStatus() : readArchive(file, document);
}

eStatus openProject(eMemoryMap& map, const wxString& path)
{
    wxLogGeneric(wxLOG_Status, "Start parsing memory map");
    wxXmlDocument document;
    // The file is read and parsed completely before the model is touched, so an unreadable file
    // leaves the model as it was.
    if (eStatus status = readProjectDocument(path, document); !status)
        return status;
    return loadProjectXML(map, document, path);
}

eStatus writeProjectFile(const eMemoryMap& map, const wxString& path, eProjectForm form)
{
    eBuffer file = xmlToBytes(buildProjectXML(map));
    // An empty buffer is how a document that could not be turned into bytes shows up here.
    eStatus status = file.empty() ? eStatus::failure(getText(eText::ProjectNotValidXml)) : eStatus();
    if (status && form == eProjectForm::Archive)
        status = packArchive(map, file);
    // Each step runs only if the one before succeeded, so a failure in building or packing never
    // reaches the file on disk.
    if (status)
        status = safeReplace(path, file);
    return status ? status : writeFailure(path, status);
}

eStatus saveProject(eMemoryMap& map, const wxString& path, eProjectForm form)
{
    if (eStatus status = writeProjectFile(map, path, form); !status)
        return status;
    // The path and the snapshot change only after the file is written, so after a failed save the
    // model still refers to its former file.
    map.projectFileName = map.projectPath = path;
    map.snapshotImages();
    if (map.isLive())
        workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
    return {};
}
