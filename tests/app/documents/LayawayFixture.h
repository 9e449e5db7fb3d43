/*
 * Prepares a shop with one layaway item and gives tests the steps to pay for it and the figures to
 * check afterwards. SetUp stores the rows and keeps the item's key, which figures() later uses to
 * find the layaway and its payments. A test that pays by card calls useGateway first and goes on
 * when it returns true. The cipher key and the current user belong to the whole process, so
 * TearDown puts them back for the tests that follow.
 */
#pragma once
#include "DocumentsFixture.h"

#include "app/records/LayawayRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxIniFile.h"

#include <cstdlib>
#include <string>

// A customer, cash and card methods, a product and a layaway item of 100.00, with the card
// service stand-in (when the servers run) as the gateway, read back by plain SELECTs.
class LayawayFixture : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        static const unsigned char key[16] = {0x21, 0x43, 0x65, 0x87, 0xa9, 0xcb, 0xed, 0x0f,
                                              0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0};
        // The fixed key is set before the first record is saved, so the fixture does not depend on
        // a key file.
        setFieldCipherKey(key);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        for (auto [name, type] : {std::pair{u"Cash", u"Cash"}, std::pair{u"Visa", u"CreditCard"}}) {
            PaymentMethodRecord method;
            method.Name = name;
            method.PaymentType = type;
            tyxString error;
            // A save returns 1 on success. A failure here ends SetUp, and the test body is then
            // not run.
            ASSERT_EQ(method.save(error), 1) << utf8(error);
        }
        // The customer and the products go in by SQL, which gives them known keys that the layaway
        // item and the queries can name.
        exec("INSERT INTO Customer (tyxuid, isActive, Name, AddressLine1, Telephone, Email, Note, Balance) VALUES "
             "('C1', 'Y', 'Ann Lee', '1 Main St', '555-0101', 'ann@example.com', 'Pays on Fridays', 0)");
        // One product of each kind: P1 is ordinary and taxable, P2 a tax-exempt service, P3 a
        // taxable rental.
        exec("INSERT INTO Product (tyxuid, isActive, Sku, Name, Price, IsTaxExempt, IsServiceProduct, "
             "IsRentalProduct) VALUES ('P1', 'Y', 'BIKE-1', 'Road Bike', 100, 'N', 'N', 'N'), "
             "('P2', 'Y', 'BIKE-2', 'Bike Tune-up', 30, 'Y', 'Y', 'N'), "
             "('P3', 'Y', 'BIKE-3', 'Bike Hire 100%', 15, 'N', 'N', 'Y')");
        LayawayRecord item;
        item.CustomerID = u"C1";
        item.ProductID = u"P1";
        item.Sku = u"BIKE-1";
        item.Name = u"Road Bike";
        item.OrderQuantity = 1;
        item.UnitPrice = 100;
        tyxString error;
        ASSERT_EQ(item.save(error), 1) << utf8(error);
        // No key was set on the item, so it is read back after the save.
        itemId = item.getUid();
    }

    // Runs even when SetUp stopped early. The process-wide settings are put back first, then the
    // base fixture closes down.
    void TearDown() override
    {
        useFieldCipherKeyFile();
        theApplication().setCurrentUser(u"", u"", u"");
        DocumentsFixture::TearDown();
    }

    // The stand-in scripts/servers/gateway.sh, as the tests of the sales folder reach it.
    bool useGateway()
    {
        // An unset variable becomes an empty text, because a std::string must not be built from a
        // null pointer.
        auto get = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
        const std::string host = get("VEXA_GATEWAY_HOST"), testHost = get("VEXA_GATEWAY_TEST_HOST"),
                          caFile = get("VEXA_GATEWAY_CA_FILE");
        requests = get("VEXA_GATEWAY_REQUESTS");
        // With one of the four variables missing, the method gives up before it touches the
        // settings file or the gateway.
        if (host.empty() || testHost.empty() || caFile.empty() || requests.empty())
            return false;
        tyxIniFile settings;
        settings.setValue(u"PaymentGateway", u"ProductionHost", utf8ToWide(host));
        settings.setValue(u"PaymentGateway", u"TestHost", utf8ToWide(testHost));
        settings.setValue(u"PaymentGateway", u"ConnectTimeout", u"5");
        settings.setValue(u"PaymentGateway", u"Timeout", u"3");
        settings.setValue(u"Security", u"CAFile", utf8ToWide(caFile));
        if (!settings.saveAs(theApplication().getSettingsPath(), true))
            return false;
        // The process number and the test's name make the login differ between tests and between
        // test programs running side by side.
        login = utf8ToWide("layaway-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
        installedPaymentGateway()->setCredentials(login, u"secret-key");
        return true;
    }

    // In the payment dialog: the method, the amount (and a card's number, expiry and code
    // with Authorize), then Save.
    static Step pay(const char16_t* method, const char16_t* amount, bool card = false)
    {
        // The method and the amount are kept as bare pointers, so callers pass literals or text
        // that outlives the script.
        return [method, amount, card](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<App_PaymentDialog*>(&w);
            ASSERT_NE(d, nullptr) << "the payment dialog is not open";
            const int index = d->getTypeBox().findItemByText(method);
            ASSERT_GE(index, 0);
            // Selecting the list row and reporting the choice are two separate calls, and the step
            // makes both, in this order.
            d->getTypeBox().getList().setSelectedIndex(index);
            d->getTypeBox().itemChosen(index, u"", u"");
            d->getAmountField().setText(amount);
            if (card) {
                d->getReferenceField().setText(u"4111111111111111");
                d->getExpiryField().setText(u"1230");
                d->getSecurityCodeField().setText(u"123");
                w.paintNow(); // the card's fields and buttons are laid out as the user sees them
                clickAt(h, d->getAuthorizeButton().getBounds());
                // With a card this step ends at Authorize and does not press Save.
                return;
            }
            clickAt(h, d->getSaveButton().getBounds());
        };
    }
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }

    // Stored total | sum of the rows | balance due | customer balance.
    std::string figures() const
    {
        // The stored total and the sum of the payment rows are read separately, so a total that
        // drifts from its rows is seen. With an ItemTotal of 100, a stored 40 and one payment row
        // of 40, the text starts 40.00|40.00|60.00. SUM over no rows is null, which COALESCE turns
        // into 0.
        const std::string id = utf8(itemId);
        return single("SELECT printf('%.2f', PaymentsTotal) FROM Layaway WHERE tyxuid = '" + id + "'") + "|" +
               single("SELECT printf('%.2f', COALESCE(SUM(PaymentAmount), 0)) FROM OrderPayment WHERE "
                      "LayawayItemID = '" + id + "'") + "|" +
               single("SELECT printf('%.2f', ItemTotal - PaymentsTotal) FROM Layaway WHERE tyxuid = '" + id + "'") +
               "|" + single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = 'C1'");
    }

    tyxString itemId;
    // Empty until useGateway has succeeded.
    tyxString login;
    std::string requests;
};
