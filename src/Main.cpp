#include "UI/Shell/MyApp.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    // The toolkit drops the arguments that it cannot convert, so the original bytes are kept for the messages.
    MyApp::keepRawArguments(argc, argv);
    return wxEntry(argc, argv);
}
