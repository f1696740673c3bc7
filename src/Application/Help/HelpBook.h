#pragma once

#include "Application/Help/HelpContents.h"

#include <optional>

// The whole help as a book in the toolkit's format. Its files are made when they are asked for, from the same pages
// as the side panel's, so it is always that of the running model and the chosen language.

inline constexpr const char* kHelpBookProject = "book.hhp";

/// The name of a topic's file in the book.
wxString helpBookPage(const eHelpTopic& topic);

/// The project file, the table of contents or a page as HTML; nothing for a name that the book does not have.
std::optional<wxString> readHelpBookFile(const wxString& name);
