#pragma once

#include "Application/Definitions/TreeNode.h"
#include "Platform/Status.h"
#include "UI/Widgets/PropertyWindow.h"

/// What the wizards that start from predefined data have in common.
class ePresetWizard : public ePropertyWindow {
protected:
    explicit ePresetWizard(const eParamBlock& block);

    /// One choice for each record, by its `name` and its position.
    template <class Record>
    static ePropertyChoices choicesOf(const std::vector<Record>& records)
    {
        ePropertyChoices choices;
        for (const Record& record : records)
            choices.push_back({record.name, static_cast<int>(choices.size())});
        return choices;
    }

    /// Closes after a success. A failure is shown, and the wizard stays open with what was typed.
    void finish(const eStatus& status);

    /// A copy: connecting to an ECU may replace the definitions while the wizard is open.
    eParamBlock m_block;
};
