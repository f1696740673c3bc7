#pragma once

class wxGLCanvas;

/// Ask before any call of wxGLCanvas, which asserts on a display without the GLX extension.
bool displayOffersOpenGL();

/// Whether `showPartOfCanvas` can work: the system copies a part of a canvas's back buffer to the screen, and leaves
/// the buffer as it was, so that the next frame need only draw what changed.
bool canShowPartsOfCanvases();
/// Instead of swapping the buffers; in the canvas's device pixels from its bottom left.
void showPartOfCanvas(const wxGLCanvas& canvas, int x, int y, int width, int height);
