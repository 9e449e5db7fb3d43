#pragma once
#include "framework/widgets/tyxGrid.h"

#include <vector>

// The columns a waiting request is shown with, in the list and in the chooser of a freed
// spot; lengthKind is how the length column is read (the list computes whole minutes).
std::vector<tyxGrid::ColumnSpec> appointmentRequestColumns(int lengthKind);
