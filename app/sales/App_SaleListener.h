#pragma once
#include "framework/core/tyxString.h"

// A screen that opens sales and can say whose they are: the dashboards answer with the home
// dashboard's selected customer.
class App_SaleListener {
public:
    virtual ~App_SaleListener() = default;
    // Empties outId; 0 when there is no current customer, else 1 with its key in outId.
    virtual int getCurrentCustomer(tyxString& outId) = 0;
};
