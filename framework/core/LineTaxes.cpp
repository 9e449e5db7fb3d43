/*
 * Prices one sales line: its discount, its three taxes, and either a total or the figures an order
 * stores. computeLineTotal and priceLine both go through computeLineTaxes, so one rule decides
 * what is taxed. Nothing is kept between calls; results leave through the reference arguments.
 */
#include "framework/core/LineTaxes.h"

#include <algorithm>

void computeLineTaxes(double quantity, double unitPrice, double adjustment, int exempt, int perUnit,
                      double unitTax, double rate1, double rate2, double rate3, double deductionRate,
                      double& tax1, double& tax2, double& tax3, double& deduction)
{
    tax1 = 0;
    tax2 = 0;
    tax3 = 0;
    deduction = 0;
    // For example, 2 at 10.00 with an adjustment of 1 gives a base of 21. A deductionRate of 10
    // takes off 2.1, so 18.9 is taxed and a rate1 of 5 gives a tax1 of 0.945.
    const long double base = static_cast<long double>(quantity) * unitPrice + adjustment;
    if (base <= 0)
        return;
    const long double discount = base * deductionRate / 100;
    deduction = static_cast<double>(discount);
    if (exempt != 0)
        return;
    if (perUnit != 0) {
        // kept is the percentage left after the discount: 3 units at a unitTax of 0.50 and a
        // deductionRate of 10 give 1.5 * 90 / 100 = 1.35.
        const long double kept = std::max<long double>(0, 100 - static_cast<long double>(deductionRate));
        tax1 = static_cast<double>(static_cast<long double>(quantity) * unitTax * kept / 100);
        return;
    }
    const long double taxed = std::max<long double>(0, base - discount);
    tax1 = static_cast<double>(taxed * rate1 / 100);
    tax2 = static_cast<double>(taxed * rate2 / 100);
    tax3 = static_cast<double>(taxed * rate3 / 100);
}

void computeLineTotal(double quantity, double unitPrice, double adjustment, int exempt, int perUnit,
                      double unitTax, double rate1, double rate2, double rate3, double deductionRate,
                      double& total)
{
    double tax1 = 0;
    double tax2 = 0;
    double tax3 = 0;
    double deduction = 0;
    computeLineTaxes(quantity, unitPrice, adjustment, exempt, perUnit, unitTax, rate1, rate2, rate3, deductionRate,
                     tax1, tax2, tax3, deduction);
    total = static_cast<double>(static_cast<long double>(quantity) * unitPrice + tax1 + tax2 + tax3 - deduction);
}

void priceLine(double quantity, double unitPrice, double addOnsPerUnit, int exempt, int perUnit, double unitTax,
               double rate1, double rate2, double rate3, double deductionRate, double& amount, double& tax1,
               double& tax2, double& tax3, double& deduction)
{
    amount = quantity * (unitPrice + addOnsPerUnit);
    // computeLineTaxes would zero the taxes by itself, but a negative amount has to be raised to 0
    // here.
    if (amount <= 0) {
        amount = 0;
        tax1 = tax2 = tax3 = deduction = 0;
        return;
    }
    computeLineTaxes(quantity, unitPrice, quantity * addOnsPerUnit, exempt, perUnit, unitTax, rate1, rate2, rate3,
                     deductionRate, tax1, tax2, tax3, deduction);
}
