#pragma once
#include "app/records/RefundRecord.h"
#include "app/records/ReturnsRecord.h"

#include <vector>

// A return taken at the counter: every item (its row, its stock and the customer's credit)
// and every refund (its row and balance) in one transaction, so either all of it is
// written or none. 1 saved, the records holding their new keys; 0 with the reason in error
// and the records as given, so the same batch can be tried again. Refused over another
// station's locks, it is tried again as the order save is.
int saveReturnsBatch(std::vector<ReturnsRecord>& items, std::vector<RefundRecord>& refunds, tyxString& error);
