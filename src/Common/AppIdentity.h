#pragma once

#include <wx/string.h>

/// This instance serves the older device model. Set once at start-up.
extern bool g_fernlowModel;

/// Whether something that definitions mark as meant for one device model only exists on the model in use. Every
/// such question is answered here.
bool existsOnRunningModel(bool glornOnly, bool fernlowOnly);

/// The caption of the program's message boxes; start-up sets the one of the model in use.
extern wxString g_appTitle;
