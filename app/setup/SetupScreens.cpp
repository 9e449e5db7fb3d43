#include "app/setup/SetupScreens.h"

#include "app/shell/AdminScreens.h"

void installSetupScreens()
{
}
