#pragma once

// Installs the factory of every edition's dashboard this folder builds into its slot of the
// home dashboard (part of installDashboardScreens, which runs before the home dashboard is
// built).
void installEditionDashboards();
