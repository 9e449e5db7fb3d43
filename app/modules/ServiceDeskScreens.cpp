/*
 * Fills the shared service hooks with functions that each run one modal dialog and report back as
 * a bool. The repair and airtime hooks return the dialog's saved flag through savedBy, while the
 * two list screens return true once closed. An appointment request goes further: the dialog may
 * book it itself, or its fields are copied into a record and saved here.
 */
#include "app/modules/ServiceDeskScreens.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/modules/service/App_AirtimePaymentDialog.h"
#include "app/modules/service/App_AppointmentHistoryDialog.h"
#include "app/modules/service/App_GeneralRepair.h"
#include "app/modules/service/App_MarketingDialog.h"
#include "app/modules/service/App_RepairOrderDialog.h"
#include "app/modules/service/AppointmentRequestDialog.h"
#include "app/modules/service/RequestedAppointmentsDialog.h"
#include "app/modules/service/TimeSlotBooking.h"
#include "app/records/AppointmentRequestRecord.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/tyxApplication.h"

namespace {

// A request OK did not book at once is kept on the waiting list, taken by the user.
bool requestAppointment(tyxComponent* parent)
{
    // The dialog stays on the stack until the function returns, so its fields can still be read
    // after it has closed.
    AppointmentRequestDialog dialog;
    dialog.showModal(parent);
    // A booked appointment needs no waiting-list record, so this counts as done without saving
    // anything.
    if (dialog.booked)
        return true;
    // Neither booked nor to be kept: nothing is stored and the caller gets false.
    if (!dialog.saveRequest)
        return false;
    AppointmentRequestRecord request;
    request.CustomerID = dialog.customerKey;
    request.CustomerName = dialog.customerName;
    request.StylistID = dialog.stylistKey;
    request.StylistName = dialog.stylistName;
    request.Telephone = dialog.telephone;
    request.RequestedService = dialog.requestedService;
    request.Note = dialog.note;
    request.FromDate = dialog.fromDate;
    request.ToDate = dialog.toDate;
    request.FromTime = dialog.fromTime;
    request.ToTime = dialog.toTime;
    request.AppointmentLengthInMinutes = dialog.length;
    // The employee comes from the application, not from a field of the dialog.
    request.EmployeeID = theApplication().getCurrentEmployeeId();
    tyxString error;
    // Without a parent the message is shown over the closed dialog, which still exists here. The
    // request is not kept, so the result is false.
    if (request.save(error) != 1) {
        (parent ? parent : &dialog)->showErrorMessage(error, tyxString());
        return false;
    }
    return true;
}

// The caller names Dialog and the arguments are deduced; they go to its constructor in the same
// order, so number comes before customerKey for a general repair. Dialog must have a readable
// saved member.
template <class Dialog, class... Args>
bool savedBy(tyxComponent* parent, const Args&... args)
{
    Dialog dialog(args...);
    dialog.showModal(parent);
    return dialog.saved;
}

} // namespace

void installServiceScreens()
{
    // A reference to the shared hooks: a copy would leave the homes without these functions.
    ServiceHooks& hooks = serviceHooks();
    hooks.requestAppointment = requestAppointment;
    hooks.showRequestedAppointments = [](tyxComponent* parent) {
        RequestedAppointmentsDialog dialog;
        dialog.showModal(parent);
        // Says that the screen was shown, not that something changed in it.
        return true;
    };
    hooks.showAppointmentHistory = [](tyxComponent* parent, const tyxString& customerKey) {
        App_AppointmentHistoryDialog dialog(customerKey);
        dialog.showModal(parent);
        return true;
    };
    hooks.bookRequestForSlot = bookRequestForSlot;
    hooks.openGeneralRepair = [](tyxComponent* parent, const tyxString& number, const tyxString& customerKey) {
        return savedBy<App_GeneralRepair>(parent, number, customerKey);
    };
    hooks.openRepairOrder = [](tyxComponent* parent, const tyxString& number) {
        return savedBy<App_RepairOrderDialog>(parent, number);
    };
    hooks.openAirtimePayment = [](tyxComponent* parent, const tyxString& number) {
        return savedBy<App_AirtimePaymentDialog>(parent, number);
    };
    setModalAdminScreen<App_MarketingDialog>(AdminScreen::EmailAndSmsMarketing);
}
