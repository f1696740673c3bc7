#include "UI/Shell/MyApp.h"

wxIMPLEMENT_APP(MyApp);
