#include "app/catalogue/PurchaseOrderDocument.h"

tyxString writePurchaseOrderHtml(const PurchaseOrderRecord&) { return tyxString(); }
void printPurchaseOrder(tyxComponent*, const PurchaseOrderRecord&) {}
void emailPurchaseOrder(tyxComponent*, const PurchaseOrderRecord&) {}
