#include "UI/Native/OpenGLSupport.h"

#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/glx.h>

#include <cstring>

namespace {

using eCopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

Display* x11Display()
{
    return static_cast<Display*>(wxGetDisplayInfo().dpy);
}

eCopySubBuffer copySubBuffer()
{
    static const eCopySubBuffer function = []() -> eCopySubBuffer {
        if (!displayOffersOpenGL())
            return nullptr;
        Display* display = x11Display();
        const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
        if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr)
            return nullptr;
        return reinterpret_cast<eCopySubBuffer>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    }();
    return function;
}

} // namespace

bool displayOffersOpenGL()
{
    const wxDisplayInfo display = wxGetDisplayInfo();
    int major = 0;
    int minor = 0;
    return display.type == wxDisplayX11 && glXQueryVersion(static_cast<Display*>(display.dpy), &major, &minor) != 0;
}

bool canShowPartsOfCanvases()
{
    return copySubBuffer() != nullptr;
}

void showPartOfCanvas(const wxGLCanvas& canvas, int x, int y, int width, int height)
{
    glFlush();
    copySubBuffer()(x11Display(), canvas.GetXWindow(), x, y, width, height);
}
