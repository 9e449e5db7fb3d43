#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Fuel sold per day and grade over the period.
void showFuelSalesReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// Fuel bought per day and grade over the period, from one supplier when the key is not empty.
void showFuelPurchasesReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                             const tyxString& supplierId);
// The price adjustments of the period per product and unit price.
void showPriceAdjustmentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
