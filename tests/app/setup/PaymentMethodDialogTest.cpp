#include "StoreListsFixture.h"

#include "app/records/PaymentMethodRecord.h"
#include "app/setup/PaymentMethodDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxLabel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Methods = PaymentMethodDialog;

class PaymentMethodSetup : public StoreListsFixture {
protected:
    tyxString addMethod(const char16_t* name, const tyxString& type)
    {
        PaymentMethodRecord method;
        method.Name = name;
        method.PaymentType = type;
        tyxString error;
        EXPECT_EQ(method.save(error), 1) << utf8(error);
        return method.getUid();
    }
    void runMethods(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Methods dialog;
            dialog.showModal(&main);
        });
    }
    static Step clickButton(const tyxButton& (Methods::*button)() const)
    {
        return click<Methods>([button](Methods& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // A press on the method button with that caption, where the grid last painted it.
    static Step pressMethod(std::u16string caption)
    {
        return [caption](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Methods*>(&w);
            ASSERT_NE(dialog, nullptr);
            for (const ButtonGridItem& item : dialog->getMethodGrid().getButtons())
                if (!item.captionLines.empty() && item.captionLines.front() == tyxString(caption)) {
                    ASSERT_GT(item.bounds.width, 0) << "not painted";
                    clickAt(h, item.bounds);
                    return;
                }
            ADD_FAILURE() << "no button " << utf8(tyxString(caption));
        };
    }
    static Step typeAndAdd(std::u16string name, std::u16string type)
    {
        return [name, type](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Methods*>(&w);
            ASSERT_NE(dialog, nullptr);
            dialog->getNameField().setText(tyxString(name));
            dialog->getTypeList().setSelectedValue(tyxString(type));
            clickAt(h, dialog->getAddButton().getBounds());
        };
    }
    // Answers the new-name prompt with text (Cancel when accept is false).
    static Step newName(std::u16string text, bool accept = true)
    {
        return [text, accept](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetStringDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "the new-name prompt is not open";
            EXPECT_EQ(utf8(prompt->getTitle()), "Please enter the new name");
            EXPECT_EQ(utf8(prompt->getField().getText()), "");
            prompt->getField().setText(tyxString(text));
            clickAt(h, accept ? prompt->getOkButton().getBounds() : prompt->getCancelButton().getBounds());
        };
    }
    // The grid's buttons as "caption|picture file" (the file name alone, or "-").
    static std::vector<std::string> buttonsOf(Methods& d)
    {
        std::vector<std::string> out;
        for (const ButtonGridItem& item : d.getMethodGrid().getButtons()) {
            const std::string picture = utf8(item.imagePath);
            out.push_back(utf8(item.captionLines.empty() ? tyxString() : item.captionLines.front()) + "|" +
                          (picture.empty() ? "-" : std::filesystem::path(picture).filename().string()));
        }
        return out;
    }
    static Step buttonsAre(std::vector<std::string> expected)
    {
        return with<Methods>([expected](Methods& d) { EXPECT_EQ(buttonsOf(d), expected); });
    }
    std::string stored(const std::string& key) const
    {
        return single("SELECT Name, Code, PaymentType, isActive FROM PaymentMethod WHERE tyxuid='" + key + "'");
    }
};

TEST_F(PaymentMethodSetup, ShowsTheActiveMethodsAndAddsOnePerPaymentType)
{
    addMethod(u"Cash", u"Cash");
    const tyxString old = addMethod(u"Old Check", u"Check");
    ASSERT_EQ(PaymentMethodRecord::deactivate(old), 1);
    addMethod(u"Credit Card", u"CreditCard");
    addMethod(u"Gift Card", u"GiftCard");
    runMethods({with<Methods>([](Methods& d) {
                    EXPECT_EQ(utf8(d.getTitle()), "Payment Method Setup");
                    EXPECT_EQ(utf8(d.getForm().captionOf(&d.getNameField())->getText()), "Payment Method Name:");
                    EXPECT_EQ(utf8(d.getForm().captionOf(&d.getTypeList())->getText()), "Payment Type:");
                    EXPECT_EQ(utf8(d.getHintLabel().getText()), "   Cash, Credit Card, Check, Gift Card,...");
                    EXPECT_EQ(utf8(d.getAddButton().getText()), "Add Payment Method");
                    EXPECT_EQ(utf8(d.getDeleteButton().getText()), "Delete Method");
                    EXPECT_EQ(utf8(d.getRenameButton().getText()), "Rename Method");
                    EXPECT_EQ(utf8(d.getCloseButton().getText()), "Close");
                    std::vector<std::string> types;
                    for (int i = 0; i < static_cast<int>(d.getTypeList().getItemCount()); ++i) {
                        tyxString text, value;
                        d.getTypeList().getItem(i, text, value);
                        types.push_back(utf8(text) + (text == value ? "" : "|" + utf8(value)));
                    }
                    EXPECT_EQ(types, (std::vector<std::string>{"Cash", "Check", "CreditCard", "GiftCard", "Other",
                                                               "Transfer"}));
                    EXPECT_EQ(d.getTypeList().getSelectedIndex(), -1);
                }),
                buttonsAre({"Gift Card|giftcard.gif", "Credit Card|creditcard.gif", "Cash|cash.gif"}),
                snapshot("payment_method_setup"),
                // Refused before the record: no name (blanks only), then no type.
                typeAndAdd(u"   ", u"Other"), typeAndAdd(u"Voucher", u""),
                // The deactivated method's type is free again; the name is trimmed.
                typeAndAdd(u"  Check  ", u"Check"),
                with<Methods>([](Methods& d) {
                    EXPECT_EQ(utf8(d.getNameField().getText()), "");
                    EXPECT_EQ(d.getTypeList().getSelectedIndex(), -1);
                }),
                typeAndAdd(u"Wire", u"Transfer"), typeAndAdd(u"Voucher", u"Other"),
                buttonsAre({"Gift Card|giftcard.gif", "Credit Card|creditcard.gif", "Cash|cash.gif", "Check|check.gif",
                            "Wire|-", "Voucher|-"}),
                snapshot("payment_method_setup_six"),
                // All six types in use: each Add is refused by the one-per-type rule.
                typeAndAdd(u"Cash 2", u"Cash"), typeAndAdd(u"Card 2", u"CreditCard"), typeAndAdd(u"Check 2", u"Check"),
                typeAndAdd(u"Gift 2", u"GiftCard"), typeAndAdd(u"Wire 2", u"Transfer"),
                typeAndAdd(u"Other 2", u"Other"), with<Methods>([](Methods& d) {
                    EXPECT_EQ(utf8(d.getNameField().getText()), "Other 2") << "a refused name stays typed";
                    EXPECT_EQ(d.getMethodGrid().getButtons().size(), 6U);
                }),
                // After a deactivation that type can be used again.
                pressMethod(u"Wire"), answer(AnswerYes), clickButton(&Methods::getDeleteButton),
                typeAndAdd(u"Bank Transfer", u"Transfer"), clickButton(&Methods::getCloseButton)});
    const std::string taken = "Error: A payment method for the selected payment type already exists";
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "No name entered: Please enter the name of the payment method you wish to add",
                         "No payment type selected: Please select the payment type to associate with this new payment "
                         "method",
                         taken, taken, taken, taken, taken, taken}));
    EXPECT_EQ(rows("SELECT Name, Code, isActive FROM PaymentMethod WHERE PaymentType='Transfer' ORDER BY Name"),
              (std::vector<std::string>{"Bank Transfer|banktransfer|Y", "Wire|wire|N"}));
    EXPECT_EQ(single("SELECT COUNT(*) FROM PaymentMethod WHERE Name LIKE '% 2'"), "0");
}

TEST_F(PaymentMethodSetup, RenameChangesTheCodeAndPictureAndRefusesAnEmptyName)
{
    addMethod(u"Cash", u"Cash");
    const tyxString card = addMethod(u"Credit Card", u"CreditCard");
    runMethods({// Nothing selected yet.
                clickButton(&Methods::getRenameButton), clickButton(&Methods::getDeleteButton),
                pressMethod(u"Credit Card"), with<Methods>([card](Methods& d) {
                    EXPECT_EQ(d.getSelectedMethod(), card);
                }),
                clickButton(&Methods::getRenameButton), newName(u"Visa Card"),
                buttonsAre({"Visa Card|visacard.gif", "Cash|cash.gif"}),
                with<Methods>([this](Methods& d) {
                    tyxString caption, picture;
                    tyxColor face, text;
                    ASSERT_TRUE(d.getMethodGrid().getButton(d.getSelectedMethod(), caption, picture, face, text));
                    EXPECT_EQ(utf8(picture), images + "/visacard.gif");
                }),
                // Cancelled, then empty: the name stays.
                clickButton(&Methods::getRenameButton), newName(u"Amex", false), clickButton(&Methods::getRenameButton),
                newName(u""), buttonsAre({"Visa Card|visacard.gif", "Cash|cash.gif"}),
                with<Methods>([card](Methods& d) { EXPECT_EQ(d.getSelectedMethod(), card) << "the selection stays"; }),
                clickButton(&Methods::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Nothing selected: Please select the payment method you wish to rename",
                         "Nothing selected: Please select the payment method you wish to deactivate",
                         "Error: Payment method name is not set"}));
    EXPECT_EQ(stored(utf8(card)), "Visa Card|visacard|CreditCard|Y");
}

TEST_F(PaymentMethodSetup, TheCashAndGiftCardMethodsAreProtectedByNameIgnoringCase)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::u16string, tyxString>> methods; // the first is pressed
        bool isProtected;
    } cases[] = {
        {"the Cash method", {{u"Cash", u"Cash"}}, true},
        {"the gift card method", {{u"Gift Card", u"GiftCard"}}, true},
        {"another type named as Cash in capitals", {{u"CASH", u"Other"}, {u"Cash", u"Cash"}}, true},
        {"another type named as the gift card", {{u"gift card", u"Check"}, {u"Gift Card", u"GiftCard"}}, true},
        {"no active Cash method: the name protects nothing", {{u"Cash", u"Other"}}, false},
        {"a plain method", {{u"Check", u"Check"}, {u"Cash", u"Cash"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PaymentMethod");
        shown.clear();
        std::vector<tyxString> keys;
        for (const auto& [name, type] : c.methods)
            keys.push_back(addMethod(name.c_str(), type));
        const std::u16string pressed = c.methods.front().first;
        std::vector<Step> script{pressMethod(pressed), clickButton(&Methods::getRenameButton)};
        if (!c.isProtected)
            script.push_back(newName(u"Renamed"));
        script.push_back(clickButton(&Methods::getDeleteButton));
        if (!c.isProtected)
            script.push_back(answer(AnswerNo));
        script.push_back(clickButton(&Methods::getCloseButton));
        // The question comes before its answer is used: queue it ahead of the click.
        if (!c.isProtected)
            std::swap(script[script.size() - 2], script[script.size() - 3]);
        runMethods(std::move(script));
        if (c.isProtected) {
            EXPECT_EQ(shown, (std::vector<std::string>{
                                 "Warning: You cannot rename the CASH, or GiftCard payment methods.",
                                 "Warning: You cannot deactivate the CASH, or GiftCard payment methods."}));
            EXPECT_EQ(single("SELECT Name FROM PaymentMethod WHERE tyxuid='" + utf8(keys.front()) + "'"),
                      utf8(tyxString(pressed)));
        } else {
            EXPECT_TRUE(shown.empty()) << shown.front();
            EXPECT_EQ(single("SELECT Name, isActive FROM PaymentMethod WHERE tyxuid='" + utf8(keys.front()) + "'"),
                      "Renamed|Y");
        }
    }
}

TEST_F(PaymentMethodSetup, ADeactivatedMethodLeavesTheGridAndStaysInTheTable)
{
    addMethod(u"Cash", u"Cash");
    const tyxString check = addMethod(u"Check", u"Check");
    runMethods({pressMethod(u"Check"), answer(AnswerNo), clickButton(&Methods::getDeleteButton),
                buttonsAre({"Check|check.gif", "Cash|cash.gif"}), answer(AnswerYes),
                with<Methods>([](Methods& d) { d.getNameField().setText(u"typed"); }),
                clickButton(&Methods::getDeleteButton), buttonsAre({"Cash|cash.gif"}), with<Methods>([](Methods& d) {
                    EXPECT_EQ(utf8(d.getSelectedMethod()), "");
                    EXPECT_EQ(utf8(d.getNameField().getText()), "");
                }),
                // Nothing is selected any more.
                clickButton(&Methods::getDeleteButton), clickButton(&Methods::getCloseButton)});
    EXPECT_EQ(shown,
              std::vector<std::string>{"Nothing selected: Please select the payment method you wish to deactivate"});
    EXPECT_EQ(stored(utf8(check)), "Check|check|Check|N");
    runMethods({buttonsAre({"Cash|cash.gif"}), clickButton(&Methods::getCloseButton)});
}

TEST_F(PaymentMethodSetup, OnlyACodeThatIsAPlainFileNameGetsAPicture)
{
    // Pictures that a code reaching out of the images folder would find.
    const std::filesystem::path pictures = std::filesystem::path(folder) / "pictures";
    std::filesystem::create_directories(pictures / "sub");
    const std::filesystem::path source = std::filesystem::path(images) / "add.gif";
    ASSERT_TRUE(std::filesystem::exists(source)) << "the build's pictures are needed";
    for (const char* file : {"visacard.gif", "pay-by_phone2.gif", "sub/pic.gif"})
        std::filesystem::copy_file(source, pictures / file);
    std::filesystem::copy_file(source, std::filesystem::path(folder) / "outside.gif");
    theApplication().initFolders(utf8ToWide(folder), utf8ToWide(pictures.string()), utf8ToWide(folder + "/Vexa.ini"));
    struct Case {
        const char16_t* name;
        const char* code;
        const char* picture;
    } cases[] = {
        {u"Visa Card", "visacard", "visacard.gif"},
        {u"Pay-by_Phone2", "pay-by_phone2", "pay-by_phone2.gif"},
        {u"sub/pic", "sub/pic", "-"},
        {u"../outside", "../outside", "-"},
        {u"..", "..", "-"},
        {u"Wire.gif", "wire.gif", "-"},
        {u"Caf\u00e9", "caf\u00e9", "-"},
    };
    const tyxString types[] = {u"CreditCard", u"Check", u"Other", u"Transfer", u"GiftCard", u"Cash", u"x"};
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(utf8(tyxString(cases[i].name)));
        const tyxString key = addMethod(cases[i].name, types[i]);
        EXPECT_EQ(single("SELECT Code FROM PaymentMethod WHERE tyxuid='" + utf8(key) + "'"), cases[i].code)
            << "the stored code is the record's";
        expected.insert(expected.begin(), utf8(tyxString(cases[i].name)) + "|" + cases[i].picture);
    }
    runMethods({buttonsAre(expected), clickButton(&Methods::getCloseButton)});
}

} // namespace
