#include "support/Ratio.h"
#include "support/gui/Display.h"

#include <wx/log.h>

int main(int argc, char** argv)
{
    const eTestDisplay display;
    wxLog::EnableLogging(false);
    return runRatioBenchmarks(argc, argv);
}
