#include "app/setup/PaymentMethodDialog.h"

#include "app/records/PaymentMethodRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int nameLimit = 80;
constexpr int wholeRow = -1;

bool isPlainFileNameCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

} // namespace

PaymentMethodDialog::PaymentMethodDialog() { createControls(); }

PaymentMethodDialog::~PaymentMethodDialog() = default;

void PaymentMethodDialog::createControls()
{
    nameField.setMaxLength(nameLimit);
    hintLabel.setText(u"   Cash, Credit Card, Check, Gift Card,...");
    hintLabel.setAlignment(leftAligned);
    std::vector<tyxString> types;
    PaymentMethodRecord::listPaymentTypes(types);
    for (const tyxString& type : types)
        typeList.addItem(type, type, 1);
    setUpButtons(
        {
            {&addButton, u"Add Payment Method", u"add.gif"},
            {&deleteButton, u"Delete Method", u"delete.gif"},
            {&renameButton, u"Rename Method", u"edit.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    methodGrid.setTitle(u"Payment Methods");
    methodGrid.setColumnCount(4);
    methodGrid.setRowCount(4);
    methodGrid.setFireOnPress(true);
    methodGrid.setActionHandler(this);
    form.insets(20)
        .columns({180, 180, fill, 5, 100, 100})
        .rows({30, 30, 10, fill, 10, 30})
        .fields({{0, u"Payment Method Name:", &nameField}, {1, u"Payment Type:", &typeList, 2}})
        .cells({{&hintLabel, 2, 0, 4},
                {&addButton, 4, 1, 2},
                {&methodGrid, 0, 3, 6},
                {&deleteButton, 0, 5},
                {&renameButton, 1, 5},
                {&closeButton, 5, 5}});
    setEnterAccepts(1);
    setEscapeCancels(1);
}

tyxString PaymentMethodDialog::pictureFor(const tyxString& code)
{
    if (code.isEmpty())
        return tyxString();
    for (char16_t c : code.view())
        if (!isPlainFileNameCharacter(c))
            return tyxString();
    return theApplication().getImagePath(code + u".gif");
}

void PaymentMethodDialog::windowOpened(WindowEvent&) { buildUi(); }

void PaymentMethodDialog::buildUi()
{
    setTitle(u"Payment Method Setup");
    setSize(800, 550);
    setCentered(1);
    result = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied()) {
        form.applyTo(*panel);
        loadMethods();
    }
}

void PaymentMethodDialog::loadMethods()
{
    methodGrid.removeAllButtons();
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    for (const PaymentMethodRecord& method : methods)
        methodGrid.addButton(method.Name, method.getUid(), pictureFor(method.Code), defaultButtonColor(),
                             defaultButtonTextColor());
}

void PaymentMethodDialog::addMethod()
{
    tyxString name = nameField.getTrimmedText();
    if (name.isEmpty()) {
        showErrorMessage(u"Please enter the name of the payment method you wish to add", u"No name entered");
        return;
    }
    const tyxString type = typeList.getSelectedValue();
    if (type.isEmpty()) {
        showErrorMessage(u"Please select the payment type to associate with this new payment method",
                         u"No payment type selected");
        return;
    }
    PaymentMethodRecord method;
    method.Name = name;
    method.PaymentType = type;
    tyxString error;
    if (method.save(error) != 1) {
        showErrorMessage(error, u"Error");
        return;
    }
    methodGrid.addButton(method.Name, method.getUid(), pictureFor(method.Code), defaultButtonColor(),
                         defaultButtonTextColor());
    nameField.setText(tyxString());
    typeList.setSelectedIndex(-1);
}

bool PaymentMethodDialog::isProtected(const tyxString& refusal)
{
    tyxString caption, picture;
    tyxColor face, text;
    methodGrid.getButton(selectedMethod, caption, picture, face, text);
    // Without an active method of a type, no name is protected for it.
    PaymentMethodRecord cash, giftCard;
    const bool isCash = PaymentMethodRecord::findCash(cash) == 1 && caption.equalsIgnoreCase(cash.Name);
    const bool isGiftCard = PaymentMethodRecord::findGiftCard(giftCard) == 1 && caption.equalsIgnoreCase(giftCard.Name);
    if (!isCash && !isGiftCard)
        return false;
    showErrorMessage(refusal, u"Warning");
    return true;
}

void PaymentMethodDialog::deleteMethod()
{
    if (selectedMethod.isEmpty()) {
        showErrorMessage(u"Please select the payment method you wish to deactivate", u"Nothing selected");
        return;
    }
    if (isProtected(u"You cannot deactivate the CASH, or GiftCard payment methods."))
        return;
    if (askQuestion(u"Are you sure you want to deactivate the selected payment method?", u"Confirm Deactivation",
                    5) != AnswerYes)
        return;
    if (PaymentMethodRecord::deactivate(selectedMethod) != 1) {
        tyxString reason;
        if (IDatabase* database = theApplication().getDatabase())
            database->getLastError(reason);
        showErrorMessage(u"Error deactivating selected payment method: " + reason, u"Error");
        return;
    }
    methodGrid.removeButton(selectedMethod);
    selectedMethod = tyxString();
    nameField.setText(tyxString());
}

void PaymentMethodDialog::renameMethod()
{
    if (selectedMethod.isEmpty()) {
        showErrorMessage(u"Please select the payment method you wish to rename", u"Nothing selected");
        return;
    }
    if (isProtected(u"You cannot rename the CASH, or GiftCard payment methods."))
        return;
    tyxString newName;
    if (!askString(this, u"New Name", newName, 0, u"Please enter the new name", wholeRow))
        return;
    PaymentMethodRecord method;
    if (method.findByUid(selectedMethod) != 1) {
        showErrorMessage(u"Error loading selected payment method info", u"Error");
        return;
    }
    method.Name = newName;
    tyxString error;
    if (method.save(error) != 1) {
        showErrorMessage(error, u"Error");
        return;
    }
    methodGrid.updateButton(selectedMethod, method.Name, pictureFor(method.Code), defaultButtonColor(),
                            defaultButtonTextColor());
    nameField.setText(tyxString());
}

void PaymentMethodDialog::onAccept()
{
    result = 1;
    close();
}

void PaymentMethodDialog::onCancel()
{
    result = 0;
    close();
}

void PaymentMethodDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == methodGrid.getId())
        selectedMethod = event.actionCommand;
    else if (event.sourceId == addButton.getId())
        addMethod();
    else if (event.sourceId == deleteButton.getId())
        deleteMethod();
    else if (event.sourceId == renameButton.getId())
        renameMethod();
    else if (event.sourceId == closeButton.getId())
        onCancel();
}
