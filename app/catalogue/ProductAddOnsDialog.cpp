#include "app/catalogue/ProductAddOnsDialog.h"

#include "app/records/ProductAddOnRecord.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

ProductAddOnsDialog::ProductAddOnsDialog(const tyxString& addOnName) : setName(addOnName) {}

ProductAddOnsDialog::~ProductAddOnsDialog() = default;

void ProductAddOnsDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductAddOnsDialog::buildUi()
{
    setTitle(u"Product Add-on Selection");
    setSize(500, 500);
    setCentered(1);
    // Enter belongs to the focused control here.
    setEnterAccepts(0);
    accepted = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
        layout.insets(20)
            .columns({fill, 80, 80})
            .rows({fill, 10, 30})
            .cells({{&options, 0, 0, 3}, {&okButton, 1, 2}, {&cancelButton, 2, 2}})
            .applyTo(*panel);
    }
    options.setTitle(u"Add-on Selection");
    if (setName.isEmpty())
        return;
    options.clear();
    std::vector<ProductAddOnRecord> selections;
    if (!ProductAddOnRecord::listSet(setName, selections))
        return;
    for (const ProductAddOnRecord& row : selections) {
        options.addGroup(row.GroupName, row.IsMultiSelect != 0);
        options.addOption(row.GroupName, row.AddOnName, row.AddOnDescription, row.getUid(), row.AddOnPrice,
                          row.IsDefaultSelection != 0, tyxString());
    }
    setFocusTo(&options);
}

void ProductAddOnsDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void ProductAddOnsDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onOk();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void ProductAddOnsDialog::onAccept() { onOk(); }

void ProductAddOnsDialog::onCancel() { closeWithCancel(); }

void ProductAddOnsDialog::onOk()
{
    chosen.clear();
    options.getSelectedOptions(chosen);
    accepted = 1;
    dismiss();
}

void ProductAddOnsDialog::closeWithCancel()
{
    accepted = 0;
    dismiss();
}
