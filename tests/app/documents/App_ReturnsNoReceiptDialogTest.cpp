#include "DocumentsFixture.h"

#include "app/documents/App_ReturnsNoReceiptDialog.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "tests/support/PdfReader.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Dialog = App_ReturnsNoReceiptDialog;
using Panel = App_ReturnsNoReceipt;
using Entry = App_RefundEntryDialog;

class App_ReturnsNoReceiptDialogTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        EmployeeRecord employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Lee";
        employee.UserName = u"ann";
        employee.setPassword(u"pw");
        tyxString error;
        ASSERT_EQ(employee.save(error), 1) << utf8(error);
        cashier = utf8(employee.getUid());
        theApplication().setCurrentUser(employee.getUid(), u"ann", u"pw");
        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(cash.save(error), 1) << utf8(error);
        exec("INSERT INTO Customer (tyxuid, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Balance, "
             "isactive) VALUES ('ANN', 'Ann Buyer', 'Ann', 'Buyer', '4 Elm Street', 'Springfield', '555-0101', 0, "
             "'Y')");
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, ReturnPrice, InitialInventory, CurrentInventory, "
             "IsSerialized, isactive) VALUES "
             "('WIDGET', 'W100', 'Widget', 12, 10, 5, 5, 'N', 'Y'), "
             "('GADGET', 'G200', 'Gadget', 7.5, 0, 2, 2, 'N', 'Y'), "
             "('PHONE', 'P300', 'Phone', 120, 0, 0, 0, 'Y', 'Y')");
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, isactive) VALUES "
             "('PART1', 'PHONE', '12345', 'N', 'Y')");
    }

    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(previousEdition);
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        DocumentsFixture::TearDown();
    }

    int runScreen(std::vector<Step> script)
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
            result = dialog.saved;
        });
        return result;
    }

    static Step menu(int command)
    {
        return [command](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getMenu().getItems()) {
                if (item.key == tyxString::fromInt(command)) {
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << command;
        };
    }
    static Step queue(int code, const std::string& text = "")
    {
        return [code, text](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, text}); };
    }
    static Step clickSaveAndClose()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveAndCloseButton(); });
    }
    static Step clickCancel()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getCancelButton(); });
    }
    static Step cancelFinder()
    {
        return click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Select Customer, then the row or the walk-in button of the customer finder.
    static std::vector<Step> chooseCustomer(const char16_t* name)
    {
        if (name == nullptr)
            return {menu(Panel::SelectCustomer),
                    click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCustomButton(0)->button; })};
        return {menu(Panel::SelectCustomer), pickInFinder("Customer Selection", name)};
    }
    // The SKU typed and Enter pressed (name and price filled in), then the quantity (and a
    // price over the looked-up one) typed and Enter pressed in the quantity field.
    static std::vector<Step> item(const char16_t* sku, const char16_t* quantity, const char16_t* price = nullptr)
    {
        return {with<Dialog>([sku](Dialog& d) {
                    d.getPanel().getSkuField().setText(sku);
                    d.getPanel().setFocusedComponent(&d.getPanel().getSkuField());
                }),
                pressKey(native::vk::returnKey), with<Dialog>([quantity, price](Dialog& d) {
                    Panel& panel = d.getPanel();
                    EXPECT_TRUE(panel.getQuantityField().hasFocus()) << "not at the quantity";
                    panel.getQuantityField().setText(quantity);
                    if (price != nullptr)
                        panel.getPriceField().setText(price);
                    panel.setFocusedComponent(&panel.getQuantityField());
                }),
                pressKey(native::vk::returnKey)};
    }
    // Add Refund, the amount typed in cash, OK.
    static std::vector<Step> refund(const char16_t* amount)
    {
        return {click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getPanel().getAddRefundButton(); }),
                with<Entry>([amount](Entry& d) {
                    d.getMethodBox().setSelectedText(u"Cash");
                    d.getAmountField().setText(amount);
                }),
                click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // The items as "Sku|Name|Qty|Price|Total|serial;", the refunds and the three figures.
    static std::string screen(Dialog& d)
    {
        Panel& panel = d.getPanel();
        std::string all;
        tyxGridMemory& items = panel.getReturnsGrid();
        for (std::int64_t row = 0; row < items.getRowCount(); ++row)
            for (const char16_t* column : {u"Sku", u"Name", u"ReturnedQuantity", u"unitprice", u"total", u"serialnumber"}) {
                tyxString text;
                items.getCellText(row, column, text);
                all += utf8(text) + (tyxString(column) == u"serialnumber" ? ";" : "|");
            }
        all += " refunds ";
        tyxGridMemory& refunds = panel.getRefundsGrid();
        for (std::int64_t row = 0; row < refunds.getRowCount(); ++row) {
            tyxString text;
            refunds.getCellText(row, u"RefundAmount", text);
            all += utf8(text) + ";";
        }
        return all + " " + utf8(panel.getReturnsTotalLabel().getText()) + " " +
               utf8(panel.getRefundsTotalLabel().getText()) + " " + utf8(panel.getBalanceCaption().getText()) + " " +
               utf8(panel.getBalanceLabel().getText());
    }
    static Step shows(const std::string& expected)
    {
        return with<Dialog>([expected](Dialog& d) { EXPECT_EQ(screen(d), expected); });
    }
    static Step keepBatch(std::string& into)
    {
        return with<Dialog>([&into](Dialog& d) { into = utf8(d.getPanel().getBatchId()); });
    }

    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    std::string returns() const
    {
        std::string all;
        for (const std::string& row :
             rows("SELECT CustomerID, ProductID, SerialNumber, printf('%g', Quantity), printf('%.2f', UnitPrice), "
                  "ReturnsBatchID, EmployeeID, InvoiceItemID FROM Returns ORDER BY ProductID"))
            all += row + ";";
        return all;
    }
    std::string refunds() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT CustomerID, printf('%.2f', RefundAmount), PaymentType, "
                                           "ReturnsBatchID, EmployeeID, OrderID FROM Refund ORDER BY RefundAmount"))
            all += row + ";";
        return all;
    }
    std::string stock() const
    {
        return single("SELECT group_concat(Sku || '=' || printf('%g', CurrentInventory), ' ') FROM "
                      "(SELECT Sku, CurrentInventory FROM Product ORDER BY Sku)") +
               " unit " + single("SELECT IsInStock FROM ProductPart WHERE tyxuid = 'PART1'");
    }
    std::string balance() const { return single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = 'ANN'"); }
    void reset()
    {
        exec("DELETE FROM Returns");
        exec("DELETE FROM Refund");
        exec("UPDATE Customer SET Balance = 0");
        exec("UPDATE Product SET CurrentInventory = InitialInventory");
        exec("UPDATE ProductPart SET IsInStock = 'N'");
    }

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The page's text with runs of blanks squeezed to one.
    static std::string printed(const std::filesystem::path& pdf)
    {
        const std::string text = pdfReader::runOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::string out;
        for (char c : text)
            if (!(c == ' ' && !out.empty() && out.back() == ' '))
                out += c;
        return out;
    }

    tyxString previousEdition;
    std::string cashier;
};

const char* const mustRefund = ": You must issue a refund for the full \"customer credit\" amount.";
const char* const exceeds = ": The amount refunded to the customer exceeds the returns total, please adjust the "
                            "refunded amount and press save again.";

TEST_F(App_ReturnsNoReceiptDialogTest, BatchOfItemsAndASerialUnitWithTwoRefunds)
{
    std::string batch;
    const int saved = runScreen(join({{with<Dialog>([](Dialog& d) {
                                           EXPECT_EQ(utf8(d.getTitle()), "Customer Returns without a Receipt");
                                           EXPECT_EQ(utf8(d.getPanel().getReceiptLabel().getText()),
                                                     utf8(d.getPanel().getBatchId()));
                                           EXPECT_EQ(d.getPanel().getBatchId().length(), 17);
                                       })},
                                      chooseCustomer(u"Ann Buyer"), item(u"W100", u"2"), item(u"g200", u"1"),
                                      item(u"P300", u"1", u"80"), refund(u"100"), refund(u"7.50"),
                                      {shows("W100|Widget|2|10.00|20.00|;G200|Gadget|1|7.50|7.50|;"
                                             "P300|Phone|1|80.00|80.00|12345; refunds 100.00;7.50; "
                                             "107.50 107.50 Customer Credit: 0.00"),
                                       keepBatch(batch), queue(AnswerNo), clickSaveAndClose()}}));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(returns(), "ANN|GADGET||1|7.50|" + batch + "|" + cashier + "|;ANN|PHONE|12345|1|80.00|" + batch + "|" +
                             cashier + "|;ANN|WIDGET||2|10.00|" + batch + "|" + cashier + "|;");
    EXPECT_EQ(refunds(), "ANN|7.50|Cash|" + batch + "|" + cashier + "|;ANN|100.00|Cash|" + batch + "|" + cashier +
                             "|;");
    EXPECT_EQ(stock(), "G200=3 P300=0 W100=7 unit Y") << "two widgets and a gadget back on the shelf, the unit in stock";
    EXPECT_EQ(balance(), "0.00") << "credited 107.50, paid back 107.50";
    // The running counts are what the rebuild derives from the stored rows.
    const std::string running = stock();
    for (const char* product : {"WIDGET", "GADGET", "PHONE"})
        EXPECT_EQ(rebuildProductInventory(utf8ToWide(product)), 1) << product;
    EXPECT_EQ(stock(), running);
}

// Every save starts a receipt of its own: a return entered after a save is not joined to
// the saved one.
TEST_F(App_ReturnsNoReceiptDialogTest, EachSaveTakesANewReceiptNumber)
{
    std::string first, second;
    runScreen(join({chooseCustomer(nullptr), item(u"W100", u"1"), refund(u"10"),
                    {keepBatch(first), queue(AnswerYes), queue(AnswerNo), menu(Panel::NewReturn), cancelFinder(),
                     shows(" refunds  0.00 0.00 Customer Credit: 0.00")},
                    item(u"G200", u"2"), refund(u"15"),
                    {keepBatch(second), with<Dialog>([&second](Dialog& d) {
                         EXPECT_EQ(utf8(d.getPanel().getReceiptLabel().getText()), second);
                     }),
                     queue(AnswerNo), clickSaveAndClose()}}));
    EXPECT_NE(first, second);
    EXPECT_EQ(single("SELECT count(DISTINCT ReturnsBatchID) FROM Returns"), "2");
    EXPECT_EQ(single("SELECT group_concat(ReturnsBatchID || ':' || printf('%.2f', RefundAmount), ' ') FROM "
                     "(SELECT * FROM Refund ORDER BY RefundAmount)"),
              first + ":10.00 " + second + ":15.00");
}

} // namespace
