/*
 * Builds a page of sample controls and turns what happens in them into a status text. The
 * constructor fills the controls, nests the button row in the form and the form in the page, and
 * registers the page as handler. Actions then reach actionPerformed, which finds the sender by its
 * id and reports or opens the modal dialog. The caption bar uses its own three listener methods.
 */
#include "ControlsDemo.h"

#include "framework/ui/tyxWindow.h"

#include <cstdio>

ControlsPage::ControlsPage()
{
    addColumn(180);
    addColumn(-1);
    addRow(30);
    addRow(-1);
    addRow(26);

    captionBar.setTitle(u"Controls");
    captionBar.setMinimizeButton(1);
    captionBar.setMaximizeButton(1);
    captionBar.setCloseButton(1);
    captionBar.setListener(this);
    statusBar.setText(u"Click a control");
    statusBar.setRightText(u"Logged In as Demo");

    sideMenu.setTitle(u"Refunds");
    sideMenu.setSelectable(1);
    // Text and command both come back in the event: a click here reports "Menu: Add Refund
    // (1001)".
    sideMenu.addItem(u"Add Refund", u"1001");
    sideMenu.addItem(u"Edit Refund", u"1002");
    sideMenu.addItem(u"Delete Refund", u"1003", u"", tyxColor(255, 230, 230), tyxColor(160, 0, 0));
    sideMenu.addSeparator();
    // Commands run from 2001 to 2008, clear of the refund commands.
    for (int i = 1; i <= 8; ++i)
        sideMenu.addItem(tyxString(u"Report ") + tyxString::fromInt(i), tyxString::fromInt(2000 + i));
    sideMenu.setActionHandler(this);

    customerLine.setText(u"Customer");
    optionsLine.setText(u"Options");
    optionsLine.setAlignment(2);
    // Both lists need as many texts as there are captions, since the loop below runs to
    // captions.size().
    const char16_t* captionTexts[] = {u"Name:", u"Phone:", u"Balance:"};
    const char16_t* valueTexts[] = {u"Walk-in Customer", u"(555) 010-0199", u"12.50"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i].setText(captionTexts[i]);
        values[i].setText(valueTexts[i]);
        values[i].setAlignment(0);
        values[i].showBorder(1);
    }
    values[2].setUnderline(true);
    taxable.setText(u"Taxable");
    taxable.setChecked(true);
    member.setText(u"Loyalty member");
    disabledBox.setText(u"Disabled check box");
    disabledBox.setEnabled(0);
    saveButton.setText(u"Save");
    dialogButton.setText(u"Close Sale...");
    disabledButton.setText(u"Disabled");
    disabledButton.setEnabled(0);
    // The list type is spelled out because check box and button pointers give the compiler no
    // common type to deduce.
    for (tyxComponent* control : std::initializer_list<tyxComponent*>{&taxable, &member, &saveButton, &dialogButton})
        control->setActionHandler(this);

    form.setInsets(20, 16, 20, 16);
    form.addColumn(110);
    form.addColumn(130);
    form.addColumn(130);
    form.addColumn(-1);
    // Rows 4 and 9, each 12 high, are gaps; that is why the options start at row 5 and the buttons
    // sit in row 10.
    for (int height : {24, 28, 28, 28, 12, 24, 28, 28, 28, 12, 34})
        form.addRow(height);
    form.add(&customerLine, 0, 0, 4, 1);
    for (int i = 0; i < 3; ++i) {
        form.add(&captions[static_cast<std::size_t>(i)], 0, 1 + i);
        form.add(&values[static_cast<std::size_t>(i)], 1, 1 + i, 2, 1);
    }
    form.add(&optionsLine, 0, 5, 4, 1);
    form.add(&taxable, 1, 6, 2, 1);
    form.add(&member, 1, 7, 2, 1);
    form.add(&disabledBox, 1, 8, 2, 1);
    // The columns of width 10 are gaps, so the buttons take columns 0, 2 and 4.
    for (int width : {100, 10, 120, 10, 100, -1})
        buttonRow.addColumn(width);
    buttonRow.addRow(-1);
    buttonRow.add(&saveButton, 0, 0);
    buttonRow.add(&dialogButton, 2, 0);
    buttonRow.add(&disabledButton, 4, 0);
    form.add(&buttonRow, 0, 10, 4, 1);

    add(&captionBar, 0, 0, 2, 1);
    add(&sideMenu, 0, 1);
    add(&form, 1, 1);
    add(&statusBar, 0, 2, 2, 1);
}

ControlsPage::~ControlsPage() = default;

void ControlsPage::report(const tyxString& text)
{
    statusBar.setText(text);
    statusBar.repaint();
    // The smoke test on a real display reads what happened from here.
    std::printf("status: %s\n", text.toUtf8().c_str());
    std::fflush(stdout);
}

// The dialog is a local object, so its answers must be read before this method returns. A result
// other than 1 leaves the status text alone.
void ControlsPage::openDialog()
{
    ControlsDemoDialog dialog;
    if (dialog.showModal(this) != 1)
        return;
    if (!dialog.isAccepted())
        report(u"The sale stays open");
    else
        report(dialog.isPrintChecked() ? u"Sale closed, receipt printed" : u"Sale closed");
}

// Ids are known only at run time, hence a chain of comparisons and not a switch. Check boxes are
// asked for their current state, and an event from another source is ignored.
void ControlsPage::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == sideMenu.getId())
        report(tyxString(u"Menu: ") + event.text + u" (" + event.actionCommand + u")");
    else if (event.sourceId == saveButton.getId())
        report(u"Saved");
    else if (event.sourceId == dialogButton.getId())
        openDialog();
    else if (event.sourceId == taxable.getId())
        report(taxable.isChecked() ? u"Taxable" : u"Not taxable");
    else if (event.sourceId == member.getId())
        report(member.isChecked() ? u"Loyalty member" : u"Not a member");
}

void ControlsPage::minimizeClicked() { report(u"Minimise pressed"); }
void ControlsPage::maximizeClicked() { report(u"Maximise pressed"); }

void ControlsPage::closeClicked()
{
    // A page that is not in a window has nothing to close.
    if (tyxWindow* owner = getWindow())
        owner->close();
}
