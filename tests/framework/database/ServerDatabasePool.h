#pragma once
#include "framework/database/ODBCConnection.h"
#include "tests/framework/database/OdbcTestDrivers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace odbctest {

// A database of the MariaDB test server for one test. Nothing is dropped while tests run:
// the databases live until the run throws the server away, as dropping tables or databases
// while other tests read the server's catalogue upsets this server.
//
// A bare database is a new, empty one. An all-tables database comes from a pool whose
// databases pass from test to test, because making every table of the program for each
// test keeps the server's data dictionary busy when many tests run at once: a test takes
// the first free place of the pool (a named lock held on the pool's own connection for as
// long as the test runs, released by the server even when the test dies); while the
// place's database holds the tables exactly as the schema build left them (their columns,
// indexes and triggers), only their rows are deleted and the build is not run again, and
// otherwise the place moves on to a new database.
class ServerDatabasePool {
public:
    enum class Kind { Bare, AllTables };

    bool claim(const MariaDbServer& server, Kind kind, std::string& error)
    {
        if (!admin.connectWithString(server.connectionString(""))) {
            error = admin.getLastError().toUtf8();
            return false;
        }
        if (kind == Kind::Bare) {
            name = uniqueName("vexa_bare_");
            return create(error);
        }
        for (int slot = 0; slot < 256 && place.empty(); ++slot) {
            tyxString taken;
            const std::string candidate = "vexa_all_" + std::to_string(slot);
            if (!admin.queryValue(utf8ToWide("SELECT GET_LOCK('" + candidate + "', 0)"), {}, taken)) {
                error = admin.getLastError().toUtf8();
                return false;
            }
            if (taken == u"1")
                place = candidate;
        }
        if (place.empty()) {
            error = "no free place in the test server's pool of databases";
            return false;
        }
        const State last = readState();
        name = place + "_" + std::to_string(last.generation);
        if (!last.schema.empty() && last.schema == schemaText()) {
            ready = true;
            return deleteRows(error);
        }
        // Never built, or changed by its last test: a new database takes the place.
        name = place + "_" + std::to_string(last.generation + 1);
        writeState({last.generation + 1, ""});
        return create(error);
    }

    // The database's name on the server.
    const std::string& database() const { return name; }
    // True when the database already holds the schema build's tables, empty of rows.
    bool holdsAllTables() const { return ready; }

    // Remembers the tables as they stand right after the schema build, so that the next
    // holder that finds them so can keep them.
    void rememberBuiltSchema()
    {
        if (place.empty())
            return;
        ready = true;
        writeState({readState().generation, schemaText()});
    }

    void release()
    {
        admin.disconnect(); // a place's lock goes with the connection
        name.clear();
        place.clear();
    }

private:
    bool run(const std::string& sql, std::string& error)
    {
        if (admin.execute(utf8ToWide(sql), {}))
            return true;
        error = sql + ": " + admin.getLastError().toUtf8();
        return false;
    }

    // The first column of every row of a query, "" for NULL.
    std::vector<std::string> column(const std::string& sql)
    {
        std::vector<std::string> values;
        const ODBCConnection::StatementHandle statement = admin.openQuery(utf8ToWide(sql), {});
        if (!statement)
            return values;
        for (bool more = admin.fetchFirst(statement); more; more = admin.fetchNext(statement)) {
            tyxString value;
            bool isNull = false;
            admin.getText(statement, 0, value, &isNull);
            values.push_back(isNull ? std::string() : value.toUtf8());
        }
        admin.closeStatement(statement);
        return values;
    }

    std::vector<std::string> tables(const std::string& type)
    {
        return column("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '" + name +
                      "' AND TABLE_TYPE = '" + type + "' ORDER BY TABLE_NAME");
    }

    // Every column, index and trigger of the database, one line each, in a fixed order.
    std::string schemaText()
    {
        const std::string where = " WHERE TABLE_SCHEMA = '" + name + "'";
        std::ostringstream text;
        for (const std::string& line :
             column("SELECT CONCAT_WS(' ', TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLLATION_NAME, "
                    "COLUMN_DEFAULT, EXTRA) FROM information_schema.COLUMNS" + where +
                    " ORDER BY TABLE_NAME, ORDINAL_POSITION"))
            text << "column " << line << '\n';
        for (const std::string& line :
             column("SELECT CONCAT_WS(' ', TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART) "
                    "FROM information_schema.STATISTICS" + where + " ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"))
            text << "index " << line << '\n';
        for (const std::string& line :
             column("SELECT CONCAT_WS(' ', TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, "
                    "MD5(ACTION_STATEMENT)) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '" + name +
                    "' ORDER BY TRIGGER_NAME"))
            text << "trigger " << line << '\n';
        for (const std::string& line : tables("VIEW"))
            text << "view " << line << '\n';
        return text.str();
    }

    // Every row goes, and the row numbers start again from 1 as in new tables: the tests
    // read the numbers their first rows get.
    bool deleteRows(std::string& error)
    {
        for (const std::string& table : tables("BASE TABLE"))
            if (!run("DELETE FROM " + name + ".`" + table + "`", error))
                return false;
        for (const std::string& table :
             column("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '" + name +
                    "' AND AUTO_INCREMENT > 1"))
            if (!run("ALTER TABLE " + name + ".`" + table + "` AUTO_INCREMENT = 1", error))
                return false;
        return true;
    }

    bool create(std::string& error)
    {
        return run("CREATE DATABASE IF NOT EXISTS " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin", error);
    }

    // What a place of the pool knows of its database: its generation (the database's name
    // ends in it) and its schema right after the build, empty until built. Kept in the run's
    // folder when scripts/test or scripts/with-servers made one, else in this program's.
    struct State {
        int generation = 0;
        std::string schema;
    };
    std::string stateFile() const
    {
        const char* run = std::getenv("VEXA_TEST_RUN_DIR");
        const std::string folder = (run && *run ? std::string(run) : privateFolder()) + "/mariadb-pool";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        return folder + "/" + place;
    }
    State readState() const
    {
        State state;
        std::ifstream in(stateFile());
        if (!(in >> state.generation))
            return {};
        in.ignore(1);
        std::ostringstream text;
        text << in.rdbuf();
        state.schema = text.str();
        return state;
    }
    void writeState(const State& state) const
    {
        std::ofstream(stateFile(), std::ios::trunc) << state.generation << '\n' << state.schema;
    }

    ODBCConnection admin;
    std::string place; // of an all-tables database
    std::string name;
    bool ready = false;
};

} // namespace odbctest
