#pragma once

/// Ask before any call of wxGLCanvas, which asserts on a display without the GLX extension.
bool displayOffersOpenGL();
