#include "ShellFixture.h"

#include "app/records/ClockInOutRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/shell/App_ClockCardDialog.h"
#include "app/shell/LoanCalculator.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

TEST(LoanPayment, AnnuityInterestFreeAndNoPayments)
{
    struct Case {
        double principal, rate;
        int payments;
        double payment;
    };
    const Case cases[] = {
        {1000, 0, 12, 83.333}, {1000, 0.009, 12, 83.333}, {1000, 0.01, 12, 83.3379},
        {10000, 6, 36, 304.2194}, {1000, -5, 10, 100}, {1000, 6, 0, 1000}, {1000, 6, -3, 1000},
    };
    for (const Case& c : cases) {
        double held = 0;
        EXPECT_NEAR(ComputeLoanPayment(c.principal, c.rate, c.payments, held), c.payment, 0.001)
            << c.principal << " " << c.rate << " " << c.payments;
        EXPECT_DOUBLE_EQ(held, ComputeLoanPayment(c.principal, c.rate, c.payments, held));
    }
    double shown = 0;
    EXPECT_EQ(tyxString::fromDouble(ComputeLoanPayment(1000, 0.01, 12, shown), 2).toUtf8(), "83.34");
}

class UtilitiesTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        App_Software::instance()->setWholesaleEdition();
        settings = folder + "/VexaWholesale.ini";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"), utf8ToWide(settings));
        EmployeeRecord employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Lee";
        employee.UserName = u"ann";
        employee.setPassword(u"pw-1");
        tyxString error;
        ASSERT_EQ(employee.save(error), 1) << utf8(error);
        ann = utf8(employee.getUid());
    }
    std::string settings;
    std::string ann;
};

TEST_F(UtilitiesTest, ClockCardMessagesAndTheRowsWritten)
{
    const tyxString today = todayYYYYMMDD();
    struct Step {
        int clockIn;
        const char16_t* user;
        const char16_t* password;
        const char16_t* time;
        const char* text;
        bool closes;
    };
    const Step steps[] = {
        {1, u"", u"pw-1", u"080000", "Please select/enter your user name", false},
        {1, u"Admin", u"wrong", u"080000", "The ADMIN user is not permitted to clock in", false},
        {1, u"ann", u"PW-1", u"080000", "Invalid password", false},
        {1, u"ann", u"pw-1", u"0800", "Error retrieving the current system time!", false},
        {0, u"ann", u"pw-1", u"080000", "This user is not clocked in.", false},
        {1, u"ann", u"pw-1", u"080130", "You are now clocked-in", true},
        {1, u"ann", u"pw-1", u"080500", "This user has already clocked in", true},
        {0, u"ann", u"pw-1", u"120000", "You are now clocked-out", true},
        {0, u"ann", u"pw-1", u"120500", "This user is not currently clocked in", true},
        {1, u"ann", u"pw-1", u"130000", "You are now clocked-in", true},
        {0, u"ann", u"pw-1", u"170000", "You are now clocked-out", true}, // the open row, not the newest
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        const ClockOutcome outcome = clockEmployee(s.clockIn, s.user, s.password, today, s.time);
        EXPECT_EQ(utf8(outcome.text), s.text);
        EXPECT_EQ(outcome.closes, s.closes);
    }
    EXPECT_EQ(rows("SELECT ClockInTime || '-' || ClockOutTime FROM ClockInOutRecord WHERE ClockedInEmployeeID = '" + ann +
                   "' AND ClockInDate = '" + utf8(today) + "' ORDER BY ClockInTime"),
              (std::vector<std::string>{"0801-1200", "1300-1700"}));
}

TEST_F(UtilitiesTest, CalculatorIsTheSettingsProgramStartedWithoutAShell)
{
    const std::string bin = folder + "/bin";
    std::filesystem::create_directories(bin);
    const std::string record = folder + "/started.txt";
    const std::string standIn = bin + "/desk-calc";
    std::ofstream(standIn) << "#!/bin/sh\necho \"$0 $#\" > " << record << "\n";
    ::chmod(standIn.c_str(), 0755);
    ScopedEnvironmentVariable path("PATH", bin + ":" + std::string(std::getenv("PATH")));

    struct Case {
        const char* settingsText;
        bool started;
    };
    const Case cases[] = {
        {"[Utilities]\nCalculatorProgram=desk-calc\n", true},
        // A whole command line is one program name here: nothing runs through a shell.
        {"[Utilities]\nCalculatorProgram=desk-calc; touch hacked\n", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(record);
        std::ofstream(settings) << c.settingsText;
        runCalculator();
        for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(std::filesystem::exists(record), c.started) << c.settingsText;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/hacked"));
    std::ifstream log(folder + "/VexaWholesaleLog.txt");
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(logged.find("The calculator cannot be started"), std::string::npos) << logged;
}

} // namespace
