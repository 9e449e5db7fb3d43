#pragma once
#include "ModulesFixture.h"

#include "app/search/CustomerSearchDialog.h"
#include "app/search/MemoryGridSelectionDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"

#include <string>
#include <vector>

// The salon's waiting list over a real shop database: stylists, services and kept requests
// written with plain INSERTs, the signed-in employee E9, and the steps that answer the
// customer search, the slot chooser and the boxes.
class WaitingListFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEmployee = theApplication().getCurrentEmployeeId();
        theApplication().setCurrentUser(u"E9", u"nia", u"");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(previousEmployee, u"", u"");
        ModulesFixture::TearDown();
    }

    void stylist(const std::string& key, const std::string& first, const std::string& last,
                 const std::string& serviceStaff = "Y", const std::string& active = "Y")
    {
        exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, IsServiceStaff) VALUES ('" + key + "', '" +
             active + "', '" + first + "', '" + last + "', '" + serviceStaff + "')");
    }
    void service(const std::string& key, const std::string& name, const std::string& serviceProduct = "Y",
                 const std::string& active = "Y")
    {
        exec("INSERT INTO Product (tyxuid, isactive, Sku, Name, IsServiceProduct) VALUES ('" + key + "', '" + active +
             "', '" + key + "', '" + name + "', '" + serviceProduct + "')");
    }
    // A kept request; its twelve values in the order the list's check reads them back.
    struct KeptRequest {
        std::string key;
        std::string created;
        std::string customerKey, customerName, stylistKey, stylistName, telephone, service, note;
        std::string fromDate, toDate, fromTime, toTime;
        int length = 30;
        std::string active = "Y";
    };
    void request(const KeptRequest& r)
    {
        exec("INSERT INTO AppointmentRequest (tyxuid, isactive, CreatedDate, CustomerID, CustomerName, StylistID, "
             "StylistName, Telephone, RequestedService, Note, FromDate, ToDate, FromTime, ToTime, "
             "AppointmentLengthInMinutes, EmployeeID) VALUES ('" + r.key + "', '" + r.active + "', '" + r.created +
             "', '" + r.customerKey + "', '" + r.customerName + "', '" + r.stylistKey + "', '" + r.stylistName +
             "', '" + r.telephone + "', '" + r.service + "', '" + r.note + "', '" + r.fromDate + "', '" + r.toDate +
             "', '" + r.fromTime + "', '" + r.toTime + "', " + std::to_string(r.length) + ", 'E2')");
    }
    // "customer key|name|stylist key|name|telephone|service|note|from|to|from time|to time|
    // length|employee" of every stored request, oldest first.
    std::vector<std::string> storedRequests()
    {
        return rows("SELECT CustomerID, CustomerName, StylistID, StylistName, Telephone, RequestedService, Note, "
                    "FromDate, ToDate, FromTime, ToTime, AppointmentLengthInMinutes, EmployeeID FROM "
                    "AppointmentRequest ORDER BY CreatedDate, NativeID");
    }
    // "date|time|stylist|customer key|name|description|length|status" of every appointment.
    std::vector<std::string> appointments()
    {
        return rows("SELECT AppointmentDate, AppointmentTime, ScheduleeID, CustomerID, Name, Description, "
                    "AppointmentLengthInMinutes, AppointmentStatus FROM Appointment ORDER BY NativeID");
    }

    // The customer search, which offers New Customer and no walk-in, picking key.
    static Step pickCustomer(const tyxString& key, const tyxString& display)
    {
        return with<CustomerSearchDialog>([key, display](CustomerSearchDialog& search) {
            EXPECT_EQ(search.showsNew(), 1);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(1, key, display);
        });
    }
    // The slot chooser's first row, picked.
    static Step pickFirstSlot()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* chooser = dynamic_cast<MemoryGridSelectionDialog*>(&w);
            ASSERT_NE(chooser, nullptr) << "no slot chooser is active";
            ASSERT_GT(chooser->getGrid().getRowCount(), 0);
            chooser->getGrid().setSelectedRow(0);
            clickAt(h, chooser->getSelectButton().getBounds());
        };
    }
    static Step cancelChooser()
    {
        return click<MemoryGridSelectionDialog>(
            [](MemoryGridSelectionDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Queues the answer of the next question box.
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // Runs open with the script and checks every queued answer was taken.
    void runScript(std::vector<Step> script, const std::function<void(tyxFrame&)>& open)
    {
        run(std::move(script), open);
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }

    tyxString previousEmployee;
};
