#pragma once
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/DialogScriptOver.h"

// The store setup dialogs over a fresh database file on the headless backend, with scripted
// steps inside their modal loops.
class SetupFixture : public DialogScriptOver<ShellFixture> {};
