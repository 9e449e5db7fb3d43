#include "app/modules/restaurant/App_ReservationsDialog.h"

App_ReservationsDialog::App_ReservationsDialog() = default;

App_ReservationsDialog::~App_ReservationsDialog() = default;
