#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The tax reports of a period (YYYYMMDD, both inclusive), previewed over parent. None shows
// anything in the gas-station edition.
void showTaxTotalsReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// One row per order line, voided orders' lines left out, with the totals at the page foot.
void showTaxDetailReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// One row per day of the order lines.
void showTaxSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
