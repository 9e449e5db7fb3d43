#pragma once

// Installs the gas station's screens: its home dashboard with the day entries it opens.
void installGasStationScreens();
