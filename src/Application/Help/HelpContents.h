#pragma once

#include "Application/Help/HelpTopic.h"
#include "Platform/Status.h"

#include <vector>

class wxXmlDocument;

/// A page in a table of contents, with those below it.
struct eHelpContentsEntry {
    eHelpTopic topic;
    wxString label;
    /// The item's "edited" value.
    int edited = 0;
    std::vector<eHelpContentsEntry> children = {};
};

using eHelpContents = std::vector<eHelpContentsEntry>;

/// The general help's pages as "TOC.xml" orders them. A file that the help language lacks is taken from English.
eStatus readGeneralHelpContents(eHelpContents& contents);
eStatus readGeneralHelpContents(eHelpContents& contents, const wxXmlDocument& toc, const wxXmlDocument& generalScope);

/// The pages of the project tree for the definitions in use. Siblings that share a page are listed once, and "Log"
/// and "Gauges" have an empty topic.
eHelpContents projectTreeHelpContents();
