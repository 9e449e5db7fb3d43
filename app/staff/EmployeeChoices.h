#pragma once

class tyxComboBox;

// Refills box with the active employees, "FirstName LastName" by the employee's key, sorted
// ignoring case; with an empty item first when emptyFirst is set and any employee exists.
// A failed read leaves the box empty.
void fillEmployeeChoices(tyxComboBox& box, bool emptyFirst = false);
