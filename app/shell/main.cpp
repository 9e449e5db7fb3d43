// vexapos: the point-of-sale program.
#include "app/shell/StartUp.h"

int main()
{
    StartUpOptions options;
    return runVexaPos(options);
}
