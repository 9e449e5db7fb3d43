// tyxTable: printing every row through the generic report.
#include "framework/widgets/tyxTable.h"

// FIXME: printing comes with the generic report.
bool tyxTable::print()
{
    return false;
}
