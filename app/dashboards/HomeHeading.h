#pragma once
#include "framework/core/tyxString.h"

class tyxLabel;

// The heading every edition's home carries: its title at the left in the default face,
// bold, size 16, and the date at the right in dark red.
void setUpHomeTitle(tyxLabel& title, const tyxString& text);
// "Today: ", the date in display form and two blanks.
void setUpHomeDate(tyxLabel& date, const tyxString& shownDate);
