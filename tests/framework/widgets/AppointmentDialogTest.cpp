#include "CalendarFixture.h"

#include "framework/widgets/AppointmentDialog.h"
#include "framework/widgets/tyxCalendarSchedulerListener.h"

#include <functional>

namespace {

class NoListener : public tyxCalendarSchedulerListener {
public:
    int canCreateAppointments() override { return 1; }
    int canEditAppointments() override { return 1; }
    int canCancelAppointments() override { return 1; }
    int canDeleteAppointments() override { return 1; }
    int canMoveAppointments() override { return 1; }
    int lookupCustomer(tyxString& id, tyxString& name) override
    {
        ++lookups;
        if (!found)
            return 0;
        id = u"C-42";
        name = u"Noor Haddad";
        return 1;
    }
    int insertAppointment(const tyxAppointmentValues&, tyxString&) override { return 1; }
    int updateAppointment(const tyxAppointmentValues&) override { return 1; }
    int cancelAppointment(const tyxAppointmentValues&) override { return 1; }
    int deleteAppointment(const tyxAppointmentValues&) override { return 1; }
    void beginMoveAppointment(const tyxAppointmentValues&) override {}
    std::vector<tyxString> getAppointmentMenuItems(const tyxAppointmentValues&) override { return {}; }
    int appointmentMenuItemChosen(const tyxString&, const tyxAppointmentValues&) override { return 0; }
    void scheduleeFilterChanged(const tyxString&) override {}
    int isWaitingForFreeSpot() override { return 0; }
    void freeSpotClicked(const tyxString&, int, int) override {}
    int lookups = 0;
    bool found = true;
};

class AppointmentForm : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        native::setUnexpectedBoxHandler([this](const std::string& text) { messages.push_back(text); });
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 800, 600}, false);
    }
    // Opens the dialog from 16:30 and runs the script inside it; closes it if the script did not.
    void run(AppointmentDialog& dialog, const std::function<void(AppointmentDialog&)>& script)
    {
        dialog.addSchedulee(u"Ana", u"S1");
        dialog.addSchedulee(u"Ben", u"S2");
        dialog.startHour = 16;
        dialog.startMinute = 30;
        dialog.onShown = [script](AppointmentDialog& self) {
            script(self);
            if (self.accepted != 1)
                self.getCancelButton().fireAction();
        };
        ASSERT_EQ(dialog.showModal(frame.get()), 1);
    }
    std::vector<std::string> messages;
    NoListener listener;
};

TEST_F(AppointmentForm, OkChecksTheRequiredFieldsInOrder)
{
    AppointmentDialog dialog(&listener);
    run(dialog, [](AppointmentDialog& d) {
        d.getOkButton().fireAction();
        d.getCustomerButton().fireAction();
        d.getOkButton().fireAction();
        d.getDescriptionField().setText(u"   ");
        d.getOkButton().fireAction();
        d.getDescriptionField().setText(u" Beard trim ");
        d.getOkButton().fireAction();
        d.getScheduleeList().setSelectedValue(u"S2");
        d.getLengthSpinner().setValue(0);
        d.getOkButton().fireAction();
        EXPECT_EQ(d.accepted, 0) << "still open";
        d.getLengthSpinner().setValue(45);
        d.getTelephoneField().setText(u" 555-0142 ");
        d.getOkButton().fireAction();
    });
    EXPECT_EQ(messages, (std::vector<std::string>{": Please enter the appointee name",
                                                  ": Please enter a description for the appointment",
                                                  ": Please enter a description for the appointment",
                                                  ": Please select a Schedulee", ": Please enter the appointment length"}));
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_EQ(dialog.customerId.toUtf8(), "C-42");
    EXPECT_EQ(dialog.customerName.toUtf8(), "Noor Haddad");
    EXPECT_EQ(dialog.description.toUtf8(), "Beard trim");
    EXPECT_EQ(dialog.telephone.toUtf8(), "555-0142");
    EXPECT_EQ(dialog.scheduleeId.toUtf8(), "S2");
    EXPECT_EQ(dialog.lengthMinutes, 45);
    EXPECT_EQ(dialog.endHour, 17);
    EXPECT_EQ(dialog.endMinute, 15);
    EXPECT_EQ(dialog.status.toUtf8(), "ACTIVE");
}

TEST_F(AppointmentForm, PresetsTheLengthStatusAndWalkInCustomer)
{
    AppointmentDialog dialog(&listener);
    dialog.status = u"waiting";
    run(dialog, [](AppointmentDialog& d) {
        EXPECT_EQ(d.getTimeLabel().getText().toUtf8(), "16:30");
        EXPECT_EQ(d.getLengthSpinner().getText().toUtf8(), "15");
        EXPECT_FALSE(d.getCustomerField().isEnabled());
        std::vector<std::string> statuses;
        tyxString text, value;
        for (int i = 0; d.getStatusList().getItem(i, text, value); ++i)
            statuses.push_back(text.toUtf8());
        EXPECT_EQ(statuses, (std::vector<std::string>{"ACTIVE", "CANCELLED", "COMPLETED", "INPROGRESS", "NOSHOW",
                                                      "WAITING"}));
        EXPECT_EQ(d.getStatusList().getSelectedValue().toUtf8(), "WAITING");
        EXPECT_EQ(d.getScheduleeList().getSelectedIndex(), -1);
        tyxSpinner& length = d.getLengthSpinner();
        length.decrease();
        EXPECT_EQ(length.getText().toUtf8(), "15") << "not below 15";
        for (int i = 0; i < 30; ++i)
            length.increase();
        EXPECT_EQ(length.getText().toUtf8(), "360") << "not above 360";
        KeyEvent digit = KeyEvent::typedCharacter(u'5', false, false);
        d.setFocusTo(&length);
        length.keyTyped(digit);
        EXPECT_EQ(length.getText().toUtf8(), "360") << "the length cannot be typed";
        d.getWalkInButton().fireAction();
        d.getDescriptionField().setText(u"Wash");
        d.getScheduleeList().setSelectedIndex(0);
        d.getOkButton().fireAction();
    });
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_EQ(dialog.customerName.toUtf8(), "Walk-in Customer");
    EXPECT_EQ(dialog.customerId.toUtf8(), "99999999");
    EXPECT_EQ(dialog.lengthMinutes, 360);
    EXPECT_EQ(dialog.endHour, 22);
    EXPECT_EQ(dialog.endMinute, 30);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppointmentForm, CancelAndFailedLookupsChangeNothing)
{
    listener.found = false;
    AppointmentDialog dialog(&listener);
    dialog.customerName = u"Kept Name";
    run(dialog, [](AppointmentDialog& d) {
        d.getCustomerButton().fireAction();
        EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Kept Name");
    });
    EXPECT_EQ(listener.lookups, 1);
    EXPECT_EQ(dialog.accepted, 0);

    AppointmentDialog alone(nullptr);
    run(alone, [](AppointmentDialog& d) { d.getCustomerButton().fireAction(); });
    EXPECT_EQ(alone.accepted, 0);
}

} // namespace
