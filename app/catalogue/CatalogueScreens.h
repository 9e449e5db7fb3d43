#pragma once

// Installs the catalogue's screens as the administration panel's, and the catalogue's hooks
// of the sale screen.
void installCatalogueScreens();
