#pragma once

// Installs what the dashboards folder gives the folders below it: the home and edition
// dashboards, the customer and supplier forms of the pickers, and the administration
// panel's screens and reports of this folder.
void installDashboardScreens();
