#pragma once

#include "Application/Projects/V2Import/ImportLog.h"

#include <wx/dialog.h>

/// Shows the log of a V2 import, and saves it.
class eProjectImporter : public wxDialog {
public:
    eProjectImporter(wxWindow* parent, eImportLog log);

private:
    void OnSaveImportLog(wxCommandEvent& event);

    eImportLog m_log;
};

void installV2ImportFeature();
