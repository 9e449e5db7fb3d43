#include "app/modules/restaurant/App_Dashboard_Restaurant.h"

App_Dashboard_Restaurant::App_Dashboard_Restaurant() { createCards(); }

App_Dashboard_Restaurant::~App_Dashboard_Restaurant() = default;

void App_Dashboard_Restaurant::createCards()
{
    addColumn(-1);
    addRow(-1);
    add(&cards, 0, 0);
}

void App_Dashboard_Restaurant::showHome() {}

void App_Dashboard_Restaurant::refresh()
{
    loadFloorTiles();
    loadOrderList();
}

void App_Dashboard_Restaurant::showTables() { refresh(); }

void App_Dashboard_Restaurant::loadOrderList() {}

void App_Dashboard_Restaurant::newDeliveryOrder(bool) {}

void App_Dashboard_Restaurant::newPickupOrder(bool) {}

void App_Dashboard_Restaurant::actionPerformed(ActionEvent&) {}

void App_Dashboard_Restaurant::mouseEvent(MouseEvent&) {}
