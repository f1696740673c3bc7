#pragma once

#include "support/gui/ScriptedUser.h"

#include <wx/modalhook.h>

#include <memory>
#include <string>
#include <vector>

/// While it lives, presses Enter in every dialog as soon as it is shown, and notes each one in which that did not press
/// a default button. Dialogs that open from inside one are cancelled, message boxes answered No and file choosers
/// cancelled, so that a walk through commands or tools can go on.
class eEnterPressing : private wxModalDialogHook {
public:
    /// The user is told to let each dialog through to this.
    explicit eEnterPressing(eScriptedUser& user);
    ~eEnterPressing() override;
    eEnterPressing(const eEnterPressing&) = delete;
    eEnterPressing& operator=(const eEnterPressing&) = delete;

    /// The titles of the dialogs that were tried.
    std::vector<std::string> tried;
    /// One line for each dialog in which Enter did not press an enabled default button. One that stays open afterwards
    /// is closed as by its close box.
    std::string faults;

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
    void pressEnterIn(wxDialog& dialog);

    eScriptedUser& m_user;
    bool m_isBusy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
