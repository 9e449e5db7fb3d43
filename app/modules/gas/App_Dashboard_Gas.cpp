#include "app/modules/gas/App_Dashboard_Gas.h"

App_Dashboard_Gas::App_Dashboard_Gas() = default;

App_Dashboard_Gas::~App_Dashboard_Gas() = default;

void App_Dashboard_Gas::refresh() {}
