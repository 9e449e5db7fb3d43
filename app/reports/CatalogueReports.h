#pragma once

class tyxComponent;

// The cost entries summed per product.
void showProductCostingReport(tyxComponent* parent);
// Every product's stock figures, lowest current stock first.
void showInventoryReport(tyxComponent* parent);
