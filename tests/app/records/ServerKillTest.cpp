// The MariaDB server killed (SIGKILL) in the middle of a station's save, then started
// again: on a private server of the test's own, never the one the other tests share.
#include "OrderFixture.h"
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// A MariaDB server on 127.0.0.1 with its data in folder, without logins (it takes any
// user), with the server's durable defaults.
class PrivateServer {
public:
    // The data, the log files, the socket and the pid file are all placed below folder.
    explicit PrivateServer(std::string folder) : m_folder(std::move(folder)) {}
    ~PrivateServer() { kill(); }

    // Creates the data directory and picks the port; it must succeed before start(), which reads
    // both. The port is chosen once, so a second start() listens where connected clients already
    // look.
    bool install()
    {
        std::vector<std::string> arguments{"mariadb-install-db", "--no-defaults", "--datadir=" + m_folder + "/data",
                                           "--auth-root-authentication-method=normal", "--skip-test-db"};
        // MariaDB refuses to run as root unless told to by name. The option goes in at index 2
        // because --no-defaults has to stay the first option after the program name.
        if (::getuid() == 0)
            arguments.insert(arguments.begin() + 2, "--user=root");
        m_port = freePort();
        return m_port > 0 && run(arguments, m_folder + "/install.log", true) > 0;
    }

    // Starts the server and waits until it answers.
    bool start()
    {
        // An absolute path makes execvp skip the PATH search, and /usr/sbin is often not on an
        // ordinary user's PATH.
        std::vector<std::string> arguments{"/usr/sbin/mariadbd", "--no-defaults", "--datadir=" + m_folder + "/data",
                                           "--bind-address=127.0.0.1", "--port=" + std::to_string(m_port),
                                           "--socket=" + m_folder + "/mysqld.sock", "--pid-file=" + m_folder + "/pid",
                                           "--skip-name-resolve", "--skip-grant-tables",
                                           "--innodb-buffer-pool-size=16M", "--log-error=" + m_folder + "/error.log"};
        if (::getuid() == 0)
            arguments.insert(arguments.begin() + 2, "--user=root");
        m_pid = run(arguments, m_folder + "/server.log", false);
        // A positive pid only says that the fork worked, so readiness is tested by connecting: up
        // to 300 tries with 100 ms between them, at least 30 seconds before giving up. A failed
        // fork skips the loop and returns false at once.
        for (int i = 0; m_pid > 0 && i < 300; ++i) {
            ODBCConnection probe;
            if (probe.connectWithString(connectionString("")))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // SIGKILL, as a power cut or an out-of-memory kill ends it.
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        // Waiting reaps the child and returns only once the process is gone, so a following
        // start() does not meet the old one still holding the port and the data files.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // Makes a second call, such as the destructor's after a kill in the test, return without
        // signalling a pid that may by then belong to another process.
        m_pid = -1;
    }

    // An empty database leaves the Database key out, which the start-up probe and the first
    // connection need because shop does not exist yet.
    tyxString connectionString(const std::string& database) const
    {
        return utf8ToWide("Driver={" + std::string(odbctest::mariaDbDriver) + "};Server=127.0.0.1;Port=" +
                          std::to_string(m_port) + ";Uid=root;Pwd=;" +
                          (database.empty() ? std::string() : "Database=" + database + ";"));
    }
    int port() const { return m_port; }

private:
    // Binding to port 0 lets the kernel choose an unused port, and getsockname reads the choice
    // back. Gives -1 when any step fails, which install() turns into false.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    // Runs a program with its output into log; waits for it (the exit code 0 gives 1)
    // or returns its pid.
    static pid_t run(const std::vector<std::string>& arguments, const std::string& log, bool wait)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            // execvp wants a null-terminated array of char pointers. They point into arguments,
            // which the child has as its own copy after the fork. If execvp returns at all it has
            // failed, and _exit ends the child without running the test program's exit handlers or
            // flushing its buffers a second time.
            std::vector<char*> argv;
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        if (pid < 0 || !wait)
            return pid;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A program that could not be executed ends with 127, and one ended by a signal has no
        // exit code; both give -1.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : -1;
    }

    std::string m_folder;
    int m_port = -1;
    // Positive from a successful fork until kill() has reaped the child.
    pid_t m_pid = -1;
};

// The fixture's own database only tells which engine this run uses; the orders go to the private
// server.
class ServerKillTest : public RecordsFixture {};

TEST_F(ServerKillTest, TheSaveInFlightFailsWholeAndTheNextSaveAfterTheRestartSucceeds)
{
    if (!onMariaDb())
        GTEST_SKIP() << "the MariaDB run covers it";
    if (!std::filesystem::exists("/usr/sbin/mariadbd"))
        GTEST_SKIP() << "no MariaDB server program";
    // Declared before station, so it is destroyed after it, and its destructor ends the server on
    // an early return too.
    PrivateServer server(folder);
    ASSERT_TRUE(server.install()) << "see " << folder << "/install.log";
    ASSERT_TRUE(server.start()) << "see " << folder << "/error.log";
    {
        ODBCConnection admin;
        ASSERT_TRUE(admin.connectWithString(server.connectionString("")));
        ASSERT_TRUE(admin.execute(u"CREATE DATABASE shop CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin", {}));
    }
    tyxDatabase station;
    station.setDatabaseType(IDatabase::typeMariaDb);
    station.setBusyTimeoutSeconds(5);
    ASSERT_EQ(station.connect(u"shop", utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1",
                              tyxString::fromInt(server.port()), u"root", u"", 0),
              1);
    // The saves below are given no database, so station is made the application's.
    theApplication().setDatabase(&station, false);
    theApplication().setCurrentUser(u"E1", u"clerk", u"");
    OrderRecord::createTables(&station);
    OrderPaymentRecord::createTable(&station);
    CustomerRecord::createTable(&station);
    ProductRecord::createTable(&station);
    ProductPartRecord::createTable(&station);
    ASSERT_EQ(station.executeSql(u"INSERT INTO Customer (tyxuid, Name, Balance) VALUES ('C1', 'First', 0)"), 1);
    ASSERT_EQ(station.executeSql(u"INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, "
                                 u"IsRentalProduct) VALUES ('P1', 'Counted', 10, 1000, 'N', 'N')"),
              1);

    // Each successful save stores one order with one line and one payment, 2 units at 10 paid with
    // 20, and takes 2 from the stock.
    auto save = [&](tyxString& error) {
        OrderRecord order;
        order.CustomerID = u"C1";
        order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 2, 10, u"", u"", 0, 0, 0, 0, 0, 0, 0,
                      u"1", u"");
        PaymentData payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 20;
        return order.save({payment}, {}, 1, 1, error);
    };
    tyxString error;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(save(error), 1) << utf8(error);

    // The server dies at the third statement of the next save.
    int statements = 0;
    // Counting starts after the ten good saves. The test for exactly 3 kills the server once,
    // however many statements follow.
    station.getNativeConnection()->odbc()->setStatementObserver([&](const tyxString&) {
        if (++statements == 3)
            server.kill();
    });
    error = tyxString();
    EXPECT_EQ(save(error), 0);
    EXPECT_FALSE(error.isEmpty());
    // The observer refers to statements, a local that is destroyed before station, so it is taken
    // off here.
    station.getNativeConnection()->odbc()->setStatementObserver(nullptr);
    // While the server is down a save fails with a message a shop can act on and changes
    // nothing.
    error = tyxString();
    EXPECT_EQ(save(error), 0);
    EXPECT_NE(utf8(error).find(" cannot be reached. Nothing was saved; try again when it is back."), std::string::npos)
        << utf8(error);
    // rfind from position 0 can match only at the start, so this checks the message's first words.
    EXPECT_EQ(utf8(error).rfind("The database server 127.0.0.1", 0), 0u) << utf8(error);

    ASSERT_TRUE(server.start()) << "see " << folder << "/error.log";
    error = tyxString();
    // The test does not connect station again; the save itself has to get over the lost
    // connection.
    EXPECT_EQ(save(error), 1) << utf8(error);

    // Every order stored is whole: ten before the kill and the one after the restart.
    ODBCConnection check;
    // A connection of its own reads what the restarted server holds, apart from any state left in
    // station.
    ASSERT_TRUE(check.connectWithString(server.connectionString("shop")));
    auto number = [&](const char16_t* sql) {
        tyxString value;
        // A query that fails or finds no row leaves value empty, which matches none of the
        // expected numbers.
        if (const ODBCConnection::StatementHandle statement = check.openQuery(sql, {})) {
            if (check.fetchFirst(statement))
                check.getText(statement, 0, value);
            check.closeStatement(statement);
        }
        return utf8(value);
    };
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM OrderHeader"), "11");
    // Counts orders without exactly one line and one payment. With the totals of 11 below, it also
    // rules out lines or payments left without an order.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM OrderHeader h WHERE (SELECT COUNT(*) FROM OrderDetail d WHERE "
                     u"d.OrderID = h.tyxuid) <> 1 OR (SELECT COUNT(*) FROM OrderPayment p WHERE p.OrderID = "
                     u"h.tyxuid) <> 1"),
              "0");
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM OrderDetail"), "11");
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM OrderPayment"), "11");
    // 1000 less 11 orders of 2 units is 978; a stock change kept from either failed save would
    // make it lower.
    EXPECT_EQ(number(u"SELECT CurrentInventory FROM Product"), "978.00");
    theApplication().setCurrentUser(u"", u"", u"");
    // station ends with this test, so the application gets the fixture's database back first.
    theApplication().setDatabase(database.get(), false);
}

} // namespace
