#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The time dialog the grid's time columns open. Until the keyboard and date dialogs
// come, this one answers "cancelled": false, value unchanged.
bool askTime(tyxComponent* owner, const tyxString& prompt, tyxString& value, const tyxString& title);
