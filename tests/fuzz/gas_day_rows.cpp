// Cell texts of any kind through the day entries' rules: a row is stored exactly when the
// whole part of its quantity is at least 1, the averages never divide by zero, a package
// smaller than one whole unit prices nothing, a shown stored value reads back as itself, and
// an invoices list value of any text splits at its first "_" or is refused.
#include "FuzzInput.h"

#include "app/modules/gas/GasDayRows.h"
#include "app/records/PriceAdjustmentRecord.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto text = [&input] { return input.byte() % 2 ? input.units() : utf8ToWide(input.run()); };
    const tyxString quantity = text();
    const tyxString amount = text();
    const tyxString perPackage = text();
    const tyxString packagePrice = text();

    const int whole = gasday::wholePart(quantity);
    FUZZ_CHECK(gasday::isStoredQuantity(quantity) == (whole >= 1));
    const double average = gasday::averagePerWhole(amount, quantity);
    FUZZ_CHECK(std::isfinite(average));
    if (whole <= 0)
        FUZZ_CHECK(average == 0.0);

    double calculated = 0, charged = 0;
    const double adjustment = PriceAdjustmentRecord::calculate(quantity.toDouble(), amount.toDouble(),
                                                               perPackage.toDouble(), packagePrice.toDouble(),
                                                               calculated, charged);
    if (std::trunc(perPackage.toDouble()) < 1)
        FUZZ_CHECK(adjustment == 0.0);

    const double stored = amount.toDouble();
    if (std::fabs(stored) < 1e12) {
        const tyxString shown = gasday::storedNumberText(stored, input.number(0, 6));
        FUZZ_CHECK(std::fabs(shown.toDouble() - stored) <= 5e-7 * (1 + std::fabs(stored)));
    }

    const tyxString value = text();
    tyxString supplier, invoice;
    if (gasday::splitInvoiceValue(value, supplier, invoice)) {
        FUZZ_CHECK(!supplier.isEmpty() && !invoice.isEmpty());
        FUZZ_CHECK(supplier.indexOf(u"_", 0, 0) < 0);
        FUZZ_CHECK(supplier + u"_" + invoice == value);
    } else {
        const int at = value.indexOf(u"_", 0, 0);
        FUZZ_CHECK(at <= 0 || at == value.length() - 1);
    }
    return 0;
}
