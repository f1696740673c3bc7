#pragma once

#include "Application/Help/HelpTopic.h"
#include "Platform/Status.h"

#include <vector>

/// A generated row of an item: a parameter or a channel.
struct eHelpParamDescription {
    wxString name;
    wxString description;

    bool operator==(const eHelpParamDescription&) const = default;
};

/// An item in the form in which it is edited.
struct eHelpDraft {
    wxString header;
    /// With the text of both models, in device markers.
    wxString body;
    /// The stored entries under "defaults".
    wxString generated;
    std::vector<eHelpParamDescription> rows;

    /// What stands for "{#1}": the rows as a table, or without rows the stored entries.
    wxString generatedText() const;
    wxString previewHtml() const;

    bool operator==(const eHelpDraft&) const = default;
};

/// From the language folder. All is empty when the item cannot be read.
eHelpDraft readHelpDraft(const eHelpTopic& topic);

/// Writes the body and the descriptions, which are matched with the stored rows by position, and marks the item edited.
eStatus saveHelpDraft(const eHelpTopic& topic, const eHelpDraft& draft);
