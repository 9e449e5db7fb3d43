/*
 * Runs the cash drawer setup dialog through scripted clicks and checks its enabling rule, what OK
 * stores, and the connection test. A dialog lives for one runSetup call, so settings pass from one
 * run to the next through the record file alone. The last test maps COM2 to a pseudo terminal,
 * which receives the bytes a real drawer would get. The fixture logs a user in first, because the
 * opening log names the current user.
 */
#include "DialogScript.h"

#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/CashDrawer.h"
#include "tests/support/PseudoTerminal.h"

#include <filesystem>

namespace {

using DrawerSetup = App_CashDrawerSetupDialog;

class CashDrawerSetupDialog : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be tested here before the application object is used.
        if (HasFatalFailure())
            return;
        theApplication().setCurrentUser(u"E7", u"Ann", u"pw");
    }
    void runSetup(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            // Built inside the callback, so a second runSetup starts from a new dialog and shows
            // what was stored, not leftover control state.
            DrawerSetup setup;
            setup.showModal(&main);
        });
    }
    static Step clickPrinterBox()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<DrawerSetup*>(&w);
            // On failure this returns from the step, which keeps the null pointer from being used
            // on the next line.
            ASSERT_NE(dialog, nullptr);
            clickAt(h, dialog->getPrinterBox().getBounds());
        };
    }
    static Step clickOk() { return click<DrawerSetup>([](DrawerSetup& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step clickTest() { return click<DrawerSetup>([](DrawerSetup& d) -> const tyxButton& { return d.getTestButton(); }); }
    static Step clickCancel() { return click<DrawerSetup>([](DrawerSetup& d) -> const tyxButton& { return d.getCancelButton(); }); }
    // Here "on" means the printer box is unchecked and the drawer is opened through a port. The
    // Test button is expected to stay enabled in both states.
    static Step enablingIs(bool on)
    {
        return with<DrawerSetup>([on](DrawerSetup& d) {
            EXPECT_EQ(d.getCodesField().isEnabled(), on ? 1 : 0);
            EXPECT_EQ(d.getPortList().isEnabled(), on ? 1 : 0);
            EXPECT_EQ(d.getPortTypeGroup().isEnabled(), on ? 1 : 0);
            EXPECT_EQ(d.getOpenOnPaidBox().isEnabled(), on ? 1 : 0);
            EXPECT_EQ(d.getDrawerButtonBox().isEnabled(), on ? 1 : 0);
            EXPECT_EQ(d.getTestButton().isEnabled(), 1);
        });
    }
    std::filesystem::path recordPath() const { return folder / "tyxDrawer.dat"; }
};

TEST_F(CashDrawerSetupDialog, DefaultsEnablingRuleAndWarning)
{
    runSetup({with<DrawerSetup>([](DrawerSetup& d) {
                  EXPECT_EQ(d.getTitle().toUtf8(), "Cash Drawer Setup");
                  EXPECT_EQ(d.getPortTypeGroup().getSelectedText().toUtf8(), "Serial Port");
                  EXPECT_EQ(d.getPortList().getSelectedIndex(), -1);
                  EXPECT_EQ(d.getPrinterBox().isChecked(), 0);
                  EXPECT_EQ(d.getCodesField().getMaxLength(), 299);
              }),
              enablingIs(true), snapshot("cash_drawer_setup"), clickPrinterBox(), enablingIs(false), clickPrinterBox(),
              enablingIs(true), clickCancel()});
    // The printer box was clicked twice, yet one warning is expected, so just one direction of the
    // toggle raises it. The leading colon comes from an empty title.
    EXPECT_EQ(shown, (std::vector<std::string>{": Make sure your receipt printer is configured to automatically open "
                                               "the cash drawer. Consult your printer manual on how to do that."}));
    EXPECT_FALSE(std::filesystem::exists(recordPath())) << "Cancel saves nothing";
}

TEST_F(CashDrawerSetupDialog, OkStoresTheControlsAndReopensWithThem)
{
    runSetup({with<DrawerSetup>([](DrawerSetup& d) {
                  // 300 does not fit in a byte, so the first OK is refused and the dialog stays
                  // open. The next step corrects the text, and the second OK closes it. The
                  // accepted text is stored as typed, including the blank in "27, 112".
                  d.getCodesField().setText(u"27,300");
                  d.getPortList().setSelectedText(u"USB2");
                  d.getPortTypeGroup().setSelectedText(u"USB Port");
                  d.getDrawerButtonBox().setChecked(true);
              }),
              clickOk(), with<DrawerSetup>([](DrawerSetup& d) { d.getCodesField().setText(u"27, 112"); }), clickOk()});
    EXPECT_EQ(shown, (std::vector<std::string>{"Invalid codes.: The code \"300\" is not a whole number from 0 to 255."}));
    // The three flags start as the opposite of what is expected below, so a load that left them
    // alone would fail.
    bool printer = true, paid = true, button = false;
    tyxString port, type, codes, reserved;
    ASSERT_TRUE(loadCashDrawerSettings(printer, port, type, codes, reserved, paid, button));
    EXPECT_EQ(port.toUtf8() + "|" + type.toUtf8() + "|" + codes.toUtf8(), "USB2|USB Port|27, 112");
    EXPECT_FALSE(printer);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(button) << "the hidden option keeps its value";

    // Written past the dialog, to hand it values its own controls did not produce: a lower-case
    // port name and the printer flag set. With that flag on, the reopened dialog must start with
    // the port controls disabled.
    ASSERT_TRUE(writeCashDrawerSettings(true, u"com3", u"USB Port", u"7", u"", true, false));
    runSetup({with<DrawerSetup>([](DrawerSetup& d) {
                  EXPECT_EQ(d.getPortList().getSelectedText().toUtf8(), "COM3") << "matched ignoring case";
                  EXPECT_EQ(d.getPortTypeGroup().getSelectedText().toUtf8(), "USB Port");
                  EXPECT_EQ(d.getCodesField().getText().toUtf8(), "7");
                  EXPECT_EQ(d.getOpenOnPaidBox().isChecked(), 1);
                  EXPECT_EQ(d.getDrawerButtonBox().isChecked(), 0);
              }),
              enablingIs(false), clickCancel()});
}

TEST_F(CashDrawerSetupDialog, TestConnectionWritesTheFileFirstThenOpens)
{
    PseudoTerminal line;
    ASSERT_TRUE(line.ready());
    tyxIniFile settings;
    settings.load(theApplication().getSettingsPath());
    // The CashDrawer section maps a port name to a device path. The file is loaded before the key
    // is set so that saving it adds to the existing settings, and this has to be done before the
    // dialog tests the port.
    settings.setValue(u"CashDrawer", u"COM2", utf8ToWide(line.devicePath()));
    ASSERT_TRUE(settings.saveAs(theApplication().getSettingsPath(), true));
    runSetup({with<DrawerSetup>([](DrawerSetup& d) {
                  // The zero in the middle must arrive too, so the codes cannot be sent as
                  // zero-terminated text: all five bytes are expected at the other end.
                  d.getCodesField().setText(u"27 112 0 25 250");
                  d.getPortList().setSelectedText(u"COM2");
              }),
              clickTest(), clickCancel()});
    // Messages can land in two lists, shown and boxes, and a successful test adds to neither.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(line.received(), (std::vector<unsigned char>{27, 112, 0, 25, 250}));
    EXPECT_TRUE(std::filesystem::exists(recordPath())) << "stored before the test, kept after Cancel";
    std::ifstream log(folder / "tyxDrawerLog.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Searched for rather than compared whole, because the line starts with the time of the
    // opening.
    EXPECT_NE(text.find("opened by User  Ann   (User#  E7)\r\n"), std::string::npos) << text;
}

} // namespace
