#include "app/modules/restaurant/App_RestaurantLayoutDialog.h"

App_RestaurantLayoutDialog::App_RestaurantLayoutDialog() = default;

App_RestaurantLayoutDialog::~App_RestaurantLayoutDialog() = default;
