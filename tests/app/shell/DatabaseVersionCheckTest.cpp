/*
 * Compares the version stored in the DatabaseVersion table with the program's, and runs the
 * rebuild that brings the stored one up to date. The tests write version rows with plain SQL, call
 * checkDatabaseVersion and look at its result, at the queued modal answers and at the texts left
 * in unansweredBoxes. The rebuild tests collect the progress texts through a callback and then
 * read the tables back with SQL.
 */
#include "app/shell/DatabaseRebuild.h"
#include "app/shell/DatabaseVersionCheck.h"

#include "ShellFixture.h"

#include "app/records/DatabaseVersionRecord.h"
#include "app/records/SchemaCreation.h"
#include "framework/core/App_Software.h"
#include "framework/core/GlobalObjects.h"
#include "framework/ui/tyxFrame.h"

namespace {

const std::string outdated = "Warning: Your database is outdated. Click OK to rebuild the database.";

// Built on each call because the web address comes from the App_Software instance; a constant like
// the one above would ask for it during static initialization, before main runs.
std::string olderSoftware()
{
    return "You are running an older version of the software: You are using an older version of the software, "
           "please download the latest update from\nour website at " +
           App_Software::instance()->getWebAddress().toUtf8();
}

} // namespace

class DatabaseVersionCheckTest : public ShellFixture {
protected:
    // Deletes every row first, so at most one is left. Null leaves the table empty, while ""
    // stores a row with an empty version; the two are separate cases below.
    void setVersionRow(const char* version)
    {
        exec("DELETE FROM DatabaseVersion");
        if (version)
            exec(std::string("INSERT INTO DatabaseVersion (tyxuid, isactive, VersionNo) VALUES ('v1', 'Y', '") +
                 version + "')");
    }

    // Runs the rebuild, collecting what it reports.
    bool rebuild(std::vector<std::string>& texts)
    {
        return rebuildDatabaseSchema(database.get(), [&texts](const tyxString& text) { texts.push_back(utf8(text)); });
    }
};

TEST_F(DatabaseVersionCheckTest, VersionsAreComparedWithATolerance)
{
    DatabaseVersionRecord::createTable(database.get());
    struct Case {
        const char* stored; // null: no row
        int result;
        bool warns;
        std::string box;
    };
    // Against 2.26, the stored 2.265 is 0.005 away and passes in silence, 2.25 is 0.01 below and
    // counts as outdated, and 2.3 is 0.04 above: it warns but still returns 1. No row, an empty
    // text and a text that is no number all end like an old version.
    const Case cases[] = {
        {"2.26", 1, false, ""},         {"2.25", 0, true, outdated}, {"2.265", 1, false, ""},
        {"2.3", 1, true, olderSoftware()}, {nullptr, 0, true, outdated}, {"", 0, true, outdated},
        {"new", 0, true, outdated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no row");
        setVersionRow(c.stored);
        if (c.warns)
            native::pushModalAnswer({3, ""});
        EXPECT_EQ(checkDatabaseVersion(u"2.26"), c.result);
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "a warning takes its answer";
        // An answer that a failing case left unused would otherwise be taken by the next check.
        native::clearModalAnswers();

        // The same again with nothing queued, to read the box it shows.
        unansweredBoxes.clear();
        checkDatabaseVersion(u"2.26");
        EXPECT_EQ(unansweredBoxes, c.warns ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }

    // The row left from the last case holds "new" and would give 0, so a 1 can only come from the
    // active row.
    exec("UPDATE DatabaseVersion SET isactive = 'N'");
    exec("INSERT INTO DatabaseVersion (tyxuid, isactive, VersionNo) VALUES ('v2', 'Y', '2.26')");
    EXPECT_EQ(checkDatabaseVersion(u"2.26"), 1) << "an inactive row is not read";
}

TEST_F(DatabaseVersionCheckTest, ADatabaseWithoutTheTableCountsAsVersionZero)
{
    tyxFrame frame;
    theApplication().setMainWindow(&frame);
    native::pushModalAnswer({3, ""});
    EXPECT_EQ(checkDatabaseVersion(programVersion()), 0);
    // The frame is a local, so the application must let go of its address before the test returns.
    theApplication().setMainWindow(nullptr);
}

TEST_F(DatabaseVersionCheckTest, RebuildCreatesTheTablesAndExactlyOneVersionRow)
{
    std::vector<std::string> texts;
    ASSERT_TRUE(rebuild(texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"Rebuilding the Database, Please wait",
                                               "Rebuilding the database completed successfully"}));
    EXPECT_EQ(rows("SELECT VersionNo, isactive FROM DatabaseVersion"), std::vector<std::string>{"2.26|Y"});
    EXPECT_EQ(checkDatabaseVersion(programVersion()), 1) << "no box after the rebuild";

    // A row of the user's data, to show that a second rebuild keeps what the tables hold.
    exec("INSERT INTO Customer (tyxuid, isactive, FirstName) VALUES ('c1', 'Y', 'Ann')");
    texts.clear();
    ASSERT_TRUE(rebuild(texts));
    EXPECT_EQ(rows("SELECT VersionNo FROM DatabaseVersion"), std::vector<std::string>{"2.26"})
        << "the same value rewritten, no second row";
    EXPECT_EQ(rows("SELECT FirstName FROM Customer"), std::vector<std::string>{"Ann"});

    setVersionRow("2.25");
    native::pushModalAnswer({3, ""});
    ASSERT_EQ(checkDatabaseVersion(programVersion()), 0);
    ASSERT_TRUE(rebuild(texts));
    EXPECT_EQ(rows("SELECT VersionNo FROM DatabaseVersion"), std::vector<std::string>{"2.26"});
    EXPECT_EQ(checkDatabaseVersion(programVersion()), 1);
    EXPECT_TRUE(unansweredBoxes.empty());
}

TEST_F(DatabaseVersionCheckTest, ARebuildThatCannotWriteReportsFailureAndWritesNoRow)
{
    struct Case {
        const char* name;
        bool schemaFirst;
    };
    // The fresh case must come first: both run on one database, and the second leaves its tables
    // there.
    for (const Case& c : {Case{"fresh file", false}, Case{"file with every table", true}}) {
        SCOPED_TRACE(c.name);
        if (c.schemaFirst) {
            ASSERT_TRUE(createAllTables(database.get()));
        }
        // SQLite refuses changes while this is on but still answers queries. It goes off before
        // the first ASSERT, which could leave the test early.
        exec("PRAGMA query_only = ON");
        std::vector<std::string> texts;
        EXPECT_FALSE(rebuild(texts));
        exec("PRAGMA query_only = OFF");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].rfind("Rebuilding the database failed: ", 0), 0u) << texts[1];
        EXPECT_GT(texts[1].size(), std::string("Rebuilding the database failed: ").size());
        // On the fresh file the table may not exist, and counting its rows would itself fail, so a
        // missing table counts as 0 rows.
        const std::string versions = single("SELECT COUNT(*) FROM sqlite_master WHERE name = 'DatabaseVersion'") == "1"
                                         ? single("SELECT COUNT(*) FROM DatabaseVersion")
                                         : "0";
        EXPECT_EQ(versions, "0");
    }
}
