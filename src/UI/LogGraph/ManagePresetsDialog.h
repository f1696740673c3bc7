#pragma once

#include <wx/dialog.h>

class wxButton;
class wxListBox;

/// Renames, orders and deletes the user's log presets. Every command takes effect at once.
class eManagePresetsDialog : public wxDialog {
public:
    explicit eManagePresetsDialog(wxWindow* parent);

private:
    void OnRename();
    void OnDelete();
    void OnDefaults();

    void moveSelection(int step);
    void showPresets(int selection);
    void updateButtons();

    wxListBox* m_list;
    wxButton* m_moveUp = nullptr;
    wxButton* m_moveDown = nullptr;
};
