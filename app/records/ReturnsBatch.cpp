#include "app/records/ReturnsBatch.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/LastDatabaseError.h"

namespace {

// The rollback takes the new rows away: their keys must go too, or a second try updates
// rows that are not there.
template <typename Record>
void forgetKeys(std::vector<Record>& records, const std::vector<tyxString>& keys)
{
    for (std::size_t n = 0; n < records.size() && n < keys.size(); ++n)
        records[n].tyxuid = keys[n];
}

template <typename Record>
std::vector<tyxString> keysOf(const std::vector<Record>& records)
{
    std::vector<tyxString> keys;
    for (const Record& record : records)
        keys.push_back(record.tyxuid);
    return keys;
}

} // namespace

namespace {

int saveReturnsBatchOnce(std::vector<ReturnsRecord>& items, std::vector<RefundRecord>& refunds, tyxString& error)
{
    const std::vector<tyxString> itemKeys = keysOf(items);
    const std::vector<tyxString> refundKeys = keysOf(refunds);
    const auto refuse = [&](const tyxString& fallback) {
        forgetKeys(items, itemKeys);
        forgetKeys(refunds, refundKeys);
        if (error.isEmpty())
            error = lastDatabaseError(fallback);
        return 0;
    };
    error = tyxString();
    RecordTransaction transaction(orderrecords::database());
    if (!transaction.isOpen())
        return refuse(u"The returns could not be saved");
    // The rows first; the stock and balances they move after them, in the order of their
    // keys, whatever order the items came in.
    orderrecords::StockMoves stock;
    orderrecords::BalanceMoves balances;
    for (ReturnsRecord& item : items) {
        if (item.saveGathered(stock, balances, error) != 1)
            return refuse(u"The returned item could not be saved");
    }
    for (RefundRecord& refund : refunds) {
        if (refund.saveGathered(balances, error) != 1) {
            const tyxString reason = error.isEmpty() ? lastDatabaseError(u"The refund could not be saved") : error;
            error = u"Error saving refunds: " + reason;
            return refuse(tyxString());
        }
    }
    if (!stock.apply(error) || !balances.apply(error))
        return refuse(u"The returns could not be saved");
    if (!transaction.commit(error))
        return refuse(u"The returns could not be saved");
    return 1;
}

} // namespace

int saveReturnsBatch(std::vector<ReturnsRecord>& items, std::vector<RefundRecord>& refunds, tyxString& error)
{
    // A try refused over another station's locks puts the records' keys back itself.
    return retryingLockConflicts(
        orderrecords::database(),
        [&](tyxString& attemptError) { return saveReturnsBatchOnce(items, refunds, attemptError); }, [] {}, error);
}
