/*
 * Tests gift certificates from saving to deactivation: the default for their value, the order of
 * the checks before a write, and the lookup by number. The helper builds a complete certificate
 * for customer C1, and each test changes just the fields it is about. Results are checked in the
 * record and by SQL in the table, because a save may also change the record it is called on.
 */
#include "DocumentsFixture.h"

namespace {

class GiftCertificateRecordTest : public DocumentsFixture {
protected:
    // Gives every field the save checks a valid content except the amounts, which the caller
    // chooses; passing 0 as value asks for the default.
    static GiftCertificateRecord certificate(double purchaseValue, double value)
    {
        GiftCertificateRecord record;
        record.CustomerID = u"C1";
        record.IssuedToName = u"Ann Example";
        record.IssuedDate = u"20261201";
        record.ExpirationDate = u"20271201";
        record.IssuedByEmployeeID = u"E1";
        record.PurchaseValue = purchaseValue;
        record.Value = value;
        return record;
    }
};

TEST_F(GiftCertificateRecordTest, ValueDefaultsToWhatWasPaid)
{
    struct Case {
        double purchaseValue;
        double value;
        double kept;
        const char* stored;
    };
    // A value of zero or less is replaced by the purchase value, so 25 paid with -5 given is kept
    // as 25. A positive value stands even when it differs from the price, as with 30 for 25 paid.
    const Case cases[] = {{25, 0, 25, "25.00|25.00"}, {25, -5, 25, "25.00|25.00"}, {25, 30, 30, "25.00|30.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        GiftCertificateRecord record = certificate(c.purchaseValue, c.value);
        tyxString error;
        ASSERT_EQ(record.save(error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(record.Value, c.kept);
        EXPECT_EQ(single("SELECT printf('%.2f', PurchaseValue) || '|' || printf('%.2f', Value) FROM GiftCertificate "
                         "WHERE tyxuid = '" + utf8(record.getUid()) + "'"),
                  c.stored);
    }
}

TEST_F(GiftCertificateRecordTest, SaveValidatesInOrder)
{
    struct Case {
        const char16_t* customer;
        const char16_t* issuedTo;
        double purchaseValue;
        const char* error;
    };
    // Each case mends the fault reported by the one before. The first lacks customer, name and
    // purchase value but reports only the customer, which fixes the order of the checks.
    const Case cases[] = {
        {u"", u"", 0, "Customer ID is not set"},
        {u"C1", u"", 0, "Issued-To Name is not set"},
        {u"C1", u"Ann Example", 0, "Purchase Value is not set"},
        {u"C1", u"Ann Example", -1, "Purchase Value is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        GiftCertificateRecord record = certificate(c.purchaseValue, 50);
        record.CustomerID = c.customer;
        record.IssuedToName = c.issuedTo;
        tyxString error;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
        // A refused save leaves the value of 50 in the record as it was.
        EXPECT_DOUBLE_EQ(record.Value, 50);
    }
    EXPECT_EQ(count("GiftCertificate"), 0);
}

TEST_F(GiftCertificateRecordTest, FoundByNumberUntilDeactivated)
{
    // Saved first, so that the lookup has two certificates to choose from and would show a finder
    // that simply takes the first row.
    GiftCertificateRecord other = certificate(10, 0);
    GiftCertificateRecord record = certificate(25, 0);
    // Expired already: kept as it is.
    record.ExpirationDate = u"20200101";
    tyxString error;
    ASSERT_EQ(other.save(error), 1) << utf8(error);
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    ASSERT_FALSE(record.getNativeId().isEmpty());

    GiftCertificateRecord found;
    ASSERT_EQ(found.findByNativeID(record.getNativeId()), 1);
    EXPECT_EQ(utf8(found.getUid()), utf8(record.getUid()));
    EXPECT_EQ(utf8(found.ExpirationDate), "20200101");
    EXPECT_EQ(utf8(found.IssuedToName), "Ann Example");
    // The certificate was built with a value of 0, so the 25 read here is the default that the
    // save stored.
    EXPECT_DOUBLE_EQ(found.Value, 25);
    EXPECT_EQ(single("SELECT ExpirationDate FROM GiftCertificate WHERE tyxuid = '" + utf8(record.getUid()) + "'"),
              "20200101");
    EXPECT_EQ(found.findByNativeID(u"999"), 0);

    EXPECT_EQ(GiftCertificateRecord::deactivate(record.getUid()), 1);
    EXPECT_EQ(found.findByNativeID(record.getNativeId()), 0);
    EXPECT_EQ(found.findByUid(record.getUid()), 0);
    // Both rows are still there: deactivation hides a certificate from the finders without
    // deleting it.
    EXPECT_EQ(count("GiftCertificate"), 2);
    // A record still holding the key of a deactivated certificate is not written.
    record.IssuedToName = u"Someone Else";
    // The row behind this key is inactive, so the save returns 0, and the name read below is still
    // the old one.
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(single("SELECT IssuedToName FROM GiftCertificate WHERE tyxuid = '" + utf8(record.getUid()) + "'"),
              "Ann Example");
    // The other certificate is still found, so deactivation touched only the key it was given.
    ASSERT_EQ(found.findByNativeID(other.getNativeId()), 1);
}

} // namespace
