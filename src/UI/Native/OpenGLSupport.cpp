/*
 * Checks for X11 before GLX, because only then is the display pointer an X `Display`.
 */
#include "UI/Native/OpenGLSupport.h"

#include <wx/utils.h>

#include <GL/glx.h>

bool displayOffersOpenGL()
{
    const wxDisplayInfo display = wxGetDisplayInfo();
    int major = 0;
    int minor = 0;
    return display.type == wxDisplayX11 && glXQueryVersion(static_cast<Display*>(display.dpy), &major, &minor) != 0;
}
