#pragma once
#include "app/shell/LoginThrottle.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"
#include "framework/ui/tyxToolBar.h"

// The "Login" card: user name, password, Login and Exit (sent to the frame as 55000 and
// 55001), and the tool bar's "Rebuild Database" (7001) and "Export Database" (7002). Both
// tools ask the administrator password first: nothing here runs before a login without it.
// The login and that password share one throttle: while it makes the next attempt wait,
// the card counts the seconds down with the Login button disabled, and the loop runs on.
class App_LoginPanel : public tyxTablePanel, public tyxActionHandler, public tyxTimerHandler {
public:
    static constexpr int loginCommand = 55000;
    static constexpr int exitCommand = 55001;
    static constexpr int rebuildCommand = 7001;
    static constexpr int exportCommand = 7002;

    App_LoginPanel();
    ~App_LoginPanel() override;

    // Captions, the last user, the layout. Once, by the frame.
    void layoutLoginPanel(const tyxString& version);
    void actionPerformed(ActionEvent& event) override;

    // The version check's and the tool's rebuild; its texts go to the message label.
    void rebuildDatabase();
    // After a login or a logout: the last user stays, the password box is emptied.
    void showLastUser(const tyxString& userName);

    // False while the throttle makes attempts wait (the card shows how long).
    bool attemptAllowed();
    // A refused password of userName: logged with the name (never the password), counted,
    // and the countdown starts once attempts have to wait.
    void attemptRefused(const tyxString& userName);
    void attemptSucceeded() { throttle.succeeded(); }
    void timerFired(std::int64_t timerId) override;

    tyxTextField& getUserNameField() { return userNameField; }
    tyxTextField& getPasswordField() { return passwordField; }
    tyxButton& getLoginButton() { return loginButton; }
    tyxButton& getExitButton() { return exitButton; }
    tyxToolBar& getToolBar() { return toolBar; }
    tyxLabel& getMessageLabel() { return messageLabel; }

private:
    // The administrator password, asked before a tool runs; true when it was right.
    bool administratorConfirmed();
    void openExportMenu(const ActionEvent& event);
    // Shows what is left of the wait; at its end the button is enabled and the text goes.
    void showCountdown();

    LoginThrottle throttle;
    tyxTimer countdown;

    tyxToolBar toolBar;
    tyxButton loginButton;
    tyxButton exitButton;
    tyxTablePanel formPanel;
    tyxString versionText;
    tyxLabel editionLabel;
    tyxLabel versionLabel;
    tyxLabel userNameCaption;
    tyxLabel passwordCaption;
    tyxLabel hintLabel;
    tyxLabel messageLabel;
    tyxTextField userNameField;
    tyxTextField passwordField;
};
