// Stations selling at once, each a process with its own connection to one database (a
// SQLite file, or a MariaDB server database): no save is refused for another station's
// locks, and the books come out exact.
#include "OrderFixture.h"
#include "StationWorkload.h"

#include <cstdio>

class Stations : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(stations::seed(database.get(), false)) << lastError();
        // The stations get connections of their own; none is carried across the fork.
        database->disconnect();
    }

    std::function<int(tyxDatabase&)> connector() const
    {
        return [this](tyxDatabase& db) {
            db.setDatabaseType(database->getDatabaseType());
            return onMariaDb() ? connectServer(db) : db.connect(path(u"main.db"), u"", u"", u"", u"", u"", 0);
        };
    }

    stations::Summary runAndCheck(const std::vector<stations::Plan>& plans, const char* what)
    {
        std::vector<std::string> failures;
        const std::vector<stations::Tally> tallies = stations::runAll(plans, connector(), folder, failures);
        EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
        const stations::Summary summary = stations::summarize(tallies, plans);
        EXPECT_EQ(connector()(*database), 1) << lastError();
        const std::vector<std::string> off = stations::booksOff(database.get());
        EXPECT_TRUE(off.empty()) << off.size() << " off, first: " << off.front();
        std::printf("%s on %s: %d saved, refused %d for locks, %d changed elsewhere, %d other; "
                    "save p50 %.1f ms, p99 %.1f ms, longest %.1f ms; %.0f saves/s\n",
                    what, onMariaDb() ? "MariaDB" : "SQLite", summary.saved, summary.refusedForLocks,
                    summary.refusedChanged, summary.refusedOther, summary.p50, summary.p99, summary.longest,
                    summary.savesPerSecond);
        EXPECT_EQ(summary.refusedForLocks, 0);
        EXPECT_EQ(summary.refusedOther, 0) << summary.firstOtherError;
        return summary;
    }
};

TEST_F(Stations, TwoStationsSellingTheSameProductsInOppositeLineOrderAreNeverRefused)
{
    std::vector<stations::Plan> plans(2);
    for (int i = 0; i < 2; ++i) {
        plans[i].orders = 300;
        plans[i].seed = i;
        plans[i].twoProducts = true;
        plans[i].reversed = i == 1;
    }
    const stations::Summary summary = runAndCheck(plans, "two stations, opposite line order");
    EXPECT_EQ(summary.saved, 600);
    EXPECT_EQ(count("OrderHeader"), 600);
}

TEST_F(Stations, EightStationsAtOnceAreRefusedOnlyForOrdersChangedElsewhereAndKeepTheBooksExact)
{
    // Seven ring up new orders; the eighth keeps saving again the newest order of another.
    std::vector<stations::Plan> plans(8);
    for (int i = 0; i < 8; ++i) {
        plans[i].orders = 200;
        plans[i].seed = 100 + i;
        plans[i].resaves = i == 7;
    }
    const stations::Summary summary = runAndCheck(plans, "eight stations");
    EXPECT_EQ(summary.refusedChangedByNewOrders, 0);
    EXPECT_EQ(count("OrderHeader"), 7 * 200);
    // No save waited out the whole lock wait (5 s unless set).
    EXPECT_LT(summary.longest, 5000);
}
