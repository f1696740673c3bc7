#pragma once

#include "Platform/Status.h"

#include <vector>

/// The firmware version that every generated file states.
inline constexpr int kExportedVersion = 3073;

enum class eExportFolder {
    FirmwareInclude,
    FirmwareSource,
    ReleaseGlorn,
    ReleaseFernlow,
    ReleaseCombined,
    LoggerInclude,
    HelpSources,
    Documents,
};

/// Where the developer's source trees lie: a stored preference, by default in the documents folder.
wxString developerFolder();

/// Writes generated files into the developer's source trees, and remembers those that failed.
class eExportRun {
public:
    explicit eExportRun(const wxString& root = developerFolder()) : m_root(root) {}

    wxString pathOf(eExportFolder folder, const wxString& name) const;

    /// Creates the folder when it is missing. The log line of a failure names the file by `loggedName`, if given.
    bool write(eExportFolder folder, const wxString& name, const wxString& text, const wxString& loggedName = {});
    /// Records a file that could not be generated.
    void refuse(const wxString& name, const wxString& reason);

    /// A failure names every file that was not written.
    eStatus status() const;

private:
    wxString m_root;
    std::vector<wxString> m_failures;
};
