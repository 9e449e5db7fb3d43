// Where the program reaches the customer documents: the dashboards' openers and the
// administration panel's.
#include "DocumentsFixture.h"

namespace {

// Adds nothing to the fixture: it gives the suite its name, while the inherited SetUp installs the
// openers that are checked.
class DocumentScreensTest : public DocumentsFixture {};

TEST_F(DocumentScreensTest, EveryDocumentScreenHasItsOpeners)
{
    for (DashboardScreen screen : {DashboardScreen::ReturnsWithReceipt, DashboardScreen::ReturnsNoReceipt,
                                   DashboardScreen::Layaway, DashboardScreen::Quote, DashboardScreen::GiftCertificate})
        EXPECT_TRUE(hasScreenOpener(screen)) << static_cast<int>(screen);
    // A screen without an opener here shows that the check can also say no.
    EXPECT_FALSE(hasScreenOpener(DashboardScreen::KitchenMonitor));
    for (AdminScreen screen : {AdminScreen::GiftCards, AdminScreen::ReturnsHistory, AdminScreen::SalesCostBase})
        EXPECT_TRUE(hasAdminScreenOpener(screen)) << static_cast<int>(screen);
}

} // namespace
