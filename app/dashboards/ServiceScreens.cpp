#include "app/dashboards/ServiceScreens.h"

ServiceHooks& serviceHooks()
{
    static ServiceHooks hooks;
    return hooks;
}

namespace {

template <class Hook, class... Args>
bool callHook(const Hook& hook, Args&&... args)
{
    return hook ? hook(std::forward<Args>(args)...) : false;
}

} // namespace

bool serviceRequestAppointment(tyxComponent* parent)
{
    return callHook(serviceHooks().requestAppointment, parent);
}

bool serviceShowRequestedAppointments(tyxComponent* parent)
{
    return callHook(serviceHooks().showRequestedAppointments, parent);
}

bool serviceShowAppointmentHistory(tyxComponent* parent, const tyxString& customerKey)
{
    return callHook(serviceHooks().showAppointmentHistory, parent, customerKey);
}

bool serviceBookRequestForSlot(tyxComponent* parent, const tyxString& stylistKey, const tyxString& date,
                               const tyxString& startHHMM, const tyxString& lengthText)
{
    return callHook(serviceHooks().bookRequestForSlot, parent, stylistKey, date, startHHMM, lengthText);
}

bool serviceOpenGeneralRepair(tyxComponent* parent, const tyxString& number, const tyxString& customerKey)
{
    return callHook(serviceHooks().openGeneralRepair, parent, number, customerKey);
}

bool serviceOpenRepairOrder(tyxComponent* parent, const tyxString& number)
{
    return callHook(serviceHooks().openRepairOrder, parent, number);
}

bool serviceOpenAirtimePayment(tyxComponent* parent, const tyxString& number)
{
    return callHook(serviceHooks().openAirtimePayment, parent, number);
}
