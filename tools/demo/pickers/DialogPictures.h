#pragma once
#include <string>

class tyxComponent;

// Headless pictures of the pointing dialogs, each opened over the owner, drawn and
// written to path, then closed.
enum class DialogPicture { keyboard, pickNumber, dateRange };

void writeDialogPicture(tyxComponent* owner, DialogPicture picture, const std::string& path);
