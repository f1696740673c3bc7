#pragma once

#include "UI/Widgets/PropertyWindow.h"

struct eUserNamesGroup {
    const char* title;
    int firstSlot;
    int slotCount;
};

/// Edits the user's names for one group of channels. They reach the ECU when the maps are made permanent.
class eUserNamesWnd : public ePropertyWindow {
public:
    eUserNamesWnd(wxWindow* parent, const eUserNamesGroup& group);

private:
    void OnOK() override;

    int m_firstSlot;
    std::vector<wxString> m_names;
};
