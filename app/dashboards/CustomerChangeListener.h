#pragma once
#include "framework/core/tyxString.h"

// Told when the home dashboard's selected customer changes, and again after a command of
// the dashboard closed its dialog (then with an empty name).
class CustomerChangeListener {
public:
    virtual ~CustomerChangeListener() = default;
    virtual void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) = 0;
};
