#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTextField.h"

#include <functional>

class tyxCalendarSchedulerListener;

// The form of one appointment of the appointment book: schedulee, customer, description,
// telephone, start time (shown only), length and status. The caller presets the values,
// shows it modally and reads them back when accepted is 1.
class AppointmentDialog : public tyxDialog {
public:
    explicit AppointmentDialog(tyxCalendarSchedulerListener* listener);
    ~AppointmentDialog() override;

    // A schedulee the list offers: its name shown, its id as the value (in the order added).
    void addSchedulee(const tyxString& name, const tyxString& id);

    void windowOpened(WindowEvent& event) override;
    void windowActivated(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    // Runs once the dialog is open and laid out (a script driving it, or a picture of it).
    std::function<void(AppointmentDialog&)> onShown;

    tyxComboBox& getScheduleeList() { return scheduleeList; }
    tyxComboBox& getStatusList() { return statusList; }
    tyxSpinner& getLengthSpinner() { return lengthSpinner; }
    tyxTextField& getCustomerField() { return customerField; }
    tyxTextField& getDescriptionField() { return descriptionField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxLabel& getTimeLabel() { return timeLabel; }
    tyxButton& getCustomerButton() { return customerButton; }
    tyxButton& getWalkInButton() { return walkInButton; }
    tyxButton& getOkButton() { return okButton; }
    tyxButton& getCancelButton() { return cancelButton; }

    int accepted = 0;
    tyxString customerId;
    tyxString customerName;
    tyxString description;
    tyxString telephone;
    tyxString scheduleeId;
    tyxString status{u"ACTIVE"};
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int lengthMinutes = 15;

private:
    void buildUi();
    void accept();

    tyxLabel scheduleeLabel;
    tyxLabel customerLabel;
    tyxLabel descriptionLabel;
    tyxLabel telephoneLabel;
    tyxLabel timeCaptionLabel;
    tyxLabel lengthLabel;
    tyxLabel statusLabel;
    tyxTextField customerField;
    tyxTextField descriptionField;
    tyxTextField telephoneField;
    tyxSpinner lengthSpinner;
    tyxLabel timeLabel;
    tyxComboBox scheduleeList;
    tyxComboBox statusList;
    tyxButton customerButton;
    tyxButton walkInButton;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxCalendarSchedulerListener* listener = nullptr;
    bool shownOnce = false;
};
