#include "app/catalogue/ProductDialog.h"

#include "framework/core/App_Software.h"
#include "framework/ui/DefaultColors.h"

// Where each control of the product screen goes, per edition. A control an edition has no
// use for is never placed, so nothing else can show it.

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

void ProductDialog::layoutForm()
{
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || contentLayout.isApplied())
        return;
    const App_Software& software = *App_Software::instance();
    const bool restaurant = software.isRestaurant();
    const bool gasStation = software.isGasStation();
    const bool rentalEdition = software.isRental();
    const bool serialized = !restaurant && !gasStation;
    const bool consignment = software.isRetail() || software.isWholesale() || software.isJewelry();

    // The general panel: type to Vendor SKU, one row each, side buttons at the right.
    generalLayout.insets(5).columns({160, 100, 100, 100, 100});
    int row = 0;
    generalLayout.fields({{row++, u"Product Type", &typeCombo, 2}, {row++, u"Category:", &categoryCombo, 2}});
    if (software.isWholesale()) {
        generalLayout.fields({{row, u"Department:", &departmentCombo, 2}}).cells({{&newDepartmentButton, 3, row, 2}});
        ++row;
    }
    generalLayout.fields({{row, u"SKU:", &skuField, 2}}).cells({{&renameSkuButton, 3, row, 2}});
    ++row;
    generalLayout.fields({{row++, word + u" Name:", &nameField, 4}});
    if (serialized) {
        generalLayout.cells({{&serializedBox, 1, row, 2}, {&partsButton, 3, row, 2}, {&inventoryButton, 3, row, 2}});
        ++row;
    }
    if (restaurant) {
        generalLayout.cells({{&comboBox, 1, row, 2}, {&comboItemsButton, 3, row, 2}});
        ++row;
    }
    if (serialized)
        generalLayout.fields({{row++, u"Release Date:", &releaseDateField, 2}});
    if (!gasStation && !software.isSalon())
        generalLayout.fields({{row++, word + u" Add-ons", &addOnCombo, 2}});
    if (!restaurant)
        generalLayout.fields({{row++, u"Vendor SKU:", &vendorSkuField, 2}});
    generalLayout.repeatRows(row, 30).applyTo(generalPanel);

    // The prices panel.
    pricesLayout.insets(5).columns({fill, 160});
    row = 0;
    pricesLayout.fields({{row, u"Price:", &priceField}, {row + 1, u"Product Cost:", &costField}});
    row += 2;
    if (!restaurant && !gasStation)
        pricesLayout.fields({{row++, u"Commission Rate(%):", &commissionField}});
    if (consignment) {
        pricesLayout.cells({{&consignmentBox, 1, row}, {&consignmentButton, 1, row + 1}});
        row += 2;
    }
    pricesLayout.fields({{row, u"Wholesale Price:", &wholesalePriceField}, {row + 1, u"Return Price:", &returnPriceField}});
    row += 2;
    pricesLayout.cells({{&costingButton, 1, row++}});
    pricesLayout.repeatRows(row, 30).applyTo(pricesPanel);

    if (rentalEdition)
        rentalLayout.insets(5)
            .columns({fill})
            .repeatRows(4, 30)
            .captionsAbove({{0, u"Rental Length:", &rentalLengthSpinner}, {2, u"Rental Period Type:", &rentalPeriodCombo}})
            .applyTo(rentalPanel);

    taxLayout.insets(5)
        .columns({fill})
        .repeatRows(4, 30)
        .cells({{&taxExemptBox, 0, 0}, {&vatIncludedBox, 0, 1}})
        .captionsAbove({{2, u"VAT Amount:", &vatAmountField}})
        .applyTo(taxPanel);

    inventoryLayout.insets(5)
        .columns({fill})
        .repeatRows(9, 30)
        .captionsAbove({{0, u"Current Inventory:", &currentField}})
        .cells({{&recalculateButton, 0, 2}})
        .captionsAbove({{3, u"Minimum Inventory:", &minimumField},
                        {5, u"Maximum Inventory:", &maximumField},
                        {7, u"Re-order Level:", &reorderField}})
        .applyTo(inventoryPanel);

    attributesLayout.insets(5).columns({fill}).captionsAbove({{0, u"Weight:", &weightField}});
    if (restaurant)
        attributesLayout.repeatRows(7, 30)
            .captionsAbove({{2, u"POS Button Background:", &backgroundField}, {4, u"POS Button Foreground:", &foregroundField}});
    else
        attributesLayout.repeatRows(10, 30).captionsAbove({{2, u"Size:", &sizeField},
                                                           {4, u"Make:", &makeField},
                                                           {6, u"Style:", &styleField},
                                                           {8, u"Color:", &colorField}});
    attributesLayout.applyTo(attributesPanel);

    for (tyxTablePanel* panel :
         {&generalPanel, &pricesPanel, &rentalPanel, &taxPanel, &inventoryPanel, &attributesPanel})
        panel->setBorderShown(1);

    detailLayout.insets(5).columns({fill, fill, fill, 10, 150, 180}).rows({250, 250, 500});
    detailLayout.cells({{&generalPanel, 0, 0, 3, 2}});
    if (rentalEdition)
        detailLayout.cells({{&pricesPanel, 0, 2, 2}, {&rentalPanel, 2, 2}});
    else
        detailLayout.cells({{&pricesPanel, 0, 2, 3}});
    detailLayout
        .cells({{&taxPanel, 4, 0, 1, 2}, {&inventoryPanel, 4, 2}, {&picture, 5, 0}, {&attributesPanel, 5, 1, 1, 2}})
        .applyTo(detailPanel);

    contentLayout.insets(20).columns({170, 140, 140, fill, 90, 140, 90}).rows({35, 10, fill, 30, 30, 30, 30, 15, 30});
    contentLayout.cells({{&categoryMenu, 0, 0, 1, 3},
                         {&addCategoryButton, 0, 3},
                         {&renameCategoryButton, 0, 4},
                         {&deleteCategoryButton, 0, 5},
                         {&rearrangeCategoriesButton, 0, 6},
                         {&newButton, 1, 0},
                         {&headline, 3, 0, 4}});
    if (!restaurant)
        contentLayout.cells({{&editButton, 2, 0}});
    if (restaurant) {
        itemsLayout.columns({fill}).rows({fill}).cells({{&itemGrid, 0, 0}}).applyTo(itemsPanel);
        cards.addCard(u"CategoryItems", &itemsPanel);
        cards.addCard(u"ItemDetail", &detailPanel);
        // "Cancel" leaves the item for the category's items: a command of the screen, so it
        // stands in the bottom row, not among the colour fields.
        contentLayout.cells({{&cards, 1, 2, 6, 5}, {&cancelButton, 0, 8}, {&rearrangeItemsButton, 1, 8}});
        if (mode != 0)
            contentLayout.cells({{&selectButton, 2, 8}});
    } else {
        contentLayout.cells({{&detailPanel, 1, 2, 6, 5}});
        if (mode != 0)
            contentLayout.cells({{&selectButton, 1, 8}});
    }
    contentLayout.cells({{&saveButton, 4, 8}, {&saveCloseButton, 5, 8}, {&closeButton, 6, 8}}).applyTo(*content);
    setSize(1100, 1000);
    backgroundField.setColor(defaultButtonColor());
    foregroundField.setColor(defaultButtonTextColor());
}
