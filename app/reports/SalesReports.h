#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The sales figures of a period (YYYYMMDD, both inclusive), previewed over parent. None
// shows anything in the gas-station edition.
// The period's sales per product with a totals foot.
void showDetailedSalesReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// Sales, returns, discounts and the net revenue.
void showRevenueSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// Sales with and without taxes and the profit over cost.
void showProfitSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
