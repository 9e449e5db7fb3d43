// The floor plan of the restaurant home: its tiles and the table service.
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"

void App_Dashboard_Restaurant::loadFloorTiles() {}

void App_Dashboard_Restaurant::onTableClicked(ActionEvent&) {}
