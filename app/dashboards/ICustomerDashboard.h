#pragma once
#include "framework/core/tyxString.h"

class CustomerChangeListener;

// What the home dashboard offers the dashboard of each edition: its selected customer and
// one listener told of changes.
class ICustomerDashboard {
public:
    virtual ~ICustomerDashboard() = default;
    // 0 with the outputs untouched when nobody is selected; else 1, the id, the name, and
    // isWalkIn 1 for the walk-in customer.
    virtual int getSelectedCustomer(tyxString& outId, tyxString& outName, int& outIsWalkIn) = 0;
    // Replaces the listener: only the one registered last is told.
    virtual void setCustomerChangeListener(CustomerChangeListener* listener) = 0;
};

// What a dashboard answers as the sale screens' current customer: the home dashboard's
// selection. outId is emptied first; 0 without the home dashboard or a selection.
inline int currentCustomerOf(ICustomerDashboard* dashboard, tyxString& outId)
{
    outId = tyxString();
    if (dashboard == nullptr)
        return 0;
    tyxString name;
    int isWalkIn = 0;
    return dashboard->getSelectedCustomer(outId, name, isWalkIn);
}
