#pragma once

// Installs the store setup dialogs as the administration panel's screens.
void installSetupScreens();
