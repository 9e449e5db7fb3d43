/*
 * Tests the records behind appointments, requests for them, work schedules, permissions,
 * reservations, floor tiles and modifiers. Most tests first pass a valid record and a list of
 * damaging changes to expectRefusals, which needs the table to be still empty, and then save good
 * records and read them back by SQL or by the finders. Where a change breaks several fields at
 * once, the expected message shows which check comes first. Finders return 1 for a hit and 0 for
 * none, and some rows are altered by SQL in between to imitate data that save itself would not
 * write.
 */
#include "app/records/AppointmentRecord.h"
#include "app/records/AppointmentRequestRecord.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/records/FloorLayoutItemRecord.h"
#include "app/records/ModifierRecord.h"
#include "app/records/ReservationRecord.h"

#include "RecordsFixture.h"

#include "framework/core/DateTimeText.h"

#include <functional>

// Gives the tests a database with the seven tables they use, a shared check for refused saves and
// a valid appointment to start from.
class SchedulingRecordsTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        createTables<AppointmentRecord, AppointmentRequestRecord, EmployeeScheduleRecord, EmployeePermissionsRecord,
                     ReservationRecord, FloorLayoutItemRecord, ModifierRecord>();
    }

    // Each case changes a valid record; the save must fail with the message and write nothing.
    template <class R>
    void expectRefusals(const R& valid, const std::vector<std::pair<std::function<void(R&)>, const char16_t*>>& cases)
    {
        for (const auto& [change, message] : cases) {
            SCOPED_TRACE(utf8(message));
            // A fresh copy for each case keeps one case's damage out of the next.
            R record = valid;
            change(record);
            // The text set here must be gone after the save: the message replaces what the
            // caller's variable held and is not added to it.
            tyxString error = u"before";
            EXPECT_EQ(record.save(error), 0);
            EXPECT_EQ(error, message);
            // The count covers the whole table, so a valid row saved before this call would make
            // every case fail.
            EXPECT_EQ(single("SELECT COUNT(*) FROM " + utf8(R::getTableName())), "0");
        }
    }

    // Passes every check as it stands, so a case that changes one field is refused for that field
    // alone. The length of 45 is three steps of 15 minutes.
    static AppointmentRecord appointment()
    {
        AppointmentRecord record;
        record.CustomerID = u"C1";
        record.AppointmentDate = u"20240105";
        record.AppointmentTime = u"0930";
        record.AppointmentLengthInMinutes = 45;
        return record;
    }
};

TEST_F(SchedulingRecordsTest, AppointmentChecksInOrderAndFillsTheServiceOnce)
{
    AppointmentRecord fresh;
    EXPECT_EQ(fresh.AppointmentStatus, u"Active");
    using Change = std::function<void(AppointmentRecord&)>;
    // The first case breaks all four checked fields, and the date message must win; its date has
    // seven characters. Among the lengths, 20 is no multiple of 15, while 0 and -15 are multiples
    // but not positive, so both conditions are needed.
    expectRefusals<AppointmentRecord>(
        appointment(),
        {
            {Change([](AppointmentRecord& r) {
                 r.AppointmentDate = u"2024010";
                 r.AppointmentTime = u"9";
                 r.CustomerID = u"";
                 r.AppointmentLengthInMinutes = 0;
             }),
             u"Invalid appointment date, must be in the format YYYYMMDD"},
            {Change([](AppointmentRecord& r) { r.AppointmentTime = u"09:30"; }),
             u"Invalid appointment time, must be in the format HHMM"},
            {Change([](AppointmentRecord& r) { r.CustomerID = u"   "; }), u"Customer ID is not set"},
            {Change([](AppointmentRecord& r) { r.AppointmentLengthInMinutes = 0; }),
             u"Appointment length must be in 15-minutes increment"},
            {Change([](AppointmentRecord& r) { r.AppointmentLengthInMinutes = 20; }),
             u"Appointment length must be in 15-minutes increment"},
            {Change([](AppointmentRecord& r) { r.AppointmentLengthInMinutes = -15; }),
             u"Appointment length must be in 15-minutes increment"},
        });

    // Saving trims the customer ID in the record itself, not just in the row, so the caller sees
    // C1 without its blanks.
    AppointmentRecord record = appointment();
    record.CustomerID = u" C1 ";
    record.AppointmentDate = u"abcdefgh";
    record.Description = u"Cut and colour";
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << "dates are tested for their length alone: " << error;
    EXPECT_EQ(record.CustomerID, u"C1");
    EXPECT_EQ(record.RequestedService, u"Cut and colour");
    // The service was copied from the description at the first save because it was empty. Now that
    // it holds a value, a changed description must leave it alone.
    record.Description = u"Cut only";
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(single("SELECT CustomerID, RequestedService, Description, AppointmentLengthInMinutes, AppointmentStatus "
                     "FROM Appointment"),
              "C1|Cut and colour|Cut only|45|Active");

    // Lengths may be stored as text with decimals: '30.00' must load as 30. The cancelled status
    // does not hide the row from findByUid.
    exec("UPDATE Appointment SET AppointmentStatus = 'Cancelled', AppointmentLengthInMinutes = '30.00'");
    AppointmentRecord loaded;
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_EQ(loaded.AppointmentLengthInMinutes, 30);
    EXPECT_EQ(AppointmentRecord::remove(record.getUid()), 1);
    EXPECT_EQ(loaded.findByUid(record.getUid()), 0);
    // Removal deletes the row outright, unlike the deactivate calls further down, which keep it.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Appointment"), "0");
}

TEST_F(SchedulingRecordsTest, AppointmentRequestAsksForANoteBeforeItsLength)
{
    AppointmentRequestRecord valid;
    valid.FromDate = u"20240105";
    valid.FromTime = u"0900";
    valid.CustomerID = u"C1";
    valid.Note = u"Mornings only";
    valid.AppointmentLengthInMinutes = 30;
    using Change = std::function<void(AppointmentRequestRecord&)>;
    // The note case also carries a length of 7, which is invalid too, so its message proves that
    // the note is looked at first.
    expectRefusals<AppointmentRequestRecord>(
        valid, {
                   {Change([](AppointmentRequestRecord& r) { r.FromDate = u""; }),
                    u"Invalid from-date, must be in the format YYYYMMDD"},
                   {Change([](AppointmentRequestRecord& r) { r.FromTime = u"900"; }),
                    u"Invalid from-time, must be in the format HHMM"},
                   {Change([](AppointmentRequestRecord& r) { r.CustomerID = u""; }), u"Customer ID is not set"},
                   {Change([](AppointmentRequestRecord& r) {
                        r.Note = u"";
                        r.AppointmentLengthInMinutes = 7;
                    }),
                    u"Note is not set"},
                   {Change([](AppointmentRequestRecord& r) { r.AppointmentLengthInMinutes = 10; }),
                    u"Appointment length must be in 15-minute increment"},
               });

    AppointmentRequestRecord record = valid;
    record.ToDate = u"x";
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << "the upper bounds are not tested: " << error;
    // With no service given, the request takes its note as the requested service, as the
    // appointment takes its description.
    EXPECT_EQ(single("SELECT RequestedService, ToDate, AppointmentLengthInMinutes FROM AppointmentRequest"),
              "Mornings only|x|30");
}

TEST_F(SchedulingRecordsTest, AppointmentRequestRemovalDeletesThatRowAlone)
{
    // Keys are collected as the rows are saved, so that the first can be removed by key and the
    // second shown to be untouched.
    std::vector<tyxString> keys;
    for (const char16_t* customer : {u"C1", u"C2"}) {
        AppointmentRequestRecord request;
        request.FromDate = u"20240105";
        request.FromTime = u"0900";
        request.CustomerID = customer;
        request.Note = u"Cut";
        request.AppointmentLengthInMinutes = 30;
        tyxString error;
        ASSERT_EQ(request.save(error), 1) << utf8(error);
        keys.push_back(request.tyxuid);
    }
    EXPECT_EQ(AppointmentRequestRecord::remove(keys[0]), 1);
    // Comparing the full list of rows proves both halves: C1 is gone, not merely inactive, and C2
    // is still active.
    EXPECT_EQ(rows("SELECT CustomerID, isactive FROM AppointmentRequest"), std::vector<std::string>{"C2|Y"});
}

TEST_F(SchedulingRecordsTest, ScheduleFindsTheDayIgnoringCaseAndTheNewestRow)
{
    EmployeeScheduleRecord valid;
    valid.EmployeeID = u"E1";
    valid.DayName = u"Sunday";
    using Change = std::function<void(EmployeeScheduleRecord&)>;
    // A day name of blanks counts as missing, and it is reported before the empty employee ID.
    expectRefusals<EmployeeScheduleRecord>(
        valid, {
                   {Change([](EmployeeScheduleRecord& r) {
                        r.DayName = u" ";
                        r.EmployeeID = u"";
                    }),
                    u"Invalid Day Name"},
                   {Change([](EmployeeScheduleRecord& r) { r.EmployeeID = u""; }), u"Invalid Employee ID"},
               });

    tyxString error;
    // Two rows for the same employee and day are both accepted; save does not refuse the
    // duplicate, so the finder has to choose.
    for (const char16_t* start : {u"0900", u"1000"}) {
        EmployeeScheduleRecord row = valid;
        row.DayNumber = 1;
        row.StartTime = start;
        ASSERT_EQ(row.save(error), 1) << error;
    }
    // The update stamps are set by hand because two saves in quick succession could not be told
    // apart reliably. The row starting at 1000 becomes the newer one.
    exec("UPDATE EmployeeSchedule SET lastupdatetime = '20240101000000' WHERE StartTime = '0900'");
    exec("UPDATE EmployeeSchedule SET lastupdatetime = '20240102000000' WHERE StartTime = '1000'");
    EmployeeScheduleRecord found;
    ASSERT_EQ(found.findByEmployeeAndDay(u"E1", u"sunday"), 1);
    EXPECT_EQ(found.StartTime, u"1000");
    EXPECT_EQ(found.DayNumber, 1);
    EXPECT_EQ(found.findByEmployeeAndDay(u"E2", u"Sunday"), 0);
    // A search without a hit also clears the record, so the start time of the earlier hit cannot
    // be taken for that of E2.
    EXPECT_TRUE(found.StartTime.isEmpty());
}

TEST_F(SchedulingRecordsTest, PermissionsWriteEveryFlagAndLoadTheNewestRow)
{
    EmployeePermissionsRecord record;
    tyxString error;
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(error, u"Employee ID not set");
    record.EmployeeID = u"E1";
    ASSERT_EQ(record.save(error), 1) << error;
    // Joins the 23 flags into one string in SQL. A flag left NULL would turn the whole result into
    // NULL, so 23 times N proves that each one was written.
    const std::string flags = "IsAdministrator || EditBusinessSettings || EditEmailSetup || EditPaymentGateway || "
                              "EditSMSCarriers || EditTaxRates || EditPaymentMethods || EditLaborHours || "
                              "EditPayrollEntries || EditEmployees || EditSuppliers || EditRefunds || EditPayments || "
                              "DeleteCustomers || EditGiftCards || DiscountOrders || ShipOrders || "
                              "CreatePurchaseOrders || ReceiveInventory || SendMarketingMaterial || "
                              "EditSalesCostBase || EditProducts || MakeInventoryAdjustments";
    EXPECT_EQ(single("SELECT " + flags + " FROM EmployeePermissions"), std::string(23, 'N'));

    // A second row for the same employee, with one right granted, competes with the first, which
    // grants none.
    EmployeePermissionsRecord newer;
    newer.EmployeeID = u"E1";
    newer.EditProducts = 1;
    ASSERT_EQ(newer.save(error), 1) << error;
    // The older stamp goes to the row without rights. The newer row also gets a lower-case y and
    // an empty flag, which must load as granted and as refused.
    exec("UPDATE EmployeePermissions SET lastupdatetime = '20240101000000' WHERE tyxuid = '" + utf8(record.getUid()) + "'");
    exec("UPDATE EmployeePermissions SET lastupdatetime = '20240102000000', ShipOrders = 'y', EditRefunds = '' "
         "WHERE tyxuid = '" + utf8(newer.getUid()) + "'");

    EmployeePermissionsRecord found;
    // The employee is found although the case differs: e1 matches the stored E1.
    ASSERT_EQ(found.findByEmployeeID(u"e1"), 1);
    EXPECT_EQ(found.getUid(), newer.getUid());
    EXPECT_EQ(found.EditProducts, 1);
    EXPECT_EQ(found.ShipOrders, 1) << "a lower-case y is a granted right";
    EXPECT_EQ(found.EditRefunds, 0);
    EXPECT_EQ(found.findByEmployeeID(u"E9"), 0);
    // After a miss no right may remain from the employee loaded before; a sum of 0 shows that
    // these three flags were reset.
    EXPECT_EQ(found.EditProducts + found.ShipOrders + found.IsAdministrator, 0);
}

TEST_F(SchedulingRecordsTest, ReservationStartsTodayAndChecksTheDateFirst)
{
    // A new record is usable before anything is set: both dates hold today and the status is
    // Active.
    ReservationRecord fresh;
    EXPECT_EQ(fresh.ReservationDate, todayYYYYMMDD());
    EXPECT_EQ(fresh.ReservedOn, todayYYYYMMDD());
    EXPECT_EQ(fresh.ReservationStatus, u"Active");

    // Only the name has to be filled in, since the date already has its default.
    ReservationRecord valid;
    valid.ReservationName = u"Smith";
    using Change = std::function<void(ReservationRecord&)>;
    expectRefusals<ReservationRecord>(
        valid, {
                   {Change([](ReservationRecord& r) {
                        r.ReservationDate = u"";
                        r.ReservationName = u"";
                    }),
                    u"Reservation Date is not set"},
                   {Change([](ReservationRecord& r) { r.ReservationName = u"  "; }), u"Reservation Name is not set"},
               });
    ReservationRecord record = valid;
    record.ReservationCount = 4;
    record.ReservationStatus = u"Seated";
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    // The last column compares the two dates in SQL and gives 1 when they are equal, so the
    // expected row needs no date of its own.
    EXPECT_EQ(single("SELECT ReservationName, ReservationCount, ReservationStatus, ReservedOn = ReservationDate "
                     "FROM Reservation"),
              "Smith|4|Seated|1");
}

TEST_F(SchedulingRecordsTest, FloorTileDefaultsColoursAndTheOrderItHolds)
{
    FloorLayoutItemRecord valid;
    valid.Name = u"Table 1";
    valid.ActionName = u"T1";
    using Change = std::function<void(FloorLayoutItemRecord&)>;
    expectRefusals<FloorLayoutItemRecord>(
        valid, {
                   {Change([](FloorLayoutItemRecord& r) {
                        r.Name = u"";
                        r.ActionName = u"";
                    }),
                    u"Name is not set"},
                   {Change([](FloorLayoutItemRecord& r) { r.ActionName = u""; }), u"Action Name is not set"},
               });

    // Setting an order on the tile does not change its status: the row still says Available, so
    // the caller sets the two separately.
    FloorLayoutItemRecord tile = valid;
    tile.OrderID = u"O1";
    tyxString error;
    ASSERT_EQ(tile.save(error), 1) << error;
    EXPECT_EQ(single("SELECT BackgroundColor, ForegroundColor, StartRow, StartColumn, RowSpan, ColumnSpan, Status, "
                     "GuestCount FROM FloorLayoutItem"),
              "255,255,255|0,0,0|1|1|1|1|Available|0");

    // Neither value is a usable colour: 300 is above the limit of 255 for a component, and 'blue'
    // is not a triple of numbers. Each falls back to its own default, white behind and black in
    // front.
    exec("UPDATE FloorLayoutItem SET BackgroundColor = '300,1,1', ForegroundColor = 'blue'");
    FloorLayoutItemRecord found;
    ASSERT_EQ(found.findByOrderID(u"O1"), 1);
    EXPECT_EQ(found.BackgroundColor.toString(), u"255,255,255");
    EXPECT_EQ(found.ForegroundColor.toString(), u"0,0,0");
    EXPECT_EQ(found.findByOrderID(u"O2"), 0);

    // Settling the order frees the table.
    ASSERT_EQ(found.findByOrderID(u"O1"), 1);
    found.OrderID = tyxString();
    found.Status = u"Available";
    // Saving an empty order ID must overwrite the stored O1, or the tile would still be found
    // under the settled order.
    ASSERT_EQ(found.save(error), 1) << error;
    EXPECT_EQ(found.findByOrderID(u"O1"), 0);

    tile.OrderID = u"O3";
    ASSERT_EQ(tile.save(error), 1) << error;
    // A deactivated tile stays in the table with isactive 'N', but looking up its order no longer
    // finds it.
    EXPECT_EQ(FloorLayoutItemRecord::deactivate(tile.getUid()), 1);
    EXPECT_EQ(found.findByOrderID(u"O3"), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM FloorLayoutItem WHERE isactive = 'N'"), "1");
}

TEST_F(SchedulingRecordsTest, ModifierAsksForItsNameBeforeItsCategory)
{
    ModifierRecord valid;
    valid.Name = u"Extra cheese";
    valid.CategoryID = u"K1";
    using Change = std::function<void(ModifierRecord&)>;
    // Blanks alone do not make a name, and when the category is missing as well, the name is
    // reported first.
    expectRefusals<ModifierRecord>(valid, {
                                              {Change([](ModifierRecord& r) {
                                                   r.Name = u" ";
                                                   r.CategoryID = u"";
                                               }),
                                               u"Modifier Name is not set"},
                                              {Change([](ModifierRecord& r) { r.CategoryID = u""; }),
                                               u"Category ID is not set"},
                                          });
    ModifierRecord record = valid;
    record.Price = 1.5;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    // Formatting the price in SQL makes the comparison independent of how the column stores it:
    // 1.5 reads as 1.50.
    EXPECT_EQ(single("SELECT Name, printf('%.2f', Price) FROM Modifier"), "Extra cheese|1.50");
    EXPECT_EQ(ModifierRecord::deactivate(record.getUid()), 1);
    EXPECT_EQ(record.findByUid(record.getUid()), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Modifier"), "1") << "deactivated, not deleted";
}
