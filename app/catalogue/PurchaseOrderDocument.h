#pragma once
#include "framework/core/MessageHook.h"
#include "framework/core/tyxString.h"

class PurchaseOrderRecord;
class tyxComponent;
struct CompanyInformation;

// The HTML document of a saved purchase order; empty for an order without lines.
tyxString writePurchaseOrderHtml(const PurchaseOrderRecord& order);
// Writes the document to a new private file and opens it in the desktop's viewer.
void printPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order);
// Writes the document and mails it to the supplier as "PORDER.html".
void emailPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order);

// The document from what the writer reads: the company block, the supplier's name and the
// logo's image element (empty: the company's name and address instead). Empty for an order
// without lines.
tyxString purchaseOrderHtml(const PurchaseOrderRecord& order, const CompanyInformation& company,
                            const tyxString& supplierName, const tyxString& logoTag);

// The name the document goes under in an e-mail.
inline constexpr const char16_t* purchaseOrderAttachmentName = u"PORDER.html";

// Writes the document, UTF-8 with a byte-order mark, to a new file of a unique name in the
// private temporary folder: 1 with its path; 0 for an order without lines (nothing
// written); -1 when the file cannot be made or written, with the system's reason.
int storePurchaseOrderDocument(const PurchaseOrderRecord& order, tyxString& path, tyxString& reason);

// What e-mailing an order ends with: the box due (none when it ended silently) and the
// document file written on the way, if any.
struct PurchaseOrderMailOutcome {
    bool due = false;
    MessageBoxKind kind = MessageBoxKind::Error;
    tyxString text;
    tyxString caption;
    tyxString documentPath;
};
// The steps of emailPurchaseOrder up to its last box, which is returned instead of shown
// (the missing supplier's box and the address prompt are shown over owner).
PurchaseOrderMailOutcome mailPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order);
