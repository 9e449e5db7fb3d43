#include "app/dashboards/App_Dashboard_Cellphone.h"

#include "app/dashboards/ICustomerDashboard.h"

App_Dashboard_Cellphone::App_Dashboard_Cellphone() = default;

App_Dashboard_Cellphone::~App_Dashboard_Cellphone() = default;

int App_Dashboard_Cellphone::getCurrentCustomer(tyxString& outId)
{
    outId = tyxString();
    if (customerDashboard == nullptr)
        return 0;
    tyxString name;
    int walkIn = 0;
    return customerDashboard->getSelectedCustomer(outId, name, walkIn);
}
