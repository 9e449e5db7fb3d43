#pragma once
#include "app/dashboards/CustomerAccountDashboard.h"
#include "framework/database/SqlParameter.h"
#include "framework/widgets/tyxMultiGrid.h"

#include <functional>
#include <initializer_list>
#include <vector>

class ReadOnlyCursor;

// The customer account homes whose account view is one card grid in two halves: the
// customer's summary (Sales, Returns, Payments and Refunds with their "Details" link, a gap
// and the Balance) beside a column of the dashboard's own cards (the jewelry's open
// repairs, the rental's titles out).
//
// The cards remember the customer they were filled for: the container may fill them with
// its own selection while the box still shows the dashboard's customer, and the links act
// on the customer whose cards were clicked.
class CustomerCardsDashboard : public CustomerAccountDashboard, public tyxMultiGridListener {
public:
    // The dashboard's own column holds at most this many cards.
    static constexpr int maximumListCards = 1001;

    ~CustomerCardsDashboard() override;

    // Refills both columns for customerId; the name and the walk-in flag are not used.
    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override;

    void onGridCommand(int, const tyxString&, const tyxString&, int, int) override {}
    // A link of a card: "Details" of a summary card opens its history; a link of the
    // dashboard's own column goes to onListCommand. Other grids and columns do nothing.
    void onGridRowCommand(int gridId, const tyxString& fieldName, const tyxString& columnCaption, int columnId,
                          int row) override;

    tyxMultiGrid& getSummaryGrid() { return summaryGrid; }
    int getSummaryColumnId() const { return summaryColumnId; }
    int getListColumnId() const { return listColumnId; }
    // The customer whose cards are shown; empty before the first fill.
    const tyxString& getCardsCustomerId() const { return cardsCustomerId; }

protected:
    struct CardField {
        const char16_t* name;
        int alignment;
        int width;
        int kind;
    };
    struct CardValue {
        const char16_t* name;
        tyxString text;
    };
    using Card = std::vector<CardValue>;

    CustomerCardsDashboard(const tyxString& heading, std::initializer_list<Command> commands,
                           const tyxString& listCaption, std::initializer_list<CardField> listFields);

    // Appends the dashboard's own cards for the customer to its emptied column.
    virtual void fillList(const tyxString& customerId) = 0;
    // A link of a card of the dashboard's own column; row is the grid's row of the card.
    virtual void onListCommand(const tyxString& fieldName, int row) = 0;

    // The rows of the statement with its values bound, at most maximumListCards, each as
    // the card readRow makes of it. False, cards empty, when the statement cannot run or
    // fails part way. The cursor is closed on return, so the caller may read more.
    static bool readListRows(const tyxString& sql, const SqlParameters& parameters,
                             const std::function<Card(ReadOnlyCursor& row)>& readRow, std::vector<Card>& cards);
    // Appends a card to the dashboard's column, showing its buttons.
    void addListCard(const Card& card);
    // A value of a card of the dashboard's column, shown or not.
    tyxString listValue(int row, const tyxString& name);
    // Refills the cards for the customer they show, with the wait cursor.
    void refreshCards();

private:
    void addSummaryCards(const tyxString& customerId);

    tyxMultiGrid summaryGrid;
    int summaryColumnId = -1;
    int listColumnId = -1;
    tyxString cardsCustomerId;
};
