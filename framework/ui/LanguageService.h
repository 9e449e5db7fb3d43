#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxString.h"

class tyxComponent;

// The language service: what text the user sees in place of each built-in caption.
// Until the dictionaries are loaded from the database this is the least service: a
// caption shows as itself (trimmed), text runs left to right, and no caption can be
// edited. Callers go through these functions only, so the full service replaces the
// bodies, not the calls.

// The label's translation, trimmed; the empty text for an empty label.
tyxString translate(const tyxString& label);

// True when the current language reads right to left.
bool isRightToLeft();

// Offers to change the caption's stored translations at the screen point; 1 when the
// caption's text changed and the caller must repaint, else 0.
int editLabelTranslation(tyxComponent* component, const tyxPoint& point, const tyxString& label, bool withMenu);
