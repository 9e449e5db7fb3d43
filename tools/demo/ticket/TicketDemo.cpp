#include "TicketDemo.h"

namespace {

struct Item {
    int quantity;
    const char16_t* name;
    double price;
    const char16_t* addOns[2];
    const char16_t* addOnPrices[2];
};

const Item items[] = {
    {2, u"Cheeseburger", 9.50, {u"Bacon", u"Extra Cheese"}, {u"1.25", u"0.75"}},
    {1, u"Caesar Salad", 8.00, {u"Grilled Chicken", nullptr}, {u"3.00", nullptr}},
    {3, u"Iced Tea", 2.25, {nullptr, nullptr}, {nullptr, nullptr}},
    {1, u"Fish and Chips", 13.95, {u"Tartar Sauce", nullptr}, {u"0.50", nullptr}},
    {2, u"Onion Rings", 4.50, {nullptr, nullptr}, {nullptr, nullptr}},
    {1, u"Ribeye Steak", 24.00, {u"Mushrooms", u"Pepper Sauce"}, {u"2.00", u"1.50"}},
    {2, u"Lemonade", 2.75, {nullptr, nullptr}, {nullptr, nullptr}},
    {1, u"Cheesecake", 6.25, {u"Berries", nullptr}, {u"1.00", nullptr}},
    {2, u"Espresso", 2.50, {nullptr, nullptr}, {nullptr, nullptr}},
    {1, u"Tomato Soup", 5.50, {u"Croutons", nullptr}, {u"0.50", nullptr}},
    {1, u"Brownie", 4.75, {nullptr, nullptr}, {nullptr, nullptr}},
};

} // namespace

TicketPage::TicketPage()
{
    ticket.setOrderNumber(u"1042");
    ticket.setOrderStatus(u"New");
    ticket.setCustomer(u"C1", u"Jane Roe", u"Jane", u"Roe", u"", u"", u"", u"", u"", u"");
    ticket.setEmployee(u"7", u"Sam Lee");
    int seat = 1;
    for (const Item& item : items) {
        const int index = ticket.addLine(item.quantity, item.name, item.price, 0);
        if (tyxString(item.name) == u"Onion Rings")
            ticket.setLineReturnedQuantity(index, 1);
        ticket.setLineTaxes(index, 0, 0, 0, 8.25, 0, 0);
        ticket.setLineEmployee(index, u"7", u"Sam Lee");
        ticket.setLineSeatNumber(index, tyxString::fromInt(seat));
        seat = seat % 4 + 1;
        for (int i = 0; i < 2; ++i)
            if (item.addOns[i] != nullptr)
                ticket.addAddOnLine(item.addOns[i], item.addOnPrices[i], ticket.getLineId(index), 0, 0);
    }
    ticket.setTip(15, true, u"Tip");
    ticket.setPaymentAmount(u"0.00");
    ticket.setRefundAmount(u"0.00");
    ticket.addFooterLine(u"Thank you for dining with us", 4);
    ticket.setSelectedLine(0);
    ticket.clearModified();

    receiptButton.setText(u"Print Receipt");
    kitchenButton.setText(u"Kitchen Ticket");
    receiptButton.setActionHandler(this);
    kitchenButton.setActionHandler(this);

    setInsets(12, 12, 12, 12);
    addColumn(470);
    addColumn(16);
    addColumn(150);
    addColumn(-1);
    addRow(34);
    addRow(8);
    addRow(34);
    addRow(12);
    addRow(26);
    addRow(360);
    addRow(-1);
    add(&ticket, 0, 0, 1, 6);
    add(&receiptButton, 2, 0);
    add(&kitchenButton, 2, 2);
}

TicketPage::~TicketPage() = default;

void TicketPage::showMiddle()
{
    KeyEvent key;
    ticket.keyHome(key);
    for (int i = 0; i < ticket.getVisibleLineCount(); ++i)
        ticket.keyDown(key);
    for (int i = 0; i < 4; ++i)
        ticket.keyUp(key);
}

void TicketPage::actionPerformed(ActionEvent& event)
{
    if (event.getSourceId() == receiptButton.getId())
        ticket.printReceipt();
    else if (event.getSourceId() == kitchenButton.getId())
        ticket.printKitchenTicket();
}
