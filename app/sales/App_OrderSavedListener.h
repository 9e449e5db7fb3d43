#pragma once
#include "framework/core/tyxString.h"

// Told the key and the number of an order after each successful save of the sale screen.
class App_OrderSavedListener {
public:
    virtual ~App_OrderSavedListener() = default;
    virtual void orderSaved(const tyxString& orderUid, const tyxString& orderNumber) = 0;
};
