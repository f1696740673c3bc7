#pragma once

#include "Application/UserLogic/UserCanStream.h"

#include <wx/window.h>

#include <vector>

class wxDC;

/// The 64 data bits of a message, with its items drawn on them.
class eCanBitMap : public wxWindow {
public:
    explicit eCanBitMap(wxWindow* parent);

    /// The item at the position `current`, if there is one, is outlined.
    void show(std::vector<eUserCANChannel> items, int current);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void drawCells(wxDC& dc) const;

    std::vector<eUserCANChannel> m_items;
    int m_current = -1;
};
