#include "DashboardFixture.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/TaxRateRecord.h"

namespace {

using MissingSetup = DashboardFixture;

// The check after login names what a new shop still lacks.
TEST_F(MissingSetup, WithTaxRatesAndPaymentMethodsSetOnlyProductsAreListed)
{
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()), "1) Tax rates\n2) Payment methods\n3) Products\n");
    TaxRateRecord rates;
    rates.clear();
    rates.Tax1Rate = u"8.25";
    tyxString error;
    ASSERT_EQ(rates.save(error), 1) << utf8(error);
    for (const auto& [name, type] : {std::pair<const char16_t*, tyxString>{u"Cash", PaymentMethodRecord::getTypeCash()},
                                     {u"Credit Card", PaymentMethodRecord::getTypeCreditCard()}}) {
        PaymentMethodRecord method;
        method.Name = name;
        method.PaymentType = type;
        ASSERT_EQ(method.save(error), 1) << utf8(error);
    }
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()), "1) Products\n");
}

} // namespace
