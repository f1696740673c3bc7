#pragma once

#include "support/Ratio.h"

#include <wx/frame.h>

/// A frame that is on the screen while it lives, to be the parent of what is measured.
class eBenchFrame : public wxFrame {
public:
    explicit eBenchFrame(wxSize clientSize);

    /// Makes the window fill the frame and waits until it has been painted.
    void fillWith(wxWindow& window);
};

/// Paints the whole window and waits until the X server has the picture.
void repaintNow(wxWindow& window);

/// The floor of all painting: `repaintNow` of a window of this size that only copies a finished bitmap.
eMeasurement oneBlit(wxSize size);
