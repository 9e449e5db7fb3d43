#pragma once

// The one rule that prices a sales line: its three taxes, its discount and its total.
// The order-lines control, the order, quote and returns records and the sales documents
// all call these; no other code computes line taxes.
//
//   base = quantity * unitPrice + adjustment
//   base <= 0            -> every output 0 (a free, empty or negative line carries no tax
//                           and no discount)
//   always               -> deduction = base * deductionRate / 100 (also for exempt lines)
//   not exempt, perUnit  -> tax1 = quantity * unitTax * (1 - deductionRate / 100) (the
//                           rates and the adjustment are not used); tax2 = tax3 = 0
//   not exempt, rates    -> taxN = (base - deduction) * rateN / 100
//
// The discount lowers what the customer pays, so the taxes are taken of the discounted
// amount; a discount of 100 % or more leaves nothing to tax (never a negative tax).
// The adjustment is the line's add-on amount (quantity times the add-ons' price per
// unit) or 0. Each product is formed before the division by 100, with the base held at
// extended precision; nothing is rounded to cents here.
void computeLineTaxes(double quantity, double unitPrice, double adjustment, int exempt, int perUnit,
                      double unitTax, double rate1, double rate2, double rate3, double deductionRate,
                      double& tax1, double& tax2, double& tax3, double& deduction);

// quantity * unitPrice + tax1 + tax2 + tax3 - deduction. The adjustment raises the taxes
// and the deduction but is not itself part of this total: callers that sell add-ons add
// the add-on amount themselves.
void computeLineTotal(double quantity, double unitPrice, double adjustment, int exempt, int perUnit,
                      double unitTax, double rate1, double rate2, double rate3, double deductionRate,
                      double& total);

// One line of an order as the order prices it: amount = quantity * (unitPrice +
// addOnsPerUnit); when that is 0 or less every output is 0 (the line adds nothing),
// otherwise the taxes and discount of computeLineTaxes with the add-on amount quantity *
// addOnsPerUnit. Callers pass every figure as its column stores it, so what is charged
// is what the stored rows give back.
void priceLine(double quantity, double unitPrice, double addOnsPerUnit, int exempt, int perUnit, double unitTax,
               double rate1, double rate2, double rate3, double deductionRate, double& amount, double& tax1,
               double& tax2, double& tax3, double& deduction);
