#include "app/modules/service/App_GeneralRepair.h"

App_GeneralRepair::App_GeneralRepair(const tyxString&, const tyxString&) {}
