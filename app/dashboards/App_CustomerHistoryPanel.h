#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxMultiGrid.h"

#include <array>
#include <initializer_list>

class ReadOnlyCursor;

// One customer's most recent documents of each kind side by side as columns of cards, at
// most cardsPerColumn each, with a summary of the customer's account over all its
// documents (purchases, payments, refunds and the balance, which the returns lower, as
// the stored balance holds it). Which columns exist depends on the
// edition at construction: rentals for rental, deliveries for wholesale, open repairs for
// jewelry and cellular store. The cards are read only: the grid's commands do nothing.
class App_CustomerHistoryPanel : public tyxTablePanel, public tyxMultiGridListener, public tyxActionHandler {
public:
    static constexpr int cardsPerColumn = 10;

    // The card columns, in the order they are added.
    enum class Column {
        Rentals,
        Summary,
        Purchases,
        Payments,
        Returns,
        Refunds,
        ItemsDelivered,
        LayawayPurchases,
        LayawayPayments,
        Repairs,
    };
    static constexpr int columnCount = 10;

    App_CustomerHistoryPanel();

    // Replaces every column by the cards of that customer. The walk-in customer and a key
    // with no customer leave every column empty; a statement that fails leaves its own
    // column empty. Never shows a message.
    void load(const tyxString& customerId);

    const tyxString& getCustomerId() const { return customerId; }
    tyxMultiGrid& getGrid() { return grid; }
    // The column's id in the grid; -1 when this edition has no such column.
    int getColumnId(Column column) const { return columnIds[static_cast<std::size_t>(column)]; }

    void onGridCommand(int, const tyxString&, const tyxString&, int, int) override {}
    void onGridRowCommand(int, const tyxString&, const tyxString&, int, int) override {}
    void actionPerformed(ActionEvent&) override {}

private:
    struct Value {
        const char16_t* name;
        tyxString text;
    };

    // Runs one of the account statements with the customer's key bound; false when it
    // cannot run.
    bool run(ReadOnlyCursor& cursor, const tyxString& sql);
    bool isFull(Column column) const { return cardCount(column) >= cardsPerColumn; }
    int cardCount(Column column) const { return cardCounts[static_cast<std::size_t>(column)]; }
    void addCard(Column column, std::initializer_list<Value> values, int greyed = 0);
    void clear(Column column);

    void loadPayments(ReadOnlyCursor& cursor);
    void loadReturns(ReadOnlyCursor& cursor);
    void loadRefunds(ReadOnlyCursor& cursor);
    void loadPurchases(ReadOnlyCursor& cursor);
    void loadDeliveries(ReadOnlyCursor& cursor);
    void loadLayaways(ReadOnlyCursor& cursor);
    void loadRentals(ReadOnlyCursor& cursor);
    void loadRepairs(ReadOnlyCursor& cursor);
    void addSummary();

    tyxString customerId;
    // The stored key of the customer loaded, bound into the statements.
    tyxString boundKey;
    tyxMultiGrid grid;
    std::array<int, columnCount> columnIds{};
    // The account's sums of the customer loaded.
    double purchasesTotal = 0;
    double paymentsTotal = 0;
    double refundsTotal = 0;
    std::array<int, columnCount> cardCounts{};
};
