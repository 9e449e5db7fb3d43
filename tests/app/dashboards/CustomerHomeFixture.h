#pragma once
#include "DashboardDialogScript.h"

#include "app/dashboards/CustomerCardsDashboard.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/search/CustomerSearchDialog.h"

#include <string>
#include <vector>

// The homes built around their own customer (jewelry, rental, wholesale) as their edition
// places them: the home dashboard made with the real factories, in a headless frame of
// 1280 x 800, commands pressed by clicks on the button grid and card links by clicks on
// the card grid.
class CustomerHomeFixture : public DashboardDialogScript {
protected:
    using AccountDashboard = ::CustomerAccountDashboard;

    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        if (HasFatalFailure())
            return;
        installEditionDashboards();
    }

    // The edition's home, built and shown.
    AccountDashboard& open(const char16_t* edition)
    {
        build(edition);
        home = dynamic_cast<AccountDashboard*>(dashboard->getCurrentDashboard());
        EXPECT_NE(home, nullptr) << "the edition places a customer account home";
        showInFrame();
        return *home;
    }
    CustomerCardsDashboard& cardsHome() { return dynamic_cast<CustomerCardsDashboard&>(*home); }

    // Clicks the command's button while the script acts on the dialogs it opens.
    void press(const char16_t* commandId, std::vector<Step> script = {})
    {
        tyxRect bounds;
        for (const ButtonGridItem& item : home->getButtonGrid().getButtons())
            if (item.id.equalsIgnoreCase(commandId))
                bounds = item.bounds;
        ASSERT_GT(bounds.width, 0) << "no button " << tyxString(commandId).toUtf8();
        run(std::move(script), [this, bounds](tyxFrame&) { DashboardFixture::clickAt(bounds); });
    }
    // The customer search, offering New Customer and no walk-in, closed with that key.
    static Step pick(const tyxString& key)
    {
        return with<CustomerSearchDialog>([key](CustomerSearchDialog& search) {
            EXPECT_EQ(search.showsNew(), 1);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(1, key, key);
        });
    }
    void select(const tyxString& key) { press(u"SelectCustomer", {pick(key)}); }

    // --- Rows, inserted as plain SQL ---------------------------------------------------------
    static std::string quoted(const tyxString& text)
    {
        std::string out = "'";
        for (char c : text.toUtf8())
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }
    // One settled order of that total with its one line.
    void sale(const tyxString& customer, int total, const std::string& key)
    {
        const std::string c = quoted(customer);
        exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderStatus, OrderTotal, isactive) VALUES ('H" + key +
             "', " + c + ", 'Settled', " + std::to_string(total) + ", 'Y')");
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, Name, OrderQuantity, UnitPrice, Tax1Amount, "
             "DiscountRate, updatedatetime, isactive) VALUES ('D" + key + "', 'H" + key + "', " + c +
             ", 'Gold ring', 1, " + std::to_string(total) + ", 0, 0, '20260102093000000', 'Y')");
    }
    // Sales, returns, payments and refunds of that size: one order, one returned unit, one
    // payment and one refund.
    void account(const tyxString& customer, int sales, int returns, int payments, int refunds,
                 const std::string& key = "A")
    {
        const std::string c = quoted(customer);
        sale(customer, sales, key);
        exec("INSERT INTO Returns (tyxuid, CustomerID, ProductID, SerialNumber, Quantity, UnitPrice, lastupdatedate, "
             "updatedatetime, isactive) VALUES ('R" + key + "', " + c + ", 'P', 'SN-7', 1, " +
             std::to_string(returns) + ", '20260103', '20260103120000', 'Y')");
        exec("INSERT INTO OrderPayment (tyxuid, CustomerID, PaymentDate, PaymentAmount, PaymentMethodName, OrderID, "
             "isactive) VALUES ('Y" + key + "', " + c + ", '20260104', " + std::to_string(payments) +
             ", 'Cash', 'H" + key + "', 'Y')");
        exec("INSERT INTO Refund (tyxuid, CustomerID, RefundDate, RefundAmount, Note, isactive) VALUES ('F" + key +
             "', " + c + ", '20260105', " + std::to_string(refunds) + ", 'scratched', 'Y')");
    }

    // --- What the card grid shows -------------------------------------------------------------
    // The grid's rows of the column's cards, in order.
    std::vector<int> cardRows(int columnId)
    {
        std::vector<int> out;
        for (const tyxMultiGridSection& section : cardsHome().getSummaryGrid().getSections())
            for (std::size_t r = 0; r < section.rows.size(); ++r)
                if (section.rows[r].columnId == columnId && section.rows[r].isCell())
                    out.push_back(static_cast<int>(r));
        return out;
    }
    // The column's cards, each as the named values joined by "|", a card without buttons
    // marked "(no links)".
    std::vector<std::string> cards(int columnId, std::initializer_list<const char16_t*> names)
    {
        std::vector<std::string> out;
        tyxMultiGrid& grid = cardsHome().getSummaryGrid();
        for (int row : cardRows(columnId)) {
            std::string text;
            bool first = true;
            for (const char16_t* name : names) {
                tyxString value;
                grid.getCellValue(columnId, row, name, value);
                text += (first ? "" : "|") + value.toUtf8();
                first = false;
            }
            bool links = false;
            for (const tyxMultiGridSection& section : grid.getSections())
                if (row < static_cast<int>(section.rows.size()) && section.rows[row].columnId == columnId)
                    links = section.rows[row].showButtons != 0;
            out.push_back(links ? text : text + " (no links)");
        }
        return out;
    }
    std::vector<std::string> summaryCards() { return cards(cardsHome().getSummaryColumnId(), {u"Type", u"Total"}); }

    // Clicks the link of the column's card (counted from 0) as painted, with the script.
    void clickLink(int columnId, int card, const char16_t* field, std::vector<Step> script = {})
    {
        drain();
        host->paintNow();
        const std::vector<int> rows = cardRows(columnId);
        ASSERT_LT(card, static_cast<int>(rows.size())) << "no such card";
        tyxRect target;
        for (const tyxMultiGridSection& section : cardsHome().getSummaryGrid().getSections()) {
            const int r = rows[static_cast<std::size_t>(card)];
            if (r >= static_cast<int>(section.rows.size()) || section.rows[r].columnId != columnId)
                continue;
            for (const tyxMultiGridColumn& column : section.columns)
                if (column.id == columnId)
                    for (const tyxMultiGridField& f : column.fields)
                        if (f.name.equalsIgnoreCase(field))
                            target = tyxRect(f.bounds.x, section.rows[r].bounds.y, f.bounds.width,
                                             section.rows[r].bounds.height);
        }
        ASSERT_GT(target.width, 0) << "the link is not painted";
        ASSERT_GT(target.height, 0) << "the card is not painted";
        run(std::move(script), [this, target](tyxFrame&) { DashboardFixture::clickAt(target); });
    }

    // Writes the frame as "<name>.png" into the screenshot folder, to be looked at.
    void screenshot(const std::string& name)
    {
        drain();
        host->paintNow();
        const std::string target = screenshotFolder();
        std::error_code ignored;
        std::filesystem::create_directories(target, ignored);
        EXPECT_TRUE(native::writeWindowPng(host->getHandle(), target + "/" + name + ".png"));
    }

    AccountDashboard* home = nullptr;

    // Each button of a home's grid as "caption=command id", the caption's lines joined by a
    // blank; every one must be on the grid's one page.
    static std::vector<std::string> buttonsOf(tyxButtonGrid& grid)
    {
        std::vector<std::string> buttons;
        for (const ButtonGridItem& item : grid.getButtons()) {
            std::string caption;
            for (const tyxString& line : item.captionLines)
                caption += (caption.empty() ? "" : " ") + line.toUtf8();
            buttons.push_back(caption + "=" + item.id.toUtf8());
            EXPECT_GT(item.bounds.width, 0) << caption << " is on the one page";
        }
        return buttons;
    }
    // Each card column as "caption: field/alignment/width/kind ...".
    static std::vector<std::string> cardColumnsOf(const tyxMultiGrid& grid)
    {
        std::vector<std::string> columns;
        for (const tyxMultiGridSection& section : grid.getSections())
            for (const tyxMultiGridColumn& column : section.columns) {
                std::string text = column.caption.toUtf8() + ":";
                for (const tyxMultiGridField& field : column.fields)
                    text += " " + field.name.toUtf8() + "/" + std::to_string(field.alignment) + "/" +
                            std::to_string(field.widthWeight) + "/" + std::to_string(field.kind);
                columns.push_back(text);
            }
        return columns;
    }
};
