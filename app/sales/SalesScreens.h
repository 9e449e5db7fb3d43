#pragma once

// Installs what the sales folder gives the folders below it: the card gateway dispatch and
// the login's gateway step, and the administration panel's screens and reports of this
// folder. Calling it again replaces each with a fresh one.
void installSalesScreens();
