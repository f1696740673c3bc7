// The least that a wx program does to put a window of one colour on the screen. The colour is its argument.

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>

class eEmptyFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Empty");
        (new wxWindow(frame, wxID_ANY))->SetBackgroundColour(wxColour(argv[1]));
        frame->SetSize(wxDisplay().GetClientArea());
        return frame->Show();
    }
};

wxIMPLEMENT_APP(eEmptyFrameApp);
