#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Prints, on the printer the user picks, what the till should hold over a period against
// what was reported held, and the difference. Runs in every edition.
void showReconciliationReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
