#pragma once

#include "Common/UserPrompts.h"

#include <functional>

class wxWindow;

/// Behind `userPrompts().askFile`, which is what windows should call.
std::optional<wxString> chooseFile(const eFileRequest& request, wxWindow* parent);

/// Starts in the request's folder, or in the working one when it names none, and makes the chosen file's folder the
/// working one.
std::optional<wxString> askFileInWorkingFolder(eFileRequest request);

struct eChosenFile {
    wxString path;
    int filterIndex = 0;
};

using eFileDialogFunction = std::function<std::optional<eChosenFile>(const eFileRequest&)>;

/// For tests, which cannot drive the toolkit's dialog. An empty function brings the dialog back.
void replaceFileDialog(eFileDialogFunction function);
