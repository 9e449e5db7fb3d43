/*
 * Offers value dialogs and two print jobs from a tool bar, its drop-down menu and a row of
 * buttons. All of these lead to one method that switches on a command id, so a command behaves the
 * same wherever it was started. The captions and ids come from one table, which the constructor
 * and the button handler index in the same way. Each outcome, cancelling included, ends as one
 * line of text on the status bar and standard output.
 */
#include "PrintingDemo.h"

#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxLinePrinter.h"

#include <cstdio>

namespace {

struct Command {
    const char16_t* caption;
    int id;
};

// The order matters. The tool bar takes the first nine entries, the dialogs, and the last two, the
// print jobs, get the wider buttons. Entry i also belongs to buttons[i], so the table needs at
// least as many entries as there are buttons.
const Command commands[] = {
    {u"Text...", PrintingPage::askText},          {u"Password...", PrintingPage::askPassword},
    {u"Note...", PrintingPage::askNoteText},      {u"Code...", PrintingPage::askCode},
    {u"Number...", PrintingPage::askQuantity},    {u"Discount...", PrintingPage::askDiscount},
    {u"Two...", PrintingPage::askTwo},            {u"Three...", PrintingPage::askThree},
    {u"Four...", PrintingPage::askFour},          {u"Print Certificate", PrintingPage::printCertificate},
    {u"Print Report", PrintingPage::printReport},
};

} // namespace

PrintingPage::PrintingPage(const std::string& imagesFolder)
{
    const tyxString images = utf8ToWide(imagesFolder);
    // The printMenu id ties the two popup items that follow to this button; they carry the same
    // command ids as the last two buttons.
    toolBar.addDropDownButton(u"Print", printMenu, images + u"/print.gif", 1, 2);
    toolBar.addPopupItem(printMenu, u"Gift Certificate", printCertificate);
    toolBar.addPopupItem(printMenu, u"Two-Page Report", printReport);
    toolBar.addSeparator();
    // Stops before the two print commands, which the drop-down menu already offers.
    for (int i = 0; i < 9; ++i)
        toolBar.addButton(commands[i].caption, commands[i].id, images + u"/ok.gif", 1, 2, 0);
    toolBar.setActionHandler(this);

    certificate.setTexts(images + u"/logoicon.gif", u"Corner Shop", u"GC-000125", u"Ann Lee", u"Bob Ray",
                         u"Front Desk", u"20301231", u"", u"25");

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].setText(commands[i].caption);
        buttons[i].setActionHandler(this);
        // The last two buttons are wider for their longer captions. With eleven buttons, index 8
        // gives 10 < 11 and a width of 92, while index 9 gives 11 < 11, which fails, and a width
        // of 130.
        buttonRow.addColumn(i + 2 < buttons.size() ? 92 : 130);
    }
    buttonRow.addColumn(-1);
    buttonRow.addRow(-1);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttonRow.add(&buttons[i], static_cast<int>(i), 0);
    statusBar.setText(u"F9 asks a number; the tool bar and the buttons open every dialog");

    addColumn(20);
    addColumn(520);
    addColumn(-1);
    addRow(48);
    addRow(20);
    addRow(260);
    addRow(20);
    addRow(34);
    addRow(-1);
    addRow(26);
    add(&toolBar, 0, 0, 2, 1); // narrower than its buttons: the right arrow shows
    add(&certificate, 1, 2);
    add(&buttonRow, 1, 4, 2, 1);
    add(&statusBar, 0, 6, 3, 1);
}

PrintingPage::~PrintingPage() = default;

void PrintingPage::report(const tyxString& text)
{
    statusBar.setText(text);
    statusBar.repaint();
    // The smoke test on a real display reads what happened from here.
    std::printf("status: %s\n", text.toUtf8().c_str());
    // Makes the line visible to a reading process at once; output to a pipe would otherwise wait
    // in the buffer.
    std::fflush(stdout);
}

// The tool bar sends the chosen command as the event's id, with 0 for a menu closed without a
// choice. A button is known only by its source id, so its position in the row is looked up and
// leads to the command.
void PrintingPage::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == toolBar.getId()) {
        if (event.id != 0)
            openDialog(static_cast<int>(event.id));
        else
            report(u"Print menu dismissed");
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (event.sourceId == buttons[i].getId())
            openDialog(commands[i].id);
}

// Each ask function gets its variable by reference and returns whether the user accepted, so the
// value is reported only then and a fixed text otherwise. The variables are local: every opening
// starts again from the values given here. An id without a case does nothing.
void PrintingPage::openDialog(int command)
{
    // Names for the mode argument of askString, which would otherwise be a bare 0 or 1 in the
    // calls.
    const int plain = 0;
    const int password = 1;
    switch (command) {
    case askText: {
        tyxString name = u"Walk-in Customer";
        report(askString(this, u"Customer name:", name, plain, u"Customer", -1) ? u"Name: " + name
                                                                                : tyxString(u"Name unchanged"));
        break;
    }
    case askPassword: {
        tyxString secret;
        // Reports just the length, because the text goes to the status bar and standard output,
        // where the password itself must not appear.
        report(askString(this, u"Manager password:", secret, password, u"Manager", 2)
                   ? u"Password typed (" + tyxString::fromInt(secret.length()) + u" characters)"
                   : tyxString(u"No password"));
        break;
    }
    case askNoteText: {
        tyxString note = u"Deliver after 5 pm";
        report(askNote(this, u"Order note:", note, u"Note") ? u"Note: " + note : tyxString(u"Note unchanged"));
        break;
    }
    case askCode: {
        tyxString code;
        report(askMaskedInput(this, u"Coupon code:", code, u"**-####", u"Coupon") ? u"Code: " + code
                                                                                 : tyxString(u"No code"));
        break;
    }
    case askQuantity: {
        tyxString quantity;
        report(askNumber(this, 1, 9999, 0, u"Quantity:", quantity, u"Quantity") ? u"Quantity: " + quantity
                                                                                : tyxString(u"number dialog cancelled"));
        break;
    }
    case askDiscount: {
        double amount = 0;
        int percentage = 0;
        // One number comes back, and percentage tells how to read it: 10 is reported as "Discount
        // 10%" when it is set and as "Discount $10.00" when it is not.
        if (askAmountOrPercentage(this, 0, 500, 2, u"Discount amount:", amount, percentage, u"Discount"))
            report(percentage ? u"Discount " + tyxString::fromDouble(amount, 0) + u"%"
                              : u"Discount $" + tyxString::fromDouble(amount, 2));
        else
            report(u"No discount");
        break;
    }
    case askTwo: {
        tyxString first = u"Ann", last = u"Lee";
        report(askTwoStrings(this, u"First Name:", first, u"Last Name:", last, u"Customer", -1, -1)
                   ? u"Customer: " + first + u" " + last
                   : tyxString(u"Customer unchanged"));
        break;
    }
    case askThree: {
        tyxString a, b, c;
        report(askThreeStrings(this, u"Street:", a, u"City:", b, u"Zip:", c, u"Address", -1, 3, 2)
                   ? u"Address: " + a + u", " + b + u" " + c
                   : tyxString(u"Address unchanged"));
        break;
    }
    case askFour: {
        tyxString a, b, c, d;
        report(askFourStrings(this, u"Make:", a, u"Model:", b, u"Year:", c, u"Colour:", d, u"Vehicle", -1, -1, 1, 2)
                   ? u"Vehicle: " + a + u" " + b + u" " + c + u" " + d
                   : tyxString(u"Vehicle unchanged"));
        break;
    }
    case printCertificate:
        // The outcome is read from the certificate afterwards: an empty error text means that it
        // was printed and that the output file can be named.
        certificate.print();
        report(certificate.getLastPrintError().isEmpty()
                   ? u"Certificate printed " + certificate.getLastOutputFile()
                   : u"Certificate not printed: " + certificate.getLastPrintError());
        break;
    case printReport: printTwoPageReport(); break;
    default: break;
    }
}

// Describes the header and footer first, then starts the document, prints the rows one line at a
// time and ends it. Either end of the job can fail, and each failure has its own report and
// returns early.
void PrintingPage::printTwoPageReport()
{
    const tyxColor white(255, 255, 255), black(0, 0, 0), band(230, 240, 250);
    tyxLinePrinter printer;
    printer.addHeaderLine(0, 1, 0);
    printer.addHeaderCell(u"Daily Sales", 3, 0, 1, white, black, u"Arial", 14, 1, 0, 0, 0);
    printer.addHeaderCell(u"20301231", 1, 2, 7, white, black, u"Arial", 10, 0, 0, 0, 0);
    printer.addHeaderLine(1, 0, 0);
    for (const char16_t* heading : {u"Receipt", u"Customer", u"Phone", u"Total"})
        printer.addHeaderCell(heading, 1, 0, 1, band, black, u"Arial", 10, 1, 0, 0, 0);
    printer.addFooterLine(0, 0, 1);
    printer.addFooterCell(u"Corner Shop - printed by the demo", 1, 4, 1, white, black, u"Arial", 8, 0, 1, 0, 0);
    // A false result is treated as a cancelled print dialog; the method leaves before any row is
    // printed and without ending the document.
    if (!printer.startDocument()) {
        report(u"Report not printed: the print dialog was cancelled");
        return;
    }
    for (int row = 1; row <= 70; ++row) {
        // Every fifth row, 5, 10 and so on up to 70, passes a 1 here where the others pass 0.
        printer.beginLine(0, row % 5 == 0 ? 1 : 0, 0);
        printer.addCell(u"R-" + tyxString::fromInt(1000 + row), 1, 0, 1, white, black, u"Arial", 10, 0, 0, 0, 0);
        printer.addCell(u"Customer " + tyxString::fromInt(row), 1, 0, 1, white, black, u"Arial", 10, 0, 0, 0, 0);
        // Adding 100 keeps the last part at three digits for all 70 rows, so each number has ten:
        // row 1 gives 5550100101 and row 70 gives 5550100170.
        printer.addCell(u"5550100" + tyxString::fromInt(100 + row), 1, 0, 16, white, black, u"Arial", 10, 0, 0, 0,
                        0);
        // Row 3 shows 10.5 and row 70 shows 245.0. The last row alone sets the flag near the end
        // of the call.
        printer.addCell(tyxString::fromDouble(row * 3.5, 1), 1, 2, 18, white, black, u"Arial", 10, 0, 0,
                        row == 70 ? 1 : 0, 0);
        printer.printLine();
    }
    // Errors from the job are checked here, after the last row, and not line by line; the output
    // file is named only after a result of 1.
    if (printer.endDocument() != 1) {
        report(u"Report not printed: " + printer.getLastError());
        return;
    }
    report(u"Report printed " + printer.getOutputFile());
}
