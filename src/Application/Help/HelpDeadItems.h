#pragma once

#include "Application/Help/HelpTopic.h"
#include "Platform/Status.h"

#include <span>
#include <vector>

/// Help that belongs to no node of the configuration tree any more.
struct eDeadHelpItem {
    /// For a whole scope file, the item is its top-level entry.
    eHelpTopic topic;
    /// The name of the file's top-level entry.
    wxString scopeLabel;
    bool isWholeFile = false;
    bool isEdited = false;

    wxString label() const;
    /// It may hold someone's work, so the author decides about it.
    bool needsDecision() const { return isWholeFile || isEdited; }
};

/// Never the special files, the help of what another model or another shipped firmware version shows, or a file
/// that cannot be read, which `unreadable` names with the reason.
std::vector<eDeadHelpItem> findDeadItems(eStatus* unreadable = nullptr);

/// Stops at the first file that cannot be changed.
eStatus removeDeadItems(std::span<const eDeadHelpItem> items);
