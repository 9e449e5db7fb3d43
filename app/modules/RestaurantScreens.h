#pragma once

// Installs the restaurant's screens: its home dashboard, the kitchen monitor of the home's
// tool bar, the modifier choice of the sale screen, and the administration panel's modifier
// setup and floor-layout designer.
void installRestaurantScreens();
