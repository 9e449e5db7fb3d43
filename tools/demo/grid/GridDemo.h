#pragma once
#include "framework/database/tyxDatabase.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <memory>

// The grid page of the demo, one card: a database grid over a scratch SQLite file of 60
// items, sorted by name, on page 2 with a row selected, with a look-up column (who last
// changed the row) and a check column.
class GridPage : public tyxTablePanel {
public:
    GridPage();
    ~GridPage() override;

private:
    std::unique_ptr<tyxDatabase> database;
    tyxString path;
    tyxGridDatabase grid;
};
