#pragma once
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxButtonSelector.h"
#include "framework/widgets/tyxFulfillmentQueue.h"
#include "framework/widgets/tyxIconGrid.h"
#include "framework/widgets/tyxMultiOptionsTable.h"

#include <string>

// The touch page of the demo, one card: product buttons with pictures and the paging
// strip, a floor plan of tables, the kitchen board counting down beside the bar board
// ticking lines, the add-on options in design mode and a weekday selector.
class TouchPage : public tyxTablePanel {
public:
    explicit TouchPage(const std::string& imagesFolder);
    ~TouchPage() override;

private:
    tyxButtonGrid buttons;
    tyxIconGrid floorPlan;
    tyxFulfillmentQueue kitchen;
    tyxFulfillmentQueue bar;
    tyxMultiOptionsTable options;
    tyxButtonSelector weekdays;
};
