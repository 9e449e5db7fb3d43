/*
 * Drives the service desk's modal entry dialogs from scripts of steps and checks what they store,
 * show and enable. The base fixture puts a customer and a carrier on file, then runs a dialog
 * while the script acts on it; an answer to a question has to be queued before the step that
 * raises the question. The dialog's saved flag and the recorded boxes stay in the fixture for the
 * test to read. The templated fixture binds one dialog class to one edition, and the control table
 * compares enabled states as readable text.
 */
#pragma once
#include "ModulesFixture.h"

#include "app/modules/service/ServiceDeskEntry.h"
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The service desk's entry dialogs over a fresh shop database, in an edition, with a
// signed-in employee, a customer with a telephone and a carrier on file. Rows are read
// back with plain SELECTs; boxes left unanswered are recorded in `shown`.
class ServiceDeskFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so the failure has to be checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        // The edition and the current employee live in application-wide objects that outlast the
        // test, so both are remembered here and put back in TearDown.
        previousEdition = App_Software::instance()->getEdition();
        previousEmployee = theApplication().getCurrentEmployeeId();
        theApplication().setCurrentUser(u"E7", u"eve", u"");
        today = todayYYYYMMDD().toUtf8();
        CustomerRecord customer;
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        customer.Name = u"Ann Lee";
        customer.Telephone = u"555-0101";
        tyxString error;
        ASSERT_EQ(customer.save(error), 1) << error.toUtf8();
        // The key is read only after save reported one stored row; the pickers and stored orders
        // refer to the customer by it.
        customerKey = customer.getUid();
        SupplierRecord carrier;
        carrier.Name = u"Sky Mobile";
        ASSERT_EQ(carrier.save(error), 1) << error.toUtf8();
        carrierKey = carrier.getUid();
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(previousEmployee, u"", u"");
        App_Software::instance()->setEditionForTesting(previousEdition);
        // An answer still queued would otherwise be taken by the first question of the next test.
        native::clearModalAnswers();
        ModulesFixture::TearDown();
    }

    static void setEdition(const char16_t* edition) { App_Software::instance()->setEditionForTesting(edition); }

    // Runs the dialog made by make with the script; savedAfter takes its flag.
    template <class Dialog>
    void runEntry(std::function<Dialog*()> make, std::vector<Step> script)
    {
        // showModal blocks until the dialog closes, and the script's steps act on it meanwhile.
        // The flag has to be copied out before the delete, because the dialog is owned here.
        run(std::move(script), [&](tyxFrame& main) {
            Dialog* dialog = make();
            dialog->showModal(&main);
            savedAfter = dialog->saved;
            delete dialog;
        });
        // An answer left over means the script expected a question that the dialog did not ask.
        // The queue is then emptied so that a second run in the same test starts clean.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "a question was not asked";
        native::clearModalAnswers();
    }

    // Takes a pointer to the getter, not a button, because the dialog does not exist yet when the
    // script is built. The getter is called on the live dialog when the step runs.
    template <class Dialog>
    static Step press(const tyxButton& (ServiceDeskEntry::*button)() const)
    {
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // The answer is queued when the step runs, not when the script is built, so place it directly
    // before the press that raises the question.
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // What the boxes showed since the last call, then forgotten.
    std::vector<std::string> takeShown()
    {
        // Moves the new boxes into everyBox before clearing them, so a test can check them step by
        // step and still search the whole history at its end.
        std::vector<std::string> all = shown;
        everyBox.insert(everyBox.end(), shown.begin(), shown.end());
        shown.clear();
        return all;
    }
    // The expected list is captured by value because the step runs after this call has returned.
    // Running it also consumes the boxes, so the next check sees only newer ones.
    Step shownIs(std::vector<std::string> expected)
    {
        return [this, expected](tyxWindow&, native::WindowHandle) { EXPECT_EQ(takeShown(), expected); };
    }

    std::string logText() const
    {
        std::ifstream log(theApplication().getLogPath().toUtf8());
        std::stringstream content;
        content << log.rdbuf();
        return content.str();
    }

    // A stored repair order through the record, as another screen would have left it.
    std::string storeRepair(const char16_t* status, int returned, const char16_t* returnedDate,
                            const char16_t* passCode = u"", const tyxString& carrier = tyxString())
    {
        RepairOrderRecord order;
        order.CarrierID = carrier;
        order.CustomerID = customerKey;
        order.EmployeeID = u"E2";
        // Only an order with a carrier gets a device number; with the default empty carrier the
        // order is stored without one.
        order.IMEI = carrier.isEmpty() ? u"" : u"356938035643809";
        order.Telephone = u"555-0199";
        order.Password = passCode;
        order.Description = u"Chain clasp";
        order.EntryDate = u"20261101";
        order.RepairStatus = status;
        order.ReturnedToOwner = returned;
        order.ReturnedToOwnerDate = returnedDate;
        order.EstimatedRepairAmount = 45.5;
        order.PaymentAmount = 10;
        tyxString error;
        EXPECT_EQ(order.save(error), 1) << error.toUtf8();
        return order.getNativeId().toUtf8();
    }
    std::string storePayment(const char16_t* reference)
    {
        AirtimePaymentRecord payment;
        payment.CarrierID = carrierKey;
        payment.CustomerID = customerKey;
        payment.EmployeeID = u"E2";
        payment.IMEI = u"356938035643809";
        payment.Telephone = u"555-0199";
        payment.Description = u"Monthly plan";
        payment.ReferenceNumber = reference;
        payment.EntryDate = u"20261101";
        payment.PaymentAmount = 25;
        tyxString error;
        EXPECT_EQ(payment.save(error), 1) << error.toUtf8();
        return payment.getNativeId().toUtf8();
    }

    static std::string utf8(const tyxString& text) { return text.toUtf8(); }

    tyxString previousEdition;
    tyxString previousEmployee;
    tyxString customerKey;
    tyxString carrierKey;
    std::string today;
    bool savedAfter = false;
    // Every box taken so far.
    std::vector<std::string> everyBox;
};

// One desk dialog's steps, in its edition.
template <class Dialog>
class DeskEntryFixture : public ServiceDeskFixture {
protected:
    // Keeps the pointer and not a copy of the text, so pass a string literal or something else
    // that outlives the fixture.
    explicit DeskEntryFixture(const char16_t* deskEdition) : edition(deskEdition) {}
    void SetUp() override
    {
        ServiceDeskFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Has to follow the base SetUp, which remembers the edition to restore; set earlier, this
        // one would be remembered instead.
        setEdition(edition);
    }
    // The cellular dialogs, opened on a number.
    void runNumbered(const std::string& number, std::vector<Step> script)
    {
        // The wide text is captured by value in the factory, and the dialog it creates is deleted
        // by runEntry.
        const tyxString text = utf8ToWide(number);
        runEntry<Dialog>([text] { return new Dialog(text); }, std::move(script));
    }
    static Step pressIn(const tyxButton& (ServiceDeskEntry::*button)() const) { return press<Dialog>(button); }
    static Step act(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    // The pickers' steps, choosing the fixture's carrier and customer.
    static std::vector<Step> chooseCarrier()
    {
        // The finder's title depends on the edition at the moment this list is built, so call it
        // after SetUp or after any setEdition in the test.
        return {pressIn(&ServiceDeskEntry::getCarrierButton),
                pickInFinder(App_Software::instance()->isCellular() ? "Supplier/Carrier Selection" : "Supplier Selection",
                             u"Sky Mobile")};
    }
    static std::vector<Step> chooseCustomer()
    {
        return {pressIn(&ServiceDeskEntry::getCustomerButton), pickInFinder("Customer Selection", u"Ann Lee")};
    }

private:
    const char16_t* edition;
};

// One control of an entry dialog and whether it is enabled in each state.
template <class Dialog>
struct ControlState {
    const char* name;
    // A function rather than a reference, so one table can be built before any dialog exists and
    // be applied to several.
    std::function<const tyxComponent&(Dialog&)> control;
    bool newEntry;
    bool loaded;
};

// "name=0" or "name=1" per control: as the dialog has them, or as the table expects them.
template <class Dialog>
std::vector<std::string> enabledNow(Dialog& dialog, const std::vector<ControlState<Dialog>>& table)
{
    // Must produce the same order and format as enabledExpected, since the two lists are compared
    // whole. A mismatch then names the control, as in "x=1" against "x=0".
    std::vector<std::string> out;
    for (const ControlState<Dialog>& row : table)
        out.push_back(std::string(row.name) + "=" + std::to_string(row.control(dialog).isEnabled()));
    return out;
}
template <class Dialog>
std::vector<std::string> enabledExpected(const std::vector<ControlState<Dialog>>& table, bool loaded)
{
    std::vector<std::string> out;
    // A row with newEntry true and loaded false gives "=1" for a new entry and "=0" for a loaded
    // one.
    for (const ControlState<Dialog>& row : table)
        out.push_back(std::string(row.name) + "=" + ((loaded ? row.loaded : row.newEntry) ? "1" : "0"));
    return out;
}
