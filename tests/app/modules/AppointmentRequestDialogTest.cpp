// The waiting-list request over a real shop database: its lists and presets, the checks
// of OK (and Enter) in order, the booking at once, and what the service desk's hook keeps,
// read back with plain SELECTs.
#include "WaitingListFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/AppointmentRequestDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

#include <string>
#include <vector>

namespace {

using Request = AppointmentRequestDialog;

class AppointmentRequest : public WaitingListFixture {
protected:
    static Step press(const tyxButton& (Request::*button)() const)
    {
        return click<Request>([button](Request& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // The entry as a user leaves it: a service (empty: none chosen), a note, a stylist
    // (empty: any), a telephone, the days, the times and the length.
    struct Entry {
        tyxString service = tyxString();
        tyxString note = tyxString();
        tyxString stylist = tyxString();
        tyxString telephone = u" 555-0199 ";
        tyxString fromDate = u"20270104";
        tyxString toDate = u"20270104";
        tyxString fromTime = u"0900";
        tyxString toTime = u"0930";
        int length = 30;
    };
    static Step enter(const Entry& e)
    {
        return with<Request>([e](Request& d) {
            if (e.service.isEmpty())
                d.getServiceBox().setSelectedIndex(-1);
            else
                ASSERT_TRUE(d.getServiceBox().setSelectedValue(e.service));
            if (e.stylist.isEmpty())
                d.getStylistBox().setSelectedIndex(-1);
            else
                ASSERT_TRUE(d.getStylistBox().setSelectedValue(e.stylist));
            d.getNoteField().setText(e.note);
            d.getTelephoneField().setText(e.telephone);
            d.getFromDateSelector().setDate(e.fromDate);
            d.getToDateSelector().setDate(e.toDate);
            d.getFromTimeSelector().setTimeText(e.fromTime);
            d.getToTimeSelector().setTimeText(e.toTime);
            d.getLengthSpinner().setValue(e.length);
        });
    }
    // "customer key|name|stylist key|name|telephone|service|note|from|to|from time|to time|
    // length" as the dialog holds them.
    static std::string values(const Request& d)
    {
        return utf8(d.customerKey) + "|" + utf8(d.customerName) + "|" + utf8(d.stylistKey) + "|" +
               utf8(d.stylistName) + "|" + utf8(d.telephone) + "|" + utf8(d.requestedService) + "|" + utf8(d.note) +
               "|" + utf8(d.fromDate) + "|" + utf8(d.toDate) + "|" + utf8(d.fromTime) + "|" + utf8(d.toTime) + "|" +
               std::to_string(d.length);
    }
    static std::vector<std::string> items(tyxComboBox& list)
    {
        std::vector<std::string> all;
        for (int i = 0; i < static_cast<int>(list.getItemCount()); ++i) {
            tyxString text, value;
            list.getItem(i, text, value);
            all.push_back(utf8(text) + "|" + utf8(value));
        }
        return all;
    }
};

// OK checks the customer, then the note or service, then the length, showing the first
// fault and staying open; a passing entry takes the note trimmed, or the service's name
// when no note was typed, and (nothing booked) asks for the request to be kept.
TEST_F(AppointmentRequest, OkChecksTheEntryInOrder)
{
    service("P1", "Colour");
    service("P2", "Cut");
    struct Case {
        const char* name;
        const char16_t* customer;
        Entry entry;
        int presetLength;
        const char* fault; // empty: the dialog closes
        const char* kept;  // "service|note" read from the entry
    };
    const Case cases[] = {
        {"no customer", u"", {u"Cut", u"Trim"}, 15, "Please select/enter a customer", ""},
        {"neither note nor service", u"C1", {u"", u"   "}, 15, "Please enter a note, or select a service", ""},
        {"note before length", u"C1", {u"", u""}, 0, "Please enter a note, or select a service", ""},
        {"no length", u"C1", {u"Cut", u""}, 0, "Please enter the appointment length", ""},
        {"note only", u"C1", {u"", u"  Fringe only "}, 15, "", "|Fringe only"},
        {"service only", u"C1", {u"Colour", u""}, 15, "", "Colour|Colour"},
        {"both", u"C1", {u"Colour", u"Roots"}, 15, "", "Colour|Roots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        Entry entry = c.entry;
        // Later than the last day: nothing is searched, so nothing is booked.
        entry.fromDate = u"20270110";
        entry.length = c.presetLength;
        bool saveRequest = true, booked = true;
        std::string read;
        std::vector<Step> script = {enter(entry), press(&Request::getOkButton)};
        if (*c.fault)
            script.insert(script.end(), {with<Request>([&](Request&) {
                                             ASSERT_EQ(shown.size(), 1u);
                                             EXPECT_EQ(shown[0], std::string(": ") + c.fault);
                                         }),
                                         press(&Request::getCancelButton)});
        runScript(std::move(script), [&](tyxFrame& main) {
            Request dialog;
            dialog.customerKey = c.customer;
            dialog.customerName = *c.customer ? u"Ann Lee" : u"";
            dialog.showModal(&main);
            saveRequest = dialog.saveRequest;
            booked = dialog.booked;
            read = values(dialog);
        });
        EXPECT_FALSE(booked);
        EXPECT_EQ(saveRequest, !*c.fault);
        if (*c.fault)
            continue;
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(read, std::string("C1|Ann Lee|||555-0199|") + c.kept + "|20270110|20270104|0900|0930|" +
                            std::to_string(c.presetLength));
    }
}

// The lists hold the active service stylists and service products, sorted; the presets of
// an edit show in the controls; the length spinner steps 15 to 360 by 15 and takes no
// typing; Cancel keeps nothing and reads nothing.
TEST_F(AppointmentRequest, ShowsItsListsAndPresets)
{
    stylist("S1", "Zoe", "Park");
    stylist("S2", "Amy", "Lin");
    stylist("S3", "Bo", "Gone", "Y", "N");
    stylist("S4", "Cal", "Desk", "N");
    service("P1", "Colour");
    service("P2", "Blow Dry");
    service("P3", "Old Perm", "Y", "N");
    service("P4", "Shampoo", "N");
    bool saveRequest = true;
    std::string read;
    runScript({with<Request>([](Request& d) {
                   EXPECT_EQ(utf8(d.getTitle()), "Appointment Request - Waiting list");
                   EXPECT_EQ(items(d.getStylistBox()), (std::vector<std::string>{"Amy Lin|S2", "Zoe Park|S1"}));
                   EXPECT_EQ(items(d.getServiceBox()),
                             (std::vector<std::string>{"Blow Dry|Blow Dry", "Colour|Colour"}));
                   EXPECT_EQ(utf8(d.getCustomerField().getText()), "Mia Chen");
                   EXPECT_EQ(d.getCustomerField().isEnabled(), 0);
                   EXPECT_EQ(utf8(d.getTelephoneField().getText()), "555-0107");
                   EXPECT_EQ(utf8(d.getStylistBox().getSelectedText()), "Zoe Park");
                   EXPECT_EQ(utf8(d.getServiceBox().getSelectedValue()), "Colour");
                   EXPECT_EQ(utf8(d.getNoteField().getText()), "Roots");
                   EXPECT_EQ(utf8(d.getFromDateSelector().getDate()), "20270104");
                   // A date of another length shows today.
                   EXPECT_EQ(utf8(d.getToDateSelector().getDate()), utf8(todayYYYYMMDD()));
                   EXPECT_EQ(utf8(d.getFromTimeSelector().getTime()), "0930");
                   EXPECT_EQ(utf8(d.getToTimeSelector().getTime()), "1600");
                   EXPECT_EQ(utf8(d.getLengthSpinner().getText()), "45");
                   EXPECT_EQ(d.getLengthSpinner().getMinimum(), 15);
                   EXPECT_EQ(d.getLengthSpinner().getMaximum(), 360);
                   EXPECT_EQ(d.getLengthSpinner().getStep(), 15);
                   std::vector<std::string> captions;
                   for (const tyxComponent* control : std::initializer_list<const tyxComponent*>{
                            &d.getCustomerField(), &d.getTelephoneField(), &d.getStylistBox(), &d.getServiceBox(),
                            &d.getNoteField(), &d.getFromDateSelector(), &d.getToDateSelector(),
                            &d.getFromTimeSelector(), &d.getToTimeSelector(), &d.getLengthSpinner()}) {
                       const tyxLabel* label = d.getForm().captionOf(control);
                       captions.push_back(label ? utf8(label->getText()) : "<none>");
                   }
                   EXPECT_EQ(captions, (std::vector<std::string>{
                                           "Customer:", "Telephone:", "Requested Stylist:", "Requested Service:",
                                           "Note/Requested Service:", "From Date:", "To Date:", "From Time:",
                                           "To Time:", "Length (In Minutes):"}));
                   // The Customer button beside the field, OK and Cancel at the foot.
                   EXPECT_EQ(d.getCustomerButton().getBounds().y, d.getCustomerField().getBounds().y);
                   EXPECT_GT(d.getCustomerButton().getBounds().x, d.getCustomerField().getBounds().x);
                   EXPECT_GT(d.getOkButton().getBounds().y, d.getLengthSpinner().getBounds().y);
                   EXPECT_GT(d.getCancelButton().getBounds().x, d.getOkButton().getBounds().x);
                   d.getToDateSelector().setDate(u"20270108");
               }),
               snapshot("appointment-request"),
               click<Request>([](Request& d) -> const tyxComponent& { return d.getLengthSpinner(); }),
               type(u"9"),
               with<Request>([](Request& d) {
                   EXPECT_EQ(utf8(d.getLengthSpinner().getText()), "45");
                   clickAt(d.getHandle(), d.getLengthSpinner().getIncreaseButton());
               }),
               with<Request>([](Request& d) {
                   EXPECT_EQ(utf8(d.getLengthSpinner().getText()), "60");
                   for (int i = 0; i < 4; ++i)
                       clickAt(d.getHandle(), d.getLengthSpinner().getDecreaseButton());
               }),
               // Never below 15.
               with<Request>([](Request& d) { EXPECT_EQ(utf8(d.getLengthSpinner().getText()), "15"); }),
               press(&Request::getCancelButton)},
              [&](tyxFrame& main) {
                  Request dialog;
                  dialog.customerKey = u"C7";
                  dialog.customerName = u"Mia Chen";
                  dialog.stylistKey = u"S1";
                  dialog.stylistName = u"Zoe Park";
                  dialog.requestedService = u"Colour";
                  dialog.note = u"Roots";
                  dialog.telephone = u"555-0107";
                  dialog.fromDate = u"20270104";
                  dialog.toDate = u"2027018";
                  dialog.fromTime = u"0930";
                  dialog.toTime = u"1600";
                  dialog.length = 45;
                  dialog.showModal(&main);
                  saveRequest = dialog.saveRequest;
                  read = values(dialog);
              });
    EXPECT_FALSE(saveRequest);
    EXPECT_EQ(read, "C7|Mia Chen|S1|Zoe Park|555-0107|Colour|Roots|20270104|2027018|0930|1600|45");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The Customer button runs the customer search; its choice fills the key and the field,
// and a search closed without one leaves them.
TEST_F(AppointmentRequest, CustomerButtonTakesTheSearchsChoice)
{
    std::string key, name;
    runScript({press(&Request::getCustomerButton), pickCustomer(u"C5", u"Lee, Ann"),
               with<Request>([](Request& d) { EXPECT_EQ(utf8(d.getCustomerField().getText()), "Lee, Ann"); }),
               press(&Request::getCustomerButton),
               with<CustomerSearchDialog>([](CustomerSearchDialog& d) { d.finishWithSelection(0, u"", u""); }),
               with<Request>([](Request& d) { EXPECT_EQ(utf8(d.getCustomerField().getText()), "Lee, Ann"); }),
               pressKey(native::vk::escape)},
              [&](tyxFrame& main) {
                  Request dialog;
                  dialog.showModal(&main);
                  key = utf8(dialog.customerKey);
                  name = utf8(dialog.customerName);
              });
    EXPECT_EQ(key, "C5");
    EXPECT_EQ(name, "Lee, Ann");
}

// Enter is OK: its checks first (no customer yet), then the controls as left, not the
// values the dialog opened with.
TEST_F(AppointmentRequest, EnterIsOk)
{
    bool saveRequest = false;
    std::string read;
    Entry entry{u"", u"typed note"};
    entry.fromDate = u"20270110";
    runScript({pressKey(native::vk::returnKey),
               with<Request>([&](Request&) {
                   EXPECT_EQ(shown, (std::vector<std::string>{": Please select/enter a customer"}));
               }),
               press(&Request::getCustomerButton), pickCustomer(u"C5", u"Lee, Ann"), enter(entry),
               pressKey(native::vk::returnKey)},
              [&](tyxFrame& main) {
                  Request dialog;
                  dialog.note = u"opened with";
                  dialog.length = 60;
                  dialog.showModal(&main);
                  saveRequest = dialog.saveRequest;
                  read = values(dialog);
              });
    EXPECT_TRUE(saveRequest);
    EXPECT_EQ(read, "C5|Lee, Ann|||555-0199||typed note|20270110|20270104|0900|0930|30");
    EXPECT_EQ(shown.size(), 1u);
}

// Through the service desk's hook: a slot confirmed books the appointment and keeps no
// request; a declined or cancelled booking keeps the request, taken by the signed-in
// employee; a cancelled dialog keeps nothing.
TEST_F(AppointmentRequest, BookedAtOnceOrKept)
{
    stylist("S1", "Zoe", "Park");
    service("P2", "Cut");
    const std::string kept = "C5|Lee, Ann|S1|Zoe Park|555-0199|Cut|Cut|20270104|20270104|0900|0930|30|E9";
    struct Case {
        const char* name;
        int answer;                // of the confirmation, 0 when it is not asked
        std::vector<Step> booking; // after OK
        bool cancelled;
        bool returned;
        std::vector<std::string> requests;
        std::vector<std::string> booked;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"confirmed", AnswerYes, {pickFirstSlot()}, false, true, {},
         {"20270104|0900|S1|C5|Lee, Ann|Cut|30|ACTIVE"}, {": Appointment booked successfully"}},
        {"declined", AnswerNo, {pickFirstSlot()}, false, true, {kept}, {}, {}},
        {"chooser cancelled", 0, {cancelChooser()}, false, true, {kept}, {}, {}},
        {"dialog cancelled", 0, {}, true, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM AppointmentRequest");
        exec("DELETE FROM Appointment");
        shown.clear();
        Entry entry{u"Cut", u"", u"S1"};
        std::vector<Step> script = {press(&Request::getCustomerButton), pickCustomer(u"C5", u"Lee, Ann"),
                                    enter(entry)};
        if (c.cancelled) {
            script.push_back(press(&Request::getCancelButton));
        } else {
            if (c.answer != 0)
                script.push_back(answer(c.answer));
            script.push_back(press(&Request::getOkButton));
            script.insert(script.end(), c.booking.begin(), c.booking.end());
        }
        bool returned = !c.returned;
        runScript(std::move(script), [&](tyxFrame& main) { returned = serviceRequestAppointment(&main); });
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(storedRequests(), c.requests);
        EXPECT_EQ(appointments(), c.booked);
        EXPECT_EQ(shown, c.boxes);
    }
}

// A request the record refuses is reported with the record's own text and not kept.
TEST_F(AppointmentRequest, RefusalShowsTheRecordsText)
{
    if (onMariaDb())
        exec("CREATE TRIGGER requests_closed BEFORE INSERT ON AppointmentRequest FOR EACH ROW SIGNAL SQLSTATE '45000' "
             "SET MESSAGE_TEXT = 'the waiting list is closed'");
    else
        exec("CREATE TRIGGER requests_closed BEFORE INSERT ON AppointmentRequest BEGIN "
             "SELECT RAISE(ABORT, 'the waiting list is closed'); END");
    Entry entry{u"", u"Fringe"};
    entry.fromDate = u"20270110";
    bool returned = true;
    runScript({press(&Request::getCustomerButton), pickCustomer(u"C5", u"Lee, Ann"), enter(entry),
               press(&Request::getOkButton)},
              [&](tyxFrame& main) { returned = serviceRequestAppointment(&main); });
    EXPECT_FALSE(returned);
    EXPECT_TRUE(storedRequests().empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(": ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("the waiting list is closed"), std::string::npos) << shown[0];
}

} // namespace
