#pragma once
#include "framework/core/tyxString.h"

class PurchaseOrderRecord;
class tyxComponent;

// The HTML document of a saved purchase order; empty for an order without lines.
tyxString writePurchaseOrderHtml(const PurchaseOrderRecord& order);
// Writes the document to a new private file and opens it in the desktop's viewer.
void printPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order);
// Writes the document and mails it to the supplier as "PORDER.html".
void emailPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order);
