#pragma once

#include "Application/Scope/ScopeScene.h"
#include "UI/Native/PixelSurface.h"

/// Draws the scope's bands and time axis over the whole surface.
void drawScopePicture(ePixelSurface& surface, const eScopeTrace& trace, const eScopeViewport& viewport);

/// The line under the mouse and the read-outs beside it.
void drawScopeCursor(wxDC& dc, const eScopeTrace& trace, const eScopeViewport& viewport, int mouseX);

/// The size at which a font is as many pixels high on this screen as `points` are at 96 DPI.
int unscaledPoints(int points);
