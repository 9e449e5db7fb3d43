#pragma once
#include "SalesFixture.h"

#include "tests/support/DialogScriptOver.h"

// The sales fixture with scripted dialogs.
class DialogScript : public DialogScriptOver<SalesFixture> {};
