#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxTimeSelector.h"

// A customer's request for a visit within a range of days and a time-of-day window, of a
// length, from a chosen stylist or from any. The values are the dialog's input (set before
// the run, as an edit of a kept request does) and its result. OK (and Enter) checks the
// entry and tries to book it at once; only when nothing was booked does it set saveRequest,
// so the caller keeps the request on the waiting list.
class AppointmentRequestDialog : public tyxDialog {
public:
    AppointmentRequestDialog();
    ~AppointmentRequestDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    // Enter is OK: its checks and its booking attempt.
    void onAccept() override;
    void onCancel() override;

    // Checks the entry, reads it into the values and tries the booking; the first fault
    // is shown and the dialog stays open.
    void confirm();
    void chooseCustomer();

    tyxTextField& getCustomerField() { return customerField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxComboBox& getStylistBox() { return stylistBox; }
    tyxComboBox& getServiceBox() { return serviceBox; }
    tyxTextField& getNoteField() { return noteField; }
    tyxDateSelector& getFromDateSelector() { return fromDateSelector; }
    tyxDateSelector& getToDateSelector() { return toDateSelector; }
    tyxTimeSelector& getFromTimeSelector() { return fromTimeSelector; }
    tyxTimeSelector& getToTimeSelector() { return toTimeSelector; }
    tyxSpinner& getLengthSpinner() { return lengthSpinner; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getCustomerButton() const { return customerButton; }
    const tyxFormLayout& getForm() const { return form; }

    tyxString customerKey;
    tyxString customerName;
    tyxString stylistKey;
    tyxString stylistName;
    tyxString requestedService;
    tyxString note;
    tyxString telephone;
    tyxString fromDate;
    tyxString toDate;
    tyxString fromTime;
    tyxString toTime;
    int length = 15;
    // The caller keeps the request when set.
    bool saveRequest = false;
    // OK booked the request at once (nothing to keep).
    bool booked = false;

private:
    // The service stylists and the service products, each sorted by its text.
    void createControls();
    void fillControls();

    tyxTextField customerField;
    tyxTextField telephoneField;
    tyxComboBox stylistBox;
    tyxComboBox serviceBox;
    tyxTextField noteField;
    tyxDateSelector fromDateSelector;
    tyxDateSelector toDateSelector;
    tyxTimeSelector fromTimeSelector;
    tyxTimeSelector toTimeSelector;
    tyxSpinner lengthSpinner;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton customerButton;
    tyxFormLayout form;
};
