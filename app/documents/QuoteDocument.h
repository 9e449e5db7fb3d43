#pragma once
#include "framework/core/tyxString.h"

class QuoteRecord;
class tyxComponent;
struct CompanyInformation;

// The customer's part of a quote document.
struct QuoteCustomerBlock {
    tyxString firstName;
    tyxString lastName;
    tyxString line1;
    tyxString line2;
    tyxString telephone;
};

// The HTML document of a stored quote; empty for a quote without lines. Reads the company
// block, the quote's customer and the logo each time.
tyxString writeQuoteHtml(const QuoteRecord& quote);

// The document from what the writer reads (logoTag empty: the company's name and address
// instead). Every stored value is escaped; the totals are the quote's computeTotals.
tyxString quoteHtml(const QuoteRecord& quote, const CompanyInformation& company, const QuoteCustomerBlock& customer,
                    const tyxString& logoTag);

// Writes the document, UTF-8 with a byte-order mark, to a new "QUOTE-......html" in the
// private temporary folder: 1 with its path; 0 for a quote without lines (nothing
// written); -1 when the file cannot be made or written, with the system's reason.
int storeQuoteDocument(const QuoteRecord& quote, tyxString& path, tyxString& reason);

// Stores the document and opens it in the desktop's viewer; a file that cannot be written
// is said so over owner.
void printQuoteDocument(tyxComponent* owner, const QuoteRecord& quote);
