#include "app/dashboards/App_Dashboard_Salon.h"

#include "app/dashboards/ICustomerDashboard.h"

App_Dashboard_Salon::App_Dashboard_Salon() = default;

App_Dashboard_Salon::~App_Dashboard_Salon() = default;

int App_Dashboard_Salon::getCurrentCustomer(tyxString& outId)
{
    outId = tyxString();
    if (customerDashboard == nullptr)
        return 0;
    tyxString name;
    int walkIn = 0;
    return customerDashboard->getSelectedCustomer(outId, name, walkIn);
}
