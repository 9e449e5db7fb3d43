#pragma once

// Installs the factory of every edition's dashboard this folder builds into its slot of the
// home dashboard (main and the test fixtures call it before the home dashboard is built).
void installEditionDashboards();
