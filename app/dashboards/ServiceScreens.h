#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class tyxComponent;

// What the salon, jewelry and cellular homes ask of the service desk's screens, which live
// in a higher folder that installs them. With none installed a call does nothing, shows
// no box and returns false.
struct ServiceHooks {
    // The waiting-list request: true when it was stored or booked at once.
    std::function<bool(tyxComponent* parent)> requestAppointment;
    std::function<bool(tyxComponent* parent)> showRequestedAppointments;
    std::function<bool(tyxComponent* parent, const tyxString& customerKey)> showAppointmentHistory;
    // A stylist's spot that came free: true when a waiting request was booked into it.
    std::function<bool(tyxComponent* parent, const tyxString& stylistKey, const tyxString& date,
                       const tyxString& startHHMM, const tyxString& lengthText)>
        bookRequestForSlot;
    // The entry dialogs: true when they saved.
    std::function<bool(tyxComponent* parent, const tyxString& number, const tyxString& customerKey)> openGeneralRepair;
    std::function<bool(tyxComponent* parent, const tyxString& number)> openRepairOrder;
    std::function<bool(tyxComponent* parent, const tyxString& number)> openAirtimePayment;
};

// The one set of hooks of the program.
ServiceHooks& serviceHooks();

// The calls of the homes, each through its hook.
bool serviceRequestAppointment(tyxComponent* parent);
bool serviceShowRequestedAppointments(tyxComponent* parent);
bool serviceShowAppointmentHistory(tyxComponent* parent, const tyxString& customerKey);
bool serviceBookRequestForSlot(tyxComponent* parent, const tyxString& stylistKey, const tyxString& date,
                               const tyxString& startHHMM, const tyxString& lengthText);
bool serviceOpenGeneralRepair(tyxComponent* parent, const tyxString& number, const tyxString& customerKey);
bool serviceOpenRepairOrder(tyxComponent* parent, const tyxString& number);
bool serviceOpenAirtimePayment(tyxComponent* parent, const tyxString& number);
