#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Every employee's sales and commission over a period, one row each. Shows nothing in the
// gas-station edition.
void showAllEmployeeCommissions(tyxComponent* parent, const tyxString& from, const tyxString& to);
