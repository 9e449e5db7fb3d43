// The floor plan of the restaurant home: its tiles and the table service.
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"

#include "app/records/FloorLayoutItemRecord.h"
#include "app/records/RecordsetHandle.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxPopupMenu.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr const char16_t* noLayoutHint = u"You have not completed the floor layout setup";
constexpr const char16_t* tablesHint = u"Click or right-click a table to view the options";

// The tile's lines under its caption: the status, then the guests when there are any.
void showDetail(tyxIconGrid& tiles, const FloorLayoutItemRecord& table)
{
    tiles.clearIconDetail(table.tyxuid);
    tiles.setIconDetail(table.tyxuid, table.Status);
    if (!table.GuestName.isEmpty() && table.GuestCount > 0) {
        tiles.setIconDetail(table.tyxuid, table.GuestName);
        tiles.setIconDetail(table.tyxuid, tyxString::fromInt(table.GuestCount));
    }
}

// The chosen entry of a menu opened at the click; separators are the entries with id 1.
int chooseAt(const ActionEvent& event, tyxComponent& owner,
             std::initializer_list<std::pair<const char16_t*, int>> entries)
{
    tyxPopupMenu menu;
    for (const auto& [text, id] : entries) {
        if (id == 1)
            menu.addSeparator();
        else
            menu.addItem(text, id, true);
    }
    return menu.show(event.x, event.y, owner.getWindow());
}

enum class OrderState { open, settled, closed };

// A table's order counts only while it can still be settled: a voided, settled or
// deleted order leaves the table without one. When the order cannot be read it counts
// as open, so a passing database fault never starts a second order for the table.
OrderState stateOfOrder(const tyxString& orderId)
{
    IDatabase* db = theApplication().getDatabase();
    if (orderId.isEmpty())
        return OrderState::closed;
    RecordsetHandle handle(db);
    std::int64_t count = 0;
    if (db == nullptr || !handle.isValid() || !db->RecordsetAddFilterColumn(handle.get(), u"tyxuid", u"=", orderId) ||
        !db->RecordsetOpen(handle.get(), u"OrderHeader", tyxString(), 1) ||
        !db->RecordsetGetRecordCount(handle.get(), count))
        return OrderState::open;
    if (count == 0)
        return OrderState::closed;
    tyxString status;
    if (!db->RecordsetMoveFirst(handle.get()) || !db->RecordsetGetFieldValue(handle.get(), u"OrderStatus", status))
        return OrderState::open;
    if (status.equalsIgnoreCase(u"Settled"))
        return OrderState::settled;
    return status.equalsIgnoreCase(u"Voided") ? OrderState::closed : OrderState::open;
}

bool isOpenOrder(const tyxString& orderId) { return stateOfOrder(orderId) == OrderState::open; }

// The table as settling its order leaves it: free, without guests.
void makeAvailable(FloorLayoutItemRecord& table)
{
    table.OrderID = tyxString();
    table.GuestName = tyxString();
    table.GuestCount = 0;
    table.Status = u"Available";
}

} // namespace

void App_Dashboard_Restaurant::loadFloorTiles()
{
    int count = 0;
    {
        tyxPaintPause pause(tableTiles);
        tableTiles.removeAllIcons();
        IDatabase* db = theApplication().getDatabase();
        RecordsetHandle handle(db);
        if (handle.isValid() && db->RecordsetOpen(handle.get(), FloorLayoutItemRecord::getTableName(), tyxString(), 1)) {
            FloorLayoutItemRecord table;
            for (int more = db->RecordsetMoveFirst(handle.get()); more == 1; more = db->RecordsetMoveNext(handle.get())) {
                if (table.load(handle.get()) != 1)
                    continue;
                tableTiles.addIcon(table.tyxuid, table.Name, table.ActionName, table.StartColumn, table.StartRow,
                                   table.ColumnSpan, table.RowSpan, table.ImagePath, table.BackgroundColor,
                                   table.ForegroundColor);
                showDetail(tableTiles, table);
                ++count;
            }
        }
    }
    hintLabel.setText(count == 0 ? noLayoutHint : tablesHint);
}

void App_Dashboard_Restaurant::onTableClicked(ActionEvent& event)
{
    FloorLayoutItemRecord table;
    if (event.text2.isEmpty() || table.findByUid(event.text2) != 1 || table.tyxuid.isEmpty())
        return;
    const bool wasAvailable = table.Status.equalsIgnoreCase(u"Available");
    tyxString error;

    if (wasAvailable || table.Status.isEmpty()) {
        const int choice = chooseAt(event, *this, {{u"Seat Guest(s)", 2}, {u"", 1}, {u"Reserve Table", 3}});
        if (choice != 2 && choice != 3)
            return;
        tyxString name = table.GuestName;
        tyxString guests;
        if (!askTwoStrings(this, u"Guest Name:", name, u"Number of Guests:", guests, u"Enter guest name and count",
                           -1, -1, true))
            return;
        FloorLayoutItemRecord seated = table;
        seated.GuestName = name;
        seated.GuestCount = guests.toInt();
        seated.Status = choice == 3 ? u"Reserved" : u"Occupied";
        if (seated.save(error) != 1) {
            showErrorMessage(u"Error updating table: " + error, u"");
            return;
        }
        table = seated;
        showDetail(tableTiles, table);
        if (choice == 3)
            return;
    }

    // A new dine-in order of the walk-in customer for the table; saved at all (a "Save"
    // before "Close" too), it is the table's order.
    auto startOrder = [this, &table, &error]() {
        tyxString walkIn;
        theApplication().getWalkInCustomerId(walkIn);
        tyxString orderId;
        App_SaleDialog dialog;
        dialog.hideOrderLookup();
        dialog.newOrder(this, u"DineIn", orderId, walkIn);
        const tyxString saved = dialog.getSavedOrderId();
        if (saved.isEmpty())
            return false;
        // An order settled at once frees the table, as its settle would have had it been
        // linked; one voided at once is no order of the table.
        const OrderState state = stateOfOrder(saved);
        if (state == OrderState::closed)
            return true;
        FloorLayoutItemRecord linked = table;
        if (state == OrderState::open)
            linked.OrderID = saved;
        else
            makeAvailable(linked);
        if (linked.save(error) != 1) {
            showErrorMessage(u"Error updating table: " + error, u"");
            return true;
        }
        table = linked;
        showDetail(tableTiles, table);
        return true;
    };

    if (!isOpenOrder(table.OrderID)) {
        if (wasAvailable) {
            if (startOrder())
                loadOrderList();
            return;
        }
        const int choice = chooseAt(event, *this,
                                    {{u"Edit Order", 2}, {u"", 1}, {u"Mark Table as Available For Other Guests", 3}});
        if (choice == 2) {
            if (startOrder())
                refresh();
        } else if (choice == 3) {
            FloorLayoutItemRecord freed = table;
            makeAvailable(freed);
            if (freed.save(error) == 1)
                showDetail(tableTiles, freed);
        }
        return;
    }

    if (chooseAt(event, *this, {{u"Edit Order", 2}}) != 2)
        return;
    App_SaleDialog dialog;
    dialog.hideOrderLookup();
    dialog.showOrder(this, table.OrderID);
    refresh();
}
