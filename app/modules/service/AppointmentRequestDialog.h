#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built. The values are the dialog's input (set before the run, as
// the edit path does) and its result.
class AppointmentRequestDialog : public tyxDialog {
public:
    AppointmentRequestDialog();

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
};
