#pragma once
#include "app/dashboards/EmailSettings.h"
#include "framework/core/tyxString.h"
#include "tests/support/SmtpTestServer.h"

// The store's mail account pointed at the test server's STARTTLS listener with its login.
inline EmailAccount testEmailAccount(const SmtpServer& server)
{
    EmailAccount account;
    account.fromAddress = u"shop@example.test";
    account.server = u"127.0.0.1";
    account.port = utf8ToWide(server.starttls);
    account.userName = utf8ToWide(server.user);
    account.password = utf8ToWide(server.password);
    return account;
}
