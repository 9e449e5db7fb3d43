#pragma once

// Installs what the sales folder gives the folders below it: the card gateway dispatch and
// the administration panel's screens and reports of this folder.
void installSalesScreens();
