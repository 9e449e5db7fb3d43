// The tool bar and the generic customer dashboard of the home dashboard.
#include "app/dashboards/App_CustomerDashboard.h"

#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"

namespace {

bool hasShiftMenu(const App_Software& software)
{
    return software.isCellular() || software.isJewelry() || software.isRetail() || software.isRestaurant() ||
           software.isSalon() || software.isRental();
}

} // namespace

void App_CustomerDashboard::buildToolBar()
{
    const App_Software& software = *App_Software::instance();
    toolBar.addButton(u"System Administration", administrationCommand, theApplication().getImagePath(u"administration.gif"), 1, 2, 0);
    toolBar.addSeparator();
    toolBar.addButton(u"Change Password", changePasswordCommand, theApplication().getImagePath(u"changepassword.gif"), 1, 2, 0);
    if (software.isRental()) {
        toolBar.addSpace(10);
        toolBar.addSeparator();
        toolBar.addButton(u"Return Rental", returnRentalCommand, theApplication().getImagePath(u"returnrental.gif"), 1, 2, 0);
    }
    toolBar.addSpace(10);
    toolBar.addSeparator();
    toolBar.addButton(u"Logout", logoutCommand, theApplication().getImagePath(u"logout.gif"), 1, 2, 0);
    toolBar.addSpace(10);
    toolBar.addSeparator();
    toolBar.addDropDownButton(u"Clock In/Out", clockMenuCommand, theApplication().getImagePath(u"clockin.gif"), 1, 2);
    toolBar.addPopupItem(clockMenuCommand, u"Clock In", clockInCommand);
    toolBar.addPopupItem(clockMenuCommand, u"Clock Out", clockOutCommand);
    if (hasShiftMenu(software)) {
        toolBar.addSeparator();
        toolBar.addSpace(10);
        toolBar.addDropDownButton(u"Shift Opening/Closing", shiftMenuCommand, theApplication().getImagePath(u"cashier_inout.gif"), 1, 2);
        toolBar.addPopupItem(shiftMenuCommand, u"Start Cashier Shift", startShiftCommand);
        toolBar.addPopupItem(shiftMenuCommand, u"Close Cashier Shift", closeShiftCommand);
        toolBar.addSeparator();
    }
    toolBar.setActionHandler(this);
}

void App_CustomerDashboard::layoutGenericDashboard()
{
    for (int height : {20, 50, 50, 20, 15, -1, 35, -1, 50})
        innerPanel.addRow(height);
    for (int width : {120, 120, 210, 10, -1, -1, -1, -1, -1})
        innerPanel.addColumn(width);
    innerPanel.add(&searchPanel, 0, 0, 3, 4);
    innerPanel.add(&separator, 0, 4, 9, 1);
    innerPanel.add(&resultsTable, 0, 5, 3, 2);
    innerPanel.add(&selectedCustomerPanel, 0, 7, 3, 2);
    innerPanel.add(&newCustomerButton, 5, 0, 1, 2);
    innerPanel.add(&editCustomerButton, 6, 0, 1, 2);
    innerPanel.add(&sendEmailButton, 7, 0, 1, 2);
    innerPanel.add(&newOrderButton, 4, 2, 1, 2);
    innerPanel.add(&editOrderButton, 5, 2, 1, 2);
    innerPanel.add(&returnsWithReceiptButton, 6, 2, 1, 2);
    innerPanel.add(&returnsNoReceiptButton, 7, 2, 1, 2);
    innerPanel.add(&giftCardButton, 8, 2, 1, 2);

    searchPanel.setTitle(u"CUSTOMER SEARCH");
    for (int i = 0; i < 3; ++i)
        searchPanel.addRow(25);
    searchPanel.addColumn(120);
    searchPanel.addColumn(-1);
    searchPanel.addColumn(-1);
    searchPanel.add(&lastNameLabel, 0, 0);
    searchPanel.add(&lastNameField, 1, 0, 2, 1);
    searchPanel.add(&firstNameLabel, 0, 1);
    searchPanel.add(&firstNameField, 1, 1, 2, 1);
    searchPanel.add(&telephoneLabel, 0, 2);
    searchPanel.add(&telephoneField, 1, 2);

    selectedCustomerPanel.setTitle(u"SELECTED CUSTOMER");
    selectedCustomerPanel.addRow(-1);
    selectedCustomerPanel.addColumn(-1);
    selectedCustomerPanel.add(&customerCard, 0, 0);
}

void App_CustomerDashboard::prepareGenericControls()
{
    struct Face {
        tyxButton* button;
        const char16_t* caption;
        const char16_t* picture;
        bool coloured;
        tyxColor background;
        tyxColor text;
    };
    const tyxColor black(0, 0, 0);
    const Face faces[] = {
        {&newCustomerButton, u"New Customer", u"add.gif", true, tyxColor(255, 204, 255), black},
        {&editCustomerButton, u"Edit Customer", u"edit.gif", true, tyxColor(204, 255, 204), black},
        {&sendEmailButton, u"Send Email", u"sendemail.gif", false, tyxColor(), tyxColor()},
        {&newOrderButton, u"New Order", u"neworder.gif", true, tyxColor(255, 255, 0), black},
        {&editOrderButton, u"Edit Order", u"editorder.gif", true, tyxColor(0, 128, 192), tyxColor(255, 255, 255)},
        {&returnsWithReceiptButton, u"Returns/Receipt", u"returns.gif", true, tyxColor(158, 226, 226), black},
        {&returnsNoReceiptButton, u"Returns/No Receipt", u"returnsnoreceipt.gif", true, tyxColor(158, 226, 226),
         black},
        {&giftCardButton, u"Gift Card", u"giftcard.gif", true, tyxColor(226, 213, 158), black},
    };
    for (const Face& face : faces) {
        face.button->setText(face.caption);
        face.button->setImage(theApplication().getImagePath(face.picture), 0);
        if (face.coloured) {
            face.button->setBackground(face.background);
            face.button->setForeground(face.text);
        }
        face.button->setActionHandler(this);
    }
    separator.setHorizontal(1);
    for (tyxTextField* field : {&lastNameField, &firstNameField, &telephoneField})
        field->setDataChangeHandler(this);
    resultsTable.setTitle(u"SEARCH RESULTS");
    resultsTable.addColumn(u"FirstName", u"First Name", 30, 0, false, tyxTable::textType);
    resultsTable.addColumn(u"LastName", u"Last Name", 30, 0, false, tyxTable::textType);
    resultsTable.addColumn(u"Telephone", u"Telephone", 20, 0, false, tyxTable::textType);
    resultsTable.addColumn(u"Select", u"Select", 10, 4, false, tyxTable::buttonType);
    resultsTable.setListener(this);
}
