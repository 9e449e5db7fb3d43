/*
 * Follows the list of missing set-up as a new shop fills it in, reading it again after the rates
 * and payment methods are saved and after each save of the company.
 */
#include "DashboardFixture.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/TaxRateRecord.h"
#include "app/shell/CompanyInformation.h"

namespace {

using MissingSetup = DashboardFixture;

// The check after login names what a new shop still lacks.
TEST_F(MissingSetup, ListsWhatANewShopLacksUntilItIsSet)
{
    // The numbers count the listed entries and are not fixed to a subject: Products moves from 4
    // to 2 and then to 1.
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()),
              "1) Company information\n2) Tax rates\n3) Payment methods\n4) Products\n");
    TaxRateRecord rates;
    rates.clear();
    rates.Tax1Rate = u"8.25";
    tyxString error;
    ASSERT_EQ(rates.save(error), 1) << utf8(error);
    // Both payment methods are stored before the list is read again.
    for (const auto& [name, type] : {std::pair<const char16_t*, tyxString>{u"Cash", PaymentMethodRecord::getTypeCash()},
                                     {u"Credit Card", PaymentMethodRecord::getTypeCreditCard()}}) {
        PaymentMethodRecord method;
        method.Name = name;
        method.PaymentType = type;
        ASSERT_EQ(method.save(error), 1) << utf8(error);
    }
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()), "1) Company information\n2) Products\n");
    // Listed until the shop has a name; an address alone does not do.
    CompanyInformation company{};
    setCompanyField(company.address1, 100, u"4 Mill Lane");
    ASSERT_EQ(saveCompanyInformation(database.get(), &company), 1);
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()), "1) Company information\n2) Products\n");
    // The same company is saved a second time with its address kept, so the name alone makes the
    // difference.
    setCompanyField(company.companyName, 100, u"Lantern Stationers");
    ASSERT_EQ(saveCompanyInformation(database.get(), &company), 1);
    EXPECT_EQ(utf8(App_CustomerDashboard::missingSetup()), "1) Products\n");
}

} // namespace
