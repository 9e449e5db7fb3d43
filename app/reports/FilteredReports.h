#pragma once

class tyxComponent;

// Runs the "Filtered Reports" dialog modally over parent.
void openFilteredReports(tyxComponent* parent);
