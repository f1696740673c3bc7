/*
 * Holds the model flag and rules out items marked for the other model.
 */
#include "Common/AppIdentity.h"

bool g_fernlowModel = false;

wxString g_appTitle = "QYX GLORN V3";

bool existsOnRunningModel(bool glornOnly, bool fernlowOnly)
{
    return !(g_fernlowModel ? glornOnly : fernlowOnly);
}
