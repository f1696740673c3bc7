#pragma once

#include "Platform/Status.h"

#include <cstdint>
#include <span>

class eMemoryMap;
class wxXmlDocument;

enum class eProjectForm {
    Archive, ///< a ZIP archive of enciphered entries
    PlainXml,
};

/// The ending of the plain form, for both device models.
inline constexpr const char* kPlainProjectExtension = ".xml.qyxg3";

/// The form that a file of this name is saved in.
eProjectForm projectFormOf(const wxString& path);

/// Reads a project file of either form, or a partial project. A failure leaves the document unchanged.
eStatus readProjectDocument(const wxString& path, wxXmlDocument& document);
eStatus readProjectDocument(std::span<const std::uint8_t> file, wxXmlDocument& document);

/// `readProjectDocument`, then `loadProjectXML` under the file's name. A failure changes nothing.
eStatus openProject(eMemoryMap& map, const wxString& path);

/// Writes the file and nothing else, as for a backup. A failure leaves the old file.
eStatus writeProjectFile(const eMemoryMap& map, const wxString& path, eProjectForm form);

/// Writes the file; the project then bears its name and has no unsaved changes.
eStatus saveProject(eMemoryMap& map, const wxString& path, eProjectForm form = eProjectForm::Archive);
