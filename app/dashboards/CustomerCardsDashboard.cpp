/*
 * Fills one grid with two columns of cards, the account summary and the derived dashboard's own
 * list, and sends clicks on their links to the right place. onCustomerChanged notes the customer,
 * empties both columns and fills them again through addSummaryCards and the derived fillList. A
 * click comes back through onGridRowCommand with a column id, which decides between a history
 * viewer and onListCommand. Both paths rest on cardsCustomerId, which can differ from the customer
 * picked in the base class.
 */
#include "app/dashboards/CustomerCardsDashboard.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"

namespace {

constexpr int alignLeft = 0;
constexpr int alignRight = 2;
constexpr int textField = 1;
constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;

const char16_t* const summaryCaption = u"C U S T O M E R   S U M M A R Y";

} // namespace

CustomerCardsDashboard::CustomerCardsDashboard(const tyxString& heading, std::initializer_list<Command> commands,
                                               const tyxString& listCaption,
                                               std::initializer_list<CardField> listFields)
    : CustomerAccountDashboard(heading, commands, 25)
{
    summaryGrid.setTitle(summaryCaption);
    const int summarySection = summaryGrid.addSection(50);
    const int listSection = summaryGrid.addSection(50);
    // The scheme's field colours: the caller gives the text colour first, then the fill.
    summaryColumnId = summaryGrid.addColumn(summarySection, summaryCaption, 0, 0, 0, defaultFieldTextColor(),
                                            defaultFieldColor());
    // Type, Total and Details are also the names by which addSummaryCards fills a card and
    // onGridRowCommand reads it, so a change here has to be made there too.
    summaryGrid.addColumnField(summaryColumnId, u"Type", alignLeft, 50, textField);
    summaryGrid.addColumnField(summaryColumnId, u"Total", alignRight, 25, textField);
    summaryGrid.addColumnField(summaryColumnId, u"Details", alignRight, 25, tyxMultiGrid::buttonKind);
    listColumnId =
        summaryGrid.addColumn(listSection, listCaption, 0, 0, 0, defaultFieldTextColor(), defaultFieldColor());
    for (const CardField& field : listFields)
        summaryGrid.addColumnField(listColumnId, field.name, field.alignment, field.width, field.kind);
    summaryGrid.setListener(this);
    // Row 6 is the one the base class leaves free; columns 2 to 5 are those to the right of the
    // button grid and its gap.
    add(&summaryGrid, 2, 6, 4, 1);
}

CustomerCardsDashboard::~CustomerCardsDashboard() = default;

// The id is stored before the cards are made, so it already fits them when fillList runs. Painting
// is off while the columns are emptied and filled, so the half-filled grid is not drawn; it has to
// be turned on again before the repaint.
void CustomerCardsDashboard::onCustomerChanged(const tyxString& customerId, const tyxString&, int)
{
    cardsCustomerId = customerId;
    summaryGrid.setPaintEnabled(0);
    summaryGrid.clearColumn(summaryColumnId);
    summaryGrid.clearColumn(listColumnId);
    addSummaryCards(customerId);
    fillList(customerId);
    summaryGrid.setPaintEnabled(1);
    summaryGrid.repaint();
}

// When the summary cannot be read, its column stays empty, and the caller still goes on to fill
// the list.
void CustomerCardsDashboard::addSummaryCards(const tyxString& customerId)
{
    std::vector<SummaryLine> lines;
    if (!readAccountSummary(customerId, lines))
        return;
    // The four amounts have their "Details" link; the gap and the balance have none.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int card = summaryGrid.addCell(summaryColumnId, 0, i < 4 ? 1 : 0);
        // A negative index means that no card was added, so there is nothing to put the texts in.
        if (card < 0)
            continue;
        summaryGrid.setCellValue(summaryColumnId, card, u"Type", lines[i].type);
        summaryGrid.setCellValue(summaryColumnId, card, u"Total", lines[i].total);
    }
}

void CustomerCardsDashboard::onGridRowCommand(int gridId, const tyxString& fieldName, const tyxString&,
                                              int columnId, int row)
{
    if (gridId != summaryGrid.getId())
        return;
    if (columnId == summaryColumnId) {
        if (!fieldName.equalsIgnoreCase(u"Details"))
            return;
        // The card's own Type text picks the history: a card reading Returns opens the returns.
        // The customer is the one the cards were filled for, not the one in the box.
        tyxString type;
        summaryGrid.getCellValue(summaryColumnId, row, u"Type", type);
        showAccountHistory(this, type, cardsCustomerId, false);
    } else if (columnId == listColumnId) {
        onListCommand(fieldName, row);
    }
}

bool CustomerCardsDashboard::readListRows(const tyxString& sql, const SqlParameters& parameters,
                                          const std::function<Card(ReadOnlyCursor& row)>& readRow,
                                          std::vector<Card>& cards)
{
    cards.clear();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return false;
    ReadOnlyCursor cursor;
    if (cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters) != 1)
        return false;
    // The size is tested before next(), so no further row is fetched once 1001 cards are there.
    while (static_cast<int>(cards.size()) < maximumListCards && cursor.next())
        cards.push_back(readRow(cursor));
    // Rows up to a failed step are no true list either.
    if (cursor.hasFailed()) {
        cards.clear();
        return false;
    }
    return true;
}

// A card the grid does not take is dropped without a message.
void CustomerCardsDashboard::addListCard(const Card& card)
{
    const int row = summaryGrid.addCell(listColumnId, 0, 1);
    if (row < 0)
        return;
    for (const CardValue& value : card)
        summaryGrid.setCellValue(listColumnId, row, value.name, value.text);
}

tyxString CustomerCardsDashboard::listValue(int row, const tyxString& name)
{
    tyxString value;
    summaryGrid.getCellValue(listColumnId, row, name, value);
    return value;
}

// Uses the customer of the cards, where refreshCustomer uses the one picked. If the box shows
// customer A while the container filled the cards for B, this refills B and refreshCustomer would
// switch the cards to A.
void CustomerCardsDashboard::refreshCards()
{
    if (cardsCustomerId.isEmpty())
        return;
    setCursor(waitCursor);
    onCustomerChanged(cardsCustomerId, tyxString(), isWalkIn(cardsCustomerId) ? 1 : 0);
    setCursor(arrowCursor);
}
