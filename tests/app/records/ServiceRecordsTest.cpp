#include "app/records/AirtimePaymentRecord.h"
#include "app/records/RepairOrderRecord.h"

#include "RecordsFixture.h"

#include "framework/core/App_Software.h"

class ServiceRecordsTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        createTables<AirtimePaymentRecord, RepairOrderRecord>();
        savedEdition = App_Software::instance()->getEdition();
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(savedEdition);
        RecordsFixture::TearDown();
    }

    static AirtimePaymentRecord airtime()
    {
        AirtimePaymentRecord record;
        record.CarrierID = u"K1";
        record.CustomerID = u"C1";
        record.EmployeeID = u"E1";
        record.IMEI = u"356938035643809";
        record.Telephone = u"5550100";
        record.PaymentAmount = 20;
        return record;
    }
    static RepairOrderRecord repair()
    {
        RepairOrderRecord record;
        record.CustomerID = u"C1";
        record.EmployeeID = u"E1";
        record.Telephone = u"5550100";
        return record;
    }

    tyxString savedEdition;
};

TEST_F(ServiceRecordsTest, AirtimeChecksInOrderAndKeepsTheTrimmedKeys)
{
    struct Case {
        void (*change)(AirtimePaymentRecord&);
        const char16_t* message;
    };
    const Case cases[] = {
        {[](AirtimePaymentRecord& r) { r = AirtimePaymentRecord(); }, u"Carrier ID is not set"},
        {[](AirtimePaymentRecord& r) { r.CustomerID = u"   "; }, u"Customer ID is not set"},
        {[](AirtimePaymentRecord& r) { r.EmployeeID = u""; }, u"Employee ID is not set"},
        {[](AirtimePaymentRecord& r) { r.IMEI = u" "; }, u"IMEI is not set"},
        {[](AirtimePaymentRecord& r) { r.Telephone = u""; }, u"Telephone number is not set"},
        {[](AirtimePaymentRecord& r) { r.PaymentAmount = 0.99; }, u"Invalid payment amount"},
        {[](AirtimePaymentRecord& r) { r.PaymentAmount = -5; }, u"Invalid payment amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.message));
        AirtimePaymentRecord record = airtime();
        c.change(record);
        tyxString error;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(error, c.message);
        if (error == u"Customer ID is not set") {
            EXPECT_TRUE(record.CustomerID.isEmpty()) << "trimmed in place";
        }
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM AirtimePayment"), "0");

    AirtimePaymentRecord record = airtime();
    record.CustomerID = u"  C1 ";
    record.PaymentAmount = 1.00;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << "1.00 itself is accepted: " << error;
    EXPECT_EQ(record.CustomerID, u"C1");
    EXPECT_EQ(single("SELECT CustomerID, printf('%.2f', PaymentAmount) FROM AirtimePayment"), "C1|1.00");

    AirtimePaymentRecord found;
    ASSERT_EQ(found.findByNativeID(record.getNativeId()), 1);
    EXPECT_EQ(found.getUid(), record.getUid());
    EXPECT_EQ(found.findByNativeID(u"999"), 0);
    EXPECT_TRUE(found.CustomerID.isEmpty());
    ASSERT_EQ(found.findByUid(record.getUid()), 1);
    EXPECT_EQ(found.IMEI, u"356938035643809");
}

TEST_F(ServiceRecordsTest, RepairOrderAsksForCarrierAndImeiOnlyInTheCellularEdition)
{
    struct Case {
        const char16_t* edition;
        void (*change)(RepairOrderRecord&);
        const char16_t* message; // empty: saved
    };
    const Case cases[] = {
        {u"VexaRetail", [](RepairOrderRecord&) {}, u""},
        {u"VexaCellular", [](RepairOrderRecord&) {}, u"Carrier ID is not set"},
        {u"VexaCellular", [](RepairOrderRecord& r) { r.CarrierID = u"K1"; }, u"IMEI is not set"},
        {u"VexaCellular", [](RepairOrderRecord& r) { r.CarrierID = u"K1"; r.IMEI = u"  "; }, u"IMEI is not set"},
        {u"VexaCellular", [](RepairOrderRecord& r) { r.CarrierID = u"K1"; r.IMEI = u"3569"; }, u""},
        {u"VexaRetail", [](RepairOrderRecord& r) { r.CustomerID = u" "; }, u"Customer ID is not set"},
        {u"VexaRetail", [](RepairOrderRecord& r) { r.EmployeeID = u""; }, u"Employee ID is not set"},
        {u"VexaRetail", [](RepairOrderRecord& r) { r.Telephone = u""; }, u"Telephone number is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.edition) + u": " + c.message));
        App_Software::instance()->setEditionForTesting(c.edition);
        RepairOrderRecord record = repair();
        c.change(record);
        tyxString error;
        EXPECT_EQ(record.save(error), *c.message ? 0 : 1);
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM RepairOrder"), "2");
}

TEST_F(ServiceRecordsTest, PassCodeIsStoredOnlyEncipheredAndOneTooLongIsRefused)
{
    struct Case {
        const char16_t* passCode;
        bool saved;
    };
    const Case cases[] = {
        {u"1234", true},
        {u"", true},
        {u"abcdefghijklmnop", true},   // 16 bytes: one cipher block
        {u"abcdefghijklmnopq", false}, // 17: would outgrow the column
        {u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", false}, // 9 characters, 18 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.passCode));
        exec("DELETE FROM RepairOrder");
        RepairOrderRecord record = repair();
        record.Password = c.passCode;
        record.ReturnedToOwner = 1;
        tyxString error;
        EXPECT_EQ(record.save(error), c.saved ? 1 : 0);
        EXPECT_EQ(record.Password, c.passCode) << "the record keeps the plain code";
        if (!c.saved) {
            EXPECT_EQ(error, u"Pass code is too long, at most 16 characters are allowed");
            EXPECT_EQ(single("SELECT COUNT(*) FROM RepairOrder"), "0");
            continue;
        }
        const std::string stored = single("SELECT Password FROM RepairOrder");
        EXPECT_LE(stored.size(), 40u);
        if (*c.passCode) {
            EXPECT_NE(stored, utf8(c.passCode));
            EXPECT_EQ(stored.find(utf8(c.passCode)), std::string::npos);
        } else {
            EXPECT_EQ(stored, "");
        }
        RepairOrderRecord loaded;
        ASSERT_EQ(loaded.findByNativeID(record.getNativeId()), 1);
        EXPECT_EQ(loaded.Password, c.passCode);
        EXPECT_EQ(loaded.ReturnedToOwner, 1);
    }
}
