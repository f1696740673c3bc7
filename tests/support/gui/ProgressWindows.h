#pragma once

#include <wx/progdlg.h>

#include <functional>
#include <utility>
#include <vector>

/// The progress window on the screen, if one is.
wxGenericProgressDialog* shownProgress();

using eProgressCancel = std::pair<const char*, std::function<void(wxGenericProgressDialog&)>>;

/// Each way a user cancels a progress window: its Cancel button, Escape, and its close box, which takes an
/// `eWindowManager`. The window takes the word at its next update (`WasCancelled`).
std::vector<eProgressCancel> waysToCancelProgress();
