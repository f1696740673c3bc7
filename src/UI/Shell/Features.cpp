#include "UI/Shell/Features.h"

#include "UI/Developer/DeveloperFeature.h"
#include "UI/Shell/BasicCommands.h"
#include "UI/Workspace/DesktopsFeature.h"

void installFeatures()
{
    installBasicCommands();
    installDesktopsFeature();
    installDeveloperFeature();
}
