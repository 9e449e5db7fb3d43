#include "framework/ui/ApplicationWindows.h"

#include "framework/core/tyxApplication.h"

void closeAllWindows()
{
    theApplication().closeAllWindows();
}
