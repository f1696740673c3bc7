#include "Common/AppIdentity.h"

bool g_fernlowModel = false;

wxString g_appTitle = "QYX GLORN V3";
