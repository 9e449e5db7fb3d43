// The product costing and inventory previews printed from their tool bar to the "PDF"
// printer and read back, and the inventory report as the administration panel opens it:
// after its advice to rebuild the inventory first.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/CatalogueReports.h"
#include "app/shell/App_AdminPanel.h"
#include "framework/core/Event.h"

#include <algorithm>
#include <functional>
#include <cstdlib>

namespace {

const char* const rebuildAdvice =
    ": If you suspect the current inventory is showing the wrong quantities, we recommend rebuilding the inventory "
    "first by selecting Rebuild->Rebuild Inventory from this menu";

class CatalogueReportsTest : public ReportPrintouts {
protected:
    void product(const char* key, const char* active, const char* name, const char* price, const char* initial,
                 const char* minimum, const char* maximum, const char* current)
    {
        exec(std::string("INSERT INTO Product (tyxuid, isactive, Name, Price, InitialInventory, MinimumInventory, "
                         "MaximumInventory, CurrentInventory) VALUES ('") +
             key + "', '" + active + "', '" + name + "', " + price + ", " + initial + ", " + minimum + ", " +
             maximum + ", " + current + ")");
    }
    void costing(const char* key, const char* productKey, const char* description, const char* cost)
    {
        exec(std::string("INSERT INTO ProductCosting (tyxuid, isactive, ProductID, Description, Quantity, Cost) "
                         "VALUES ('") +
             key + "', 'Y', '" + productKey + "', '" + description + "', 1, " + cost + ")");
    }
    // The figures as the engine hands them back, which the report shows as they are:
    // SQLite keeps the number written, MariaDB's decimal column two decimals.
    static std::string figures(const char* sqlite, const char* mariadb)
    {
        const char* engine = std::getenv("VEXA_TEST_ENGINE");
        return engine != nullptr && std::string(engine) == "mariadb" ? mariadb : sqlite;
    }
};

// The costs summed per product; a product without entries is absent; two products of the
// same name and price share a row.
TEST_F(CatalogueReportsTest, TheCostingReportSumsTheEntriesOfEachProduct)
{
    product("P1", "Y", "Espresso Beans", "12.5", "0", "0", "0", "0");
    product("P2", "Y", "Paper Cups", "3", "0", "0", "0", "0");
    product("P3", "Y", "Cable", "5", "0", "0", "0", "0");
    product("P4", "Y", "Cable", "5", "0", "0", "0", "0");
    product("P5", "Y", "Cable", "6", "0", "0", "0", "0");
    costing("K1", "P1", "Roasting", "1.00");
    costing("K2", "P1", "Bagging", "2.50");
    costing("K3", "P1", "Label", "0.25");
    costing("K4", "P3", "Copper", "1");
    costing("K5", "P4", "Copper", "2");
    costing("K6", "P5", "Copper", "4.5");
    // Costing entries of a product row that is gone are not joined.
    costing("K7", "PGONE", "Copper", "9");

    const std::vector<std::string> lines = printedPreview([](tyxFrame& main) { showProductCostingReport(&main); }, {}, Reading::rows);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"PRODUCT COSTING REPORT", "PRODUCT COSTING REPORT",
                                        "Product Name Price Cost"}));
    // The statement asks no order: the rows are compared as a set.
    std::vector<std::string> rows(lines.begin() + 3, lines.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Cable 5.00 3.00", "Cable 6.00 4.50", "Espresso Beans 12.50 3.75"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(CatalogueReportsTest, TheInventoryReportListsEveryProductLowestStockFirst)
{
    struct Case {
        const char* name;
        std::function<void()> seed;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"no products", [] {}, {}},
        {"negative stock first, a deactivated product kept",
         [this] {
             product("P1", "Y", "Paper Cups", "3", "100", "20", "200", "45");
             product("P2", "N", "Old Mugs", "8", "10", "0", "10", "2");
             product("P3", "Y", "Espresso Beans", "12.5", "30", "5", "60", "-3");
             product("P4", "Y", "Lids", "1", "50", "10", "100", "0");
         },
         {"Espresso Beans " + figures("30 5 60 -3", "30.00 5.00 60.00 -3.00"),
          "Lids " + figures("50 10 100 0", "50.00 10.00 100.00 0.00"),
          "Old Mugs " + figures("10 0 10 2", "10.00 0.00 10.00 2.00"),
          "Paper Cups " + figures("100 20 200 45", "100.00 20.00 200.00 45.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Product");
        c.seed();
        std::vector<std::string> expected = {"PRODUCT INVENTORY REPORT", "PRODUCT INVENTORY REPORT",
                                             "Name Initial Inventory Minimum Inventory Maximum Inventory Current "
                                             "Inventory"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(printedPreview([](tyxFrame& main) { showInventoryReport(&main); }, {}, Reading::rows), expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// Through the panel's reports menu the advice comes first, every time, and the report
// opens only once it was closed.
TEST_F(CatalogueReportsTest, ThePanelOpensTheInventoryReportAfterItsAdvice)
{
    product("P1", "Y", "Paper Cups", "3", "100", "20", "200", "45");
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        shown.clear();
        removePrints();
        std::vector<std::string> shownWhenOpened;
        bool opened = false;
        std::vector<Step> script;
        script.push_back([&](tyxWindow& w, native::WindowHandle h) {
            tyxReportViewer* viewer = previewViewer(w);
            ASSERT_NE(viewer, nullptr) << "no preview is active";
            opened = true;
            shownWhenOpened = shown;
            EXPECT_EQ(w.getTitle().toUtf8(), "PRODUCT INVENTORY REPORT");
            EXPECT_TRUE(pressPreviewPrint(*viewer, h));
        });
        script.push_back([](tyxWindow&, native::WindowHandle h) {
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        });
        App_AdminPanel panel;
        run(script, [&](tyxFrame& main) {
            tyxTablePanel* content = main.getContentPanel();
            content->addColumn(-1);
            content->addRow(-1);
            content->add(&panel, 0, 0);
            // The menu's choice only: the advice box is left to be recorded as it closes.
            native::pushModalAnswer({37, ""});
            ActionEvent event;
            event.sourceId = panel.getButton(App_AdminPanel::ReportsButton).getId();
            panel.actionPerformed(event);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(shownWhenOpened, std::vector<std::string>{rebuildAdvice}) << "the advice before the report";
        EXPECT_EQ(shown, std::vector<std::string>{rebuildAdvice});
        const std::vector<std::string> lines = printedRows(prints().at(0).string());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Paper Cups " + figures("100 20 200 45", "100.00 20.00 200.00 45.00")), lines.end());
    }
}

} // namespace
