/*
 * Stacks nine captioned input controls in a form above a status bar and reports what the user
 * changes in them. The constructor gives the controls their starting values first and attaches the
 * page as their handler afterwards. Both handlers find the control by comparing the event's source
 * id, then pass one line of text to a shared reporting method.
 */
#include "InputsDemo.h"

#include <cstdio>

InputsPage::InputsPage()
{
    addColumn(-1);
    addRow(-1);
    addRow(26);
    statusBar.setText(u"Type into a field");

    // The texts pair with the controls array further down by index, so both must keep the same
    // order and the same length as captions.
    const char16_t* captionTexts[] = {u"Amount:", u"Phone:", u"Code:", u"Name:", u"Note:",
                                      u"Date:",   u"Tender:", u"Quantity:", u"Item:"};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i].setText(captionTexts[i]);
    amount.setNumericMask(2);
    phone.setPhoneMask();
    code.setMask(u"###-##-####");
    name.setHint(u"Customer name");
    note.setText(u"Deliver after 5 pm.\r\n\r\nRing twice.");
    date.setDate(u"20240315");
    for (const char16_t* tender : {u"Cash", u"Check", u"Credit Card", u"Debit Card", u"Gift Card"})
        shortBox.addItem(tender, u"", 0);
    shortBox.setSelectedIndex(0);
    for (int i = 1; i <= 25; ++i)
        longBox.addItem(tyxString(u"Menu item ") + tyxString::fromInt(i), tyxString::fromInt(i), 0);
    longBox.setSelectedIndex(2);
    quantity.setRange(0, 50, 1);
    quantity.setValue(3);

    // The note and the date get no handler, so changes to them are not reported; the two combo
    // boxes report through the selection handler instead.
    for (tyxComponent* control : std::initializer_list<tyxComponent*>{&amount, &phone, &code, &name, &quantity})
        control->setDataChangeHandler(this);
    shortBox.setSelectionHandler(this);
    longBox.setSelectionHandler(this);

    form.setInsets(20, 16, 20, 16);
    form.addColumn(100);
    form.addColumn(240);
    form.addColumn(-1);
    // The long list opens downwards from the last row, over empty space.
    for (int height : {28, 28, 28, 28, 70, 28, 28, 28, 28})
        form.addRow(height);
    // Entry i shares row i with captions[i]: index 6 puts shortBox beside "Tender:", index 8 puts
    // longBox beside "Item:".
    tyxComponent* controls[] = {&amount, &phone, &code, &name, &note, &date, &shortBox, &quantity, &longBox};
    for (int i = 0; i < 9; ++i) {
        form.add(&captions[static_cast<std::size_t>(i)], 0, i);
        form.add(controls[i], 1, i);
    }
    add(&form, 0, 0);
    add(&statusBar, 0, 1);
}

// Opens the list by handing the box a made-up mouse press, five units in from its left and top
// edges, so it takes the same path as a real press.
void InputsPage::openLongList()
{
    MouseEvent press;
    press.x = longBox.getX() + 5;
    press.y = longBox.getY() + 5;
    longBox.mousePressed(press);
}

void InputsPage::report(const tyxString& text)
{
    statusBar.setText(text);
    statusBar.repaint();
    // The smoke test on a real display reads what happened from here.
    std::printf("status: %s\n", text.toUtf8().c_str());
    // Output to a pipe is buffered in blocks, so without the flush a waiting reader would not see
    // the line yet.
    std::fflush(stdout);
}

void InputsPage::dataChanged(ChangeEvent& event)
{
    if (event.sourceId == amount.getId())
        report(tyxString(u"Amount: ") + amount.getText());
    else if (event.sourceId == phone.getId())
        report(tyxString(u"Phone: ") + phone.getText());
    else if (event.sourceId == code.getId())
        report(tyxString(u"Code: ") + code.getText());
    else if (event.sourceId == name.getId())
        report(tyxString(u"Name: ") + name.getText());
    else if (event.sourceId == quantity.getId())
        report(tyxString(u"Quantity: ") + quantity.getText());
}

// Just two boxes use this handler, so an id other than shortBox's is taken to be longBox's; a
// third box would need a test of its own.
void InputsPage::selectionChanged(SelectionEvent& event)
{
    report((event.sourceId == shortBox.getId() ? tyxString(u"Tender: ") : tyxString(u"Item: ")) + event.newText);
}
