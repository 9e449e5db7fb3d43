#pragma once
#include "DialogScript.h"
#include "ShellFixture.h"

#include "app/records/SchemaCreation.h"
#include "app/shell/App_ChangePassword.h"
#include "app/shell/MainFrame.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"

#include <fstream>
#include <memory>
#include <sstream>

// Every table, the fixture's folder as the data folder, and the main frame with its content
// built (the loop is not run: each test acts on the frame and the dialogs it opens).
class LoginFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        native::useVirtualClock(true); // the waits after failed logins pass at once
        startsFromAllTables = true;
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(buildAllTables(createAllTables));
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/VexaWholesale.ini"));
        frame = std::make_unique<KeltoPOSMainFrame>();
        frame->buildContent();
    }
    void TearDown() override
    {
        frame.reset();
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        ShellFixture::TearDown();
        native::useVirtualClock(false);
    }

    // As a user does: waits out the throttle, then types and presses Login.
    int loginAs(const tyxString& userName, const tyxString& password)
    {
        waitOutTheThrottle();
        return attemptLogin(userName, password);
    }
    // Presses Login at once, during a wait too.
    int attemptLogin(const tyxString& userName, const tyxString& password)
    {
        frame->getLoginPanel().getUserNameField().setText(userName);
        frame->getLoginPanel().getPasswordField().setText(password);
        return frame->login();
    }

    // Runs the loop (the virtual clock jumps from timer to timer) until the Login button is
    // enabled again; each distinct message shown meanwhile is kept. The time waited is returned.
    std::uint64_t waitOutTheThrottle(std::vector<std::string>* shown = nullptr)
    {
        App_LoginPanel& panel = frame->getLoginPanel();
        const std::uint64_t before = native::tickCount();
        native::Message message;
        while (panel.getLoginButton().isEnabled() == 0 && native::tickCount() - before < 60000 &&
               native::getMessage(message) > 0) {
            native::translateMessage(message);
            native::dispatchMessage(message);
            const std::string text = panel.getMessageLabel().getText().toUtf8();
            if (shown != nullptr && !text.empty() && (shown->empty() || shown->back() != text))
                shown->push_back(text);
        }
        return native::tickCount() - before;
    }

    // Runs the set-password dialog of the first administrator login.
    DialogScript::Step setPassword(const tyxString& password, const tyxString& confirmation)
    {
        return DialogScript::with<App_ChangePassword>([password, confirmation](App_ChangePassword& dialog) {
            dialog.getNewPasswordField().setText(password);
            dialog.getConfirmationField().setText(confirmation);
            dialog.onAccept();
        });
    }
    static DialogScript::Step cancel()
    {
        return [](tyxWindow& dialog) { dialog.onCancel(); };
    }

    std::string fileBytes(const std::string& name) const
    {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::unique_ptr<KeltoPOSMainFrame> frame;
};
