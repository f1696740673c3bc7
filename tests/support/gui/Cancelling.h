#pragma once

#include <wx/modalhook.h>

#include <memory>

/// While it lives, cancels every dialog, file chooser and pop-up menu at once, and counts them: for a walk through
/// commands or tools that must not care what each one asks. A question is answered No.
class eEverythingCancelled : private wxModalDialogHook {
public:
    eEverythingCancelled();
    ~eEverythingCancelled() override;
    eEverythingCancelled(const eEverythingCancelled&) = delete;
    eEverythingCancelled& operator=(const eEverythingCancelled&) = delete;

    int count = 0;

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
