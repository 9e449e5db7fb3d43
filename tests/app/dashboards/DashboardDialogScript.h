#pragma once
#include "DashboardFixture.h"

#include "tests/support/DialogScriptOver.h"

// The dashboard fixture with scripted dialogs.
class DashboardDialogScript : public DialogScriptOver<DashboardFixture> {};
