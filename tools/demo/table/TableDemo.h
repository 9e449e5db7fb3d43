#pragma once
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxTable.h"

// The table page of the demo, one card: customers in a record table with a title, sorted
// by last name, a look-up column (the employee who serves the customer), a masked
// password and a button column. It keeps its rows in the application's database, which
// the grid page makes, so it is built after that page.
class TablePage : public tyxTablePanel {
public:
    TablePage();

    // Presses the look-up cell's button on the third row, as a user opening the list.
    void openLookupList();
    tyxTable& getTable() { return table; }

private:
    tyxTable table;
};
