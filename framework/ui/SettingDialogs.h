#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"

class tyxComponent;

// The dialogs that choose settings rather than data. Each returns true only when the user
// accepted, and leaves its out-arguments as they were otherwise.

// One of the machine's drives by path ("/", a mount under /media or /mnt, the home
// folder); parent may be null (the main frame is used).
bool askDrive(tyxComponent* parent, tyxString& drive, const tyxString& title);
// A colour by palette or by its red, green and blue numbers.
bool askColor(tyxComponent* parent, tyxColor& color);
// A face of the installed families, a whole size above 7 (below 8 opens as 10) and the
// bold, italic and underlined flags.
bool askFont(tyxComponent* parent, tyxString& face, double* size, int* bold, int* italic, int* underlined);
