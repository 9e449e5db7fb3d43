#pragma once
#include "framework/core/tyxString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// The two real ODBC drivers of the tests, registered in a private odbcinst.ini (ODBCSYSINI
// points at it), never in the system's. SQLite's driver runs on a file in a private
// folder; MariaDB's talks to the server that scripts/test starts on 127.0.0.1.
namespace odbctest {

constexpr const char* sqliteDriver = "VexaTestSQLite";
constexpr const char* mariaDbDriver = "VexaTestMariaDB";

// The driver a parameterised test runs on, named "SQLite" or "MariaDB" in the test names
// (the MariaDB ones are filtered out where no server runs).
enum class Driver { Sqlite, MariaDb };

inline std::string driverName(const ::testing::TestParamInfo<Driver>& info)
{
    return info.param == Driver::Sqlite ? "SQLite" : "MariaDB";
}

// The private folder of the driver registry and of the SQLite files; made once per run.
inline const std::string& privateFolder()
{
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-odbc-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return std::string();
        std::ofstream(pattern + "/odbcinst.ini")
            << "[" << sqliteDriver << "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n\n"
            << "[" << mariaDbDriver << "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so\n";
        std::ofstream(pattern + "/odbc.ini") << "";
        ::setenv("ODBCSYSINI", pattern.c_str(), 1);
        ::setenv("ODBCINSTINI", "odbcinst.ini", 1);
        ::setenv("ODBCINI", (pattern + "/odbc.ini").c_str(), 1);
        return pattern;
    }();
    return folder;
}

// Registers the drivers before any test (the driver manager reads ODBCSYSINI when its
// first environment handle is made) and removes the folder at the end of the run.
class Environment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_FALSE(privateFolder().empty()); }
    void TearDown() override
    {
        std::error_code ignored;
        if (!privateFolder().empty())
            std::filesystem::remove_all(privateFolder(), ignored);
    }
};

// Registered once in every test program that includes this header.
inline const auto* const odbcEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

inline std::string uniqueName(const std::string& prefix)
{
    static std::mt19937_64 random{std::random_device{}()};
    return prefix + std::to_string(random() % 1000000000ULL);
}

// A connection string for a new SQLite file in the private folder.
inline tyxString sqliteConnectionString(const std::string& fileName)
{
    return utf8ToWide("Driver={" + std::string(sqliteDriver) + "};Database=" + privateFolder() + "/" + fileName
                      + ";");
}

// The MariaDB server of the test run; empty with reason set when its variables are missing.
struct MariaDbServer {
    std::string port;
    std::string user;
    std::string password;
    std::string reason;

    static MariaDbServer fromEnvironment()
    {
        MariaDbServer server;
        const char* port = std::getenv("VEXA_MARIADB_PORT");
        const char* user = std::getenv("VEXA_MARIADB_USER");
        const char* password = std::getenv("VEXA_MARIADB_PASSWORD");
        if (!port || !*port || !user || !*user || !password) {
            server.reason = "the MariaDB test server is not running: VEXA_MARIADB_PORT, VEXA_MARIADB_USER and "
                            "VEXA_MARIADB_PASSWORD are not set (scripts/test starts it)";
            return server;
        }
        server.port = port;
        server.user = user;
        server.password = password;
        return server;
    }

    bool available() const { return reason.empty(); }

    tyxString connectionString(const std::string& database) const
    {
        std::string text = "Driver={" + std::string(mariaDbDriver) + "};Server=127.0.0.1;Port=" + port
                           + ";Uid=" + user + ";Pwd={" + password + "};CHARSET=utf8mb4;";
        if (!database.empty())
            text += "Database=" + database + ";";
        return utf8ToWide(text);
    }
};

} // namespace odbctest
