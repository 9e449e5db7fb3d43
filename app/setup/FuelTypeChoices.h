#pragma once

class tyxComboBox;

// Adds every active fuel grade to combo, its name shown and its key as value, sorted by name
// ignoring case; nothing is selected. The grade combos of a blend and a tank's grade use it.
void addActiveFuelTypes(tyxComboBox& combo);
