#pragma once

#include "Application/Tables/CellSelection.h"
#include "Application/Tables/CellSmoothing.h"
#include "Common/Notifier.h"

#include <wx/string.h>

#include <functional>
#include <optional>

class eTable3DCfg;
struct eClipboardGrid;

/// What a user does to the selected cells of a view. Each change is one undo step and one upload.
class eTableEditor {
public:
    explicit eTableEditor(eTable3DCfg& view);

    /// Fitted to the view, which may have been transposed since the last call.
    eCellSelection& selection();
    const eCellSelection& selection() const;

    /// A number, a number followed by one of "+-*/%", or "mbl". Any other text changes nothing.
    void enterText(const wxString& text);
    /// Adds a number of raw units.
    void modifySelection(int step);
    /// A step by a key that types a sign ('-' or '+'), which may be the start of a signed entry instead.
    void stepBySign(int step, wxUniChar sign);
    /// When the user's last act was a step by a sign: takes the step back, on the ECU too and out of the history, and
    /// gives the sign, with which a digit typed now begins the entry. None when anything came between.
    std::optional<wxUniChar> takeBackSign();
    /// Anything else that the user does makes a step by a sign final.
    void forgetSign() { m_signStep.reset(); }
    /// Moves the cursor by one cell and takes its value along.
    void copyValueToNeighbour(eCell offset, bool extend);
    void equalizeSelection();
    /// There are cells between the edges of the selection.
    bool canInterpolate(eInterpolation direction) const;
    void interpolate(eInterpolation direction);
    /// Writes the block from the top left of the selection, and selects it.
    void pasteCells(const eClipboardGrid& block);

    /// The cells that `autoModifyUp` keeps from lying below the selection's edge.
    bool inAutoModifyRegion(eCell cell) const;

    bool autoModifyUp = false;

private:
    void change(const char* undoPrefix, const std::function<void()>& write);
    void applyAutoModifyUp();

    struct eSignStep {
        wxUniChar sign;
        /// Whether the step added to the history.
        bool recorded = false;
        /// Any change of the history or the model after the step ends it, for taking it back would undo that too.
        eSubscription historyWatch;
        eSubscription modelWatch;
    };

    eTable3DCfg& m_view;
    mutable eCellSelection m_selection;
    std::optional<eSignStep> m_signStep;
};
