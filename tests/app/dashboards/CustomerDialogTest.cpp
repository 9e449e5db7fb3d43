/*
 * Drives the customer form through real modal runs over a shop database and compares the stored
 * row with what was typed or picked. A test lists steps, runForm opens the form in one of three
 * modes and plays them while it is open, and the Outcome tells what the form's caller would see
 * afterwards. The script has to end with a step that closes the form, because runForm returns only
 * after the modal run. Checks on open controls therefore sit inside steps, while checks on the
 * database follow the run. Message boxes collect in the list shown, which tests with several
 * refusals empty between cases.
 */
#include "DashboardDialogScript.h"

#include "app/dashboards/CustomerDialog.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/FileChooserHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxFileDialog.h"

#include <filesystem>

namespace {

using Form = CustomerDialog;

// The three flags are passed to the form's constructor in this order.
struct Mode {
    bool find;
    bool closeOnSave;
    bool select;
};
// Without Find, and Save closes the form at once. Tests that only need a single save use this
// mode, since its script can end with the Save button.
constexpr Mode addMode{false, true, false};
// With Find, and Save empties the form and leaves it open, so a script that uses Save needs the
// Close button as its last step.
constexpr Mode adminMode{true, false, false};
// With Find, but without a plain Save; the save-and-close button carries the caption Save/Select.
constexpr Mode selectMode{true, false, true};

// What the caller of a form saw after its modal run.
struct Outcome {
    // saved and selected are independent: a Save that keeps the form open, followed by Close,
    // gives saved false but selected true with the stored key.
    bool saved = false;
    bool selected = false;
    std::string id;
    std::string name;
};

class CustomerDialogTest : public DashboardDialogScript {
protected:
    // Runs the form in a mode over a frame, on the stored customer key when one is given.
    Outcome runForm(Mode mode, std::vector<Step> script, const tyxString& key = tyxString())
    {
        Outcome outcome;
        run(std::move(script), [&](tyxFrame& main) {
            Form form(mode.find, mode.closeOnSave, mode.select);
            // An empty key means a new customer, and the comma expression then takes isSaved as
            // the result after the run. With a key the form is loaded first and showForCustomer
            // gives the answer itself; the next line checks that the two ways agree.
            outcome.saved = key.isEmpty() ? (form.showModal(&main), form.isSaved()) : form.showForCustomer(&main, key);
            EXPECT_EQ(outcome.saved, form.isSaved());
            tyxString id, name;
            // Asked after every run, also when nothing was saved, because a customer that was
            // merely loaded counts as selected too.
            outcome.selected = form.getSelectedCustomer(id, name);
            outcome.id = utf8(id);
            outcome.name = utf8(name);
        });
        return outcome;
    }

    // Takes the getter and not a button, since the form does not exist yet when the script is put
    // together.
    static Step clickButton(const tyxButton& (Form::*button)() const)
    {
        return click<Form>([button](Form& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step fill(std::function<void(Form&)> action) { return with<Form>(std::move(action)); }
    static Step names(const char16_t* first, const char16_t* last)
    {
        return fill([first, last](Form& d) {
            d.getFirstNameField().setText(first);
            d.getLastNameField().setText(last);
        });
    }
    // Clicks the control and types the text into it as a user would.
    static Step typeInto(std::function<tyxComponent&(Form&)> control, std::u16string text)
    {
        // The control and the text are captured by value, as the step runs long after this
        // function has returned.
        return [control, text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Form*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            // The click gives the field the focus. With an empty text that is all the step does,
            // which lets a later step press keys in the field.
            clickAt(h, control(*dialog).getBounds());
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }

    // column may be any SQL expression, such as several columns joined by bars. In SQL a join with
    // NULL is NULL, so a result with empty parts also shows that those columns hold empty texts
    // and not NULL.
    std::string customerColumn(const std::string& column, const tyxString& key) const
    {
        return single("SELECT " + column + " FROM Customer WHERE tyxuid='" + utf8(key) + "'");
    }
    // A stored customer, with the columns given set straight on the row.
    tyxString storedCustomer(const std::string& assignments = "")
    {
        const tyxString key = addCustomer(u"Maria", u"Lopez", u"12 Harbor St", u"Springfield");
        // Set past the record and the form, so a test can store values that the form's lists do
        // not offer.
        if (!assignments.empty())
            exec("UPDATE Customer SET " + assignments + " WHERE tyxuid='" + utf8(key) + "'");
        return key;
    }
    // The customer as the record loads it (the card deciphered).
    static CustomerRecord loaded(const tyxString& key)
    {
        // Reads through the record because a plain SELECT would give the card number in its
        // ciphered form.
        CustomerRecord customer;
        EXPECT_EQ(customer.findByUid(key), 1);
        return customer;
    }
    // A copy of the program's pictures as the images folder, which the test may write.
    std::filesystem::path usePrivatePictures()
    {
        const std::filesystem::path pictures = std::filesystem::path(folder) / "pictures";
        std::filesystem::create_directories(pictures);
        // The folder in use has to be read before initFolders below replaces it, otherwise the
        // copy would have no source.
        const std::string built = utf8(theApplication().getImagePath(u""));
        for (const auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().extension() == ".gif")
                std::filesystem::copy_file(entry.path(), pictures / entry.path().filename());
        // From here on the form looks for pictures in the copy, so a picture chosen in a test
        // never lands among the program's own.
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(pictures.string()),
                                     utf8ToWide(folder + "/Vexa.ini"));
        return pictures;
    }
    static std::vector<std::string> items(const tyxComboBox& box)
    {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(const_cast<tyxComboBox&>(box).getItemCount()); ++i) {
            tyxString text, value;
            box.getItem(i, text, value);
            // An item is written as its text alone, or as text=value when the two differ, so one
            // list comparison covers both.
            out.push_back(utf8(text) + (text == value ? "" : "=" + utf8(value)));
        }
        return out;
    }
    // Picks the search's row of that first name, as a double click would.
    static Step pick(const char16_t* firstName)
    {
        // The search is answered by first name instead of by row number, so the step does not
        // depend on how the results are sorted.
        return with<SearchDialog>([firstName](SearchDialog& d) {
            EXPECT_EQ(d.getCustomButtonCount(), 0) << "neither New Customer nor Walk-in";
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"FirstName", text);
                if (text == firstName) {
                    d.getGrid().setSelectedRow(row);
                    d.select();
                    // Leaving here keeps the failure below for the case in which no row matched.
                    return;
                }
            }
            ADD_FAILURE() << "no row of " << utf8(firstName);
        });
    }
};

// A button the mode does not use still exists and has a caption; it just has no parent. That is
// why its caption can be checked even where this gives "-".
std::string placed(const tyxButton& button) { return button.getParent() != nullptr ? "placed" : "-"; }

TEST_F(CustomerDialogTest, ThreeModesLayOutTheirButtonsAndSave)
{
    // One row per way of saving. The captions are compared for all three buttons, including one
    // that is not placed in that mode.
    struct Case {
        const char* name;
        Mode mode;
        // Find, Save, Save and Close (or Save/Select), Close (or Cancel).
        std::vector<std::string> buttons;
        std::vector<std::string> captions;
        // Which button saves: true "Save", false the save-and-close button.
        bool withSave;
        bool closes;
    } cases[] = {
        {"add mode, Save", addMode, {"-", "placed", "-", "placed"}, {"Save", "Save and Close", "Close"}, true, true},
        {"admin, Save and Close", adminMode, {"placed", "placed", "placed", "placed"},
         {"Save", "Save and Close", "Close"}, false, true},
        {"admin, Save keeps the form open", adminMode, {"placed", "placed", "placed", "placed"},
         {"Save", "Save and Close", "Close"}, true, false},
        {"select mode, Save/Select", selectMode, {"placed", "-", "placed", "placed"},
         {"Save", "Save/Select", "Cancel"}, false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names run Anna, Annb and so on, so the SELECT by first name further down finds the
        // row of this case and no other.
        const std::u16string first = u"Ann" + std::u16string(1, static_cast<char16_t>(u'a' + number++));
        std::vector<Step> script = {
            fill([&c](Form& d) {
                EXPECT_EQ(utf8(d.getTitle()), "Customer Setup");
                EXPECT_EQ((std::vector<std::string>{placed(d.getFindButton()), placed(d.getSaveButton()),
                                                    placed(d.getSaveAndCloseButton()), placed(d.getCloseButton())}),
                          c.buttons);
                EXPECT_EQ((std::vector<std::string>{utf8(d.getSaveButton().getText()),
                                                    utf8(d.getSaveAndCloseButton().getText()),
                                                    utf8(d.getCloseButton().getText())}),
                          c.captions);
                EXPECT_EQ(d.getClientHeight() > 0, true);
                // Compare with the emptied form below, where the box is not ticked: only the first
                // new customer of a run starts with it.
                EXPECT_TRUE(d.getMarketingBox().isChecked()) << "a new customer starts in marketing";
                EXPECT_TRUE(d.getPicture().getPath().isEmpty());
            }),
            names(first.c_str(), u"Smith"),
            c.withSave ? clickButton(&Form::getSaveButton) : clickButton(&Form::getSaveAndCloseButton),
        };
        // The form is still open after this Save, so its emptied state is checked and then Close
        // ends the run.
        if (!c.closes) {
            script.push_back(fill([](Form& d) {
                EXPECT_EQ(utf8(d.getFirstNameField().getText()), "");
                EXPECT_FALSE(d.getMarketingBox().isChecked());
                EXPECT_TRUE(d.getFirstNameField().hasFocus());
                // Without the key a further save would store a new customer and not overwrite the
                // one just saved.
                EXPECT_TRUE(d.getRecord().getUid().isEmpty()) << "ready for the next customer";
            }));
            script.push_back(clickButton(&Form::getCloseButton));
        }
        const Outcome outcome = runForm(c.mode, std::move(script));
        const std::string key = single("SELECT tyxuid FROM Customer WHERE FirstName='" + utf8(tyxString(first.c_str())) + "'");
        // Stops here if the save stored no row, as the comparisons below would only repeat that
        // failure.
        ASSERT_NE(key, "<none>");
        EXPECT_EQ(outcome.saved, c.closes) << "a Save that kept the form open, then Close, reports not saved";
        EXPECT_TRUE(outcome.selected);
        // The key outlives the emptying of the form: also after Save and then Close the caller
        // gets the customer stored last.
        EXPECT_EQ(outcome.id, key);
        EXPECT_EQ(outcome.name, utf8(tyxString(first.c_str())) + " Smith");
        // No date of birth or anniversary was chosen: none is stored.
        EXPECT_EQ(single("SELECT Name || '|' || IncludeInMarketing || '|' || EstablishedDate || '|' || DateOfBirth || "
                         "'|' || AnniversaryDate FROM Customer WHERE tyxuid='" + key + "'"),
                  utf8(tyxString(first.c_str())) + " Smith|Y|" + utf8(todayYYYYMMDD()) + "||");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(CustomerDialogTest, EnterSavesAndClosesInEveryModeAndEscapeCloses)
{
    // In the administration mode Enter acts like Save and Close and not like Save, which would
    // keep the form open.
    struct Case {
        const char* name;
        Mode mode;
        int key;
        bool saved;
    } cases[] = {
        {"add mode, Enter", addMode, native::vk::returnKey, true},
        {"admin, Enter", adminMode, native::vk::returnKey, true},
        {"select mode, Enter", selectMode, native::vk::returnKey, true},
        {"admin, Escape", adminMode, native::vk::escape, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string first = u"Eve" + std::u16string(1, static_cast<char16_t>(u'a' + round++));
        // The key is the last step, so it has to close the form by itself. The count then tells
        // Enter, with one row, from Escape, with none.
        const Outcome outcome = runForm(c.mode, {names(first.c_str(), u"Stone"), pressKey(c.key)});
        EXPECT_EQ(outcome.saved, c.saved);
        EXPECT_EQ(single("SELECT COUNT(*) FROM Customer WHERE FirstName='" + utf8(tyxString(first.c_str())) + "'"),
                  c.saved ? "1" : "0");
    }
}

TEST_F(CustomerDialogTest, FindCustomerLoadsThePickAndTheSaveUpdatesIt)
{
    // The telephone is never touched in this test; it is there to show that an update keeps the
    // fields nobody edited.
    const tyxString maria = storedCustomer("Telephone='5550100'");
    // A second customer makes the pick choose between rows and brings the row count to 2, against
    // which an unwanted insert would show.
    addCustomer(u"Omar", u"Haddad");
    struct Case {
        const char* name;
        Mode mode;
        // A pointer to the getter, so each case can name its button before a form exists.
        const tyxButton& (Form::*saveWith)() const;
        bool expectSaved;
    } cases[] = {
        {"admin, Save and Close", adminMode, &Form::getSaveAndCloseButton, true},
        {"select mode, Save/Select", selectMode, &Form::getSaveAndCloseButton, true},
        {"admin, Save empties the form", adminMode, &Form::getSaveButton, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The note differs in each round, so the comparison cannot be met by what an earlier round
        // has stored.
        const std::u16string note = u"note " + std::u16string(1, static_cast<char16_t>(u'0' + round++));
        std::vector<Step> script = {
            clickButton(&Form::getFindButton), pick(u"Maria"),
            fill([note](Form& d) {
                EXPECT_EQ(utf8(d.getLastNameField().getText()), "Lopez");
                EXPECT_EQ(utf8(d.getAddressLine1Field().getText()), "12 Harbor St");
                d.getNoteField().setText(tyxString(note.c_str()));
            }),
            clickButton(c.saveWith),
        };
        // Save leaves the administration form open, so that case needs a closing step of its own.
        if (!c.expectSaved)
            script.push_back(clickButton(&Form::getCloseButton));
        const Outcome outcome = runForm(c.mode, std::move(script));
        EXPECT_EQ(outcome.saved, c.expectSaved);
        // The key must be the picked customer's own, also after the case in which Save has emptied
        // the form.
        EXPECT_EQ(outcome.id, utf8(maria));
        EXPECT_EQ(outcome.name, "Maria Lopez");
        EXPECT_EQ(customerColumn("Note || '|' || Telephone", maria), utf8(tyxString(note.c_str())) + "|5550100");
        EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), "2") << "an update, no new row";
    }

    // A search left without a pick changes nothing: the typed name stays, still a new customer.
    const Outcome outcome = runForm(
        adminMode, {names(u"Lena", u"Park"), clickButton(&Form::getFindButton), pressKey(native::vk::escape),
                    fill([](Form& d) {
                        // Escape was meant for the search dialog, which was on top; the form
                        // behind it has to be open still, with its text in place.
                        EXPECT_EQ(utf8(d.getFirstNameField().getText()), "Lena");
                        EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                    }),
                    clickButton(&Form::getCloseButton)});
    EXPECT_FALSE(outcome.saved);
    // Typing a name selects nobody: without a load or a save the caller gets no customer.
    EXPECT_FALSE(outcome.selected);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), "2");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CustomerDialogTest, PhonesFollowTheBusinessMaskAndAreStoredWithoutItsLiterals)
{
    BusinessSettingsRecord settings;
    ASSERT_EQ(settings.loadActive(), 1);
    // The mask is saved before any form is opened, so the form below is built with it.
    settings.TelephoneMask = u"###-###-####";
    tyxString error;
    ASSERT_EQ(settings.save(error), 1) << utf8(error);
    // Stored as bare digits. The mobile number stays unedited and shows that merely displaying a
    // number through the mask does not change it.
    const tyxString key = storedCustomer("Telephone='5550100123', MobilePhone='5550100999'");
    runForm(addMode,
            {fill([](Form& d) {
                 for (tyxMaskedField* phone : {&d.getTelephoneField(), &d.getMobilePhoneField(), &d.getSmsNumberField()})
                     EXPECT_EQ(utf8(phone->getEngine().getMask()), "###-###-####");
                 d.paintNow();
                 // The mask puts its dashes after the third and sixth digit: 5550100123 shows as
                 // 555-010-0123, while the stored value has no dashes.
                 EXPECT_EQ(utf8(d.getTelephoneField().getDisplayedText()), "555-010-0123");
                 // The old number is removed so that the digits typed next fill the mask from its
                 // start; the steps below click the field and press Home for the same reason.
                 d.getTelephoneField().setText(tyxString());
             }),
             typeInto([](Form& d) -> tyxComponent& { return d.getTelephoneField(); }, u""),
             pressKey(native::vk::home), type(u"4045550177"),
             fill([](Form& d) { EXPECT_EQ(utf8(d.getTelephoneField().getDisplayedText()), "404-555-0177"); }),
             clickButton(&Form::getSaveButton)},
            key);
    // The number displayed as 404-555-0177 is stored as its ten digits only.
    EXPECT_EQ(customerColumn("Telephone || '|' || MobilePhone", key), "4045550177|5550100999");
}

TEST_F(CustomerDialogTest, MobileAndSmsNumbersFillEachOther)
{
    // An empty number takes the value of the other one, two different numbers are both kept, and
    // two empty ones stay empty.
    struct Case {
        const char16_t* mobile;
        const char16_t* sms;
        std::string stored; // MobilePhone|SMSNumber
    } cases[] = {
        {u"", u"3125550111", "3125550111|3125550111"},
        {u"3125550122", u"", "3125550122|3125550122"},
        {u"3125550133", u"3125550144", "3125550133|3125550144"},
        {u"", u"", "|"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(round);
        // A name of its own for each round, because a customer with the same details could be
        // refused as already existing.
        const std::u16string first = u"Sam" + std::u16string(1, static_cast<char16_t>(u'a' + round++));
        const Outcome outcome = runForm(addMode, {names(first.c_str(), u"Reed"), fill([&c](Form& d) {
                                                      d.getMobilePhoneField().setText(c.mobile);
                                                      d.getSmsNumberField().setText(c.sms);
                                                  }),
                                                  clickButton(&Form::getSaveButton)});
        // The key comes from the outcome, so the row checked is the one this run has saved.
        EXPECT_EQ(customerColumn("MobilePhone || '|' || SMSNumber", utf8ToWide(outcome.id)), c.stored);
    }
}

TEST_F(CustomerDialogTest, CardOnFileIsShownMaskedAndKeptUnlessRetyped)
{
    struct Case {
        const char* name;
        // A function and not a finished list, so the steps are built when the case runs and can
        // then be moved into its script.
        std::function<std::vector<Step>()> edit;
        std::string stored;
    } cases[] = {
        {"untouched", [] { return std::vector<Step>{}; }, "4111111111111111"},
        {"typed over",
         [] {
             return std::vector<Step>{
                 typeInto([](Form& d) -> tyxComponent& { return d.getCardNumberField(); }, u"5500000000000004")};
         },
         "5500000000000004"},
        {"erased with Backspace",
         [] {
             // An empty text means just a click. The single Backspace after it must clear the
             // whole masked number, since a half-erased mask could not be saved as a card.
             return std::vector<Step>{typeInto([](Form& d) -> tyxComponent& { return d.getCardNumberField(); }, u""),
                                      pressKey(native::vk::back),
                                      fill([](Form& d) { EXPECT_EQ(utf8(d.getCardNumberField().getText()), ""); })};
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerRecord customer;
        customer.FirstName = u"Card";
        // The case's name serves as last name. That keeps the customers apart and lets the last
        // part of this test find the untouched one again.
        customer.LastName = utf8ToWide(c.name);
        customer.CreditCardNumber = u"4111111111111111";
        customer.CreditCardExpiration = u"12/29";
        tyxString error;
        ASSERT_EQ(customer.save(error), 1) << utf8(error);
        std::vector<Step> script = {fill([](Form& d) {
            // Twelve stars and the last four digits stand for the sixteen of 4111111111111111.
            // Saving this text as it is must keep the stored number, which is what the untouched
            // case proves.
            EXPECT_EQ(utf8(d.getCardNumberField().getText()), "************1111");
            EXPECT_EQ(utf8(d.getCardExpiryField().getText()), "12/29");
        })};
        for (Step& step : c.edit())
            script.push_back(std::move(step));
        script.push_back(clickButton(&Form::getSaveButton));
        EXPECT_TRUE(runForm(addMode, std::move(script), customer.getUid()).saved);
        // Compares the deciphered number, while the column itself is searched just below for the
        // last digits of both cards.
        EXPECT_EQ(utf8(loaded(customer.getUid()).CreditCardNumber), c.stored);
        const std::string column = customerColumn("CreditCardNumber", customer.getUid());
        // A number stored as plain text would contain these four digits at its end, so finding
        // them would mean the cipher was bypassed.
        EXPECT_EQ(column.find("1111"), std::string::npos) << "stored through the cipher: " << column;
        EXPECT_EQ(column.find("0004"), std::string::npos) << column;
        EXPECT_EQ(utf8(loaded(customer.getUid()).CreditCardExpiration), "12/29");
    }

    // A text that still holds part of the mask is no card number: refused, nothing lost.
    const tyxString key = utf8ToWide(single("SELECT tyxuid FROM Customer WHERE LastName='untouched'"));
    // The text looks like the mask with one digit added, so it is neither the untouched mask nor a
    // full number. The form stays open after the refusal and needs Close to end the run.
    const Outcome outcome = runForm(addMode,
                                    {fill([](Form& d) { d.getCardNumberField().setText(u"************11112"); }),
                                     clickButton(&Form::getSaveButton),
                                     fill([](Form& d) {
                                         // The refused text is still in the field, so the user can
                                         // correct it.
                                         EXPECT_EQ(utf8(d.getCardNumberField().getText()), "************11112");
                                     }),
                                     clickButton(&Form::getCloseButton)},
                                    key);
    EXPECT_FALSE(outcome.saved);
    // The list is not emptied anywhere in this test, so exactly one box also means that the three
    // saves above went through without a message.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].rfind("Error saving the customer: The card number on file is shown masked", 0), 0U) << shown[0];
    EXPECT_EQ(utf8(loaded(key).CreditCardNumber), "4111111111111111");
}

TEST_F(CustomerDialogTest, EmptyDatesStayEmptyUnlessTheirSelectorIsChanged)
{
    // One date is empty and the other set, so the run covers both the selector that has nothing to
    // show and the one that has.
    const tyxString key = storedCustomer("DateOfBirth='', AnniversaryDate='20150620'");
    // Untouched: the selectors show today and the stored date, and save both as stored.
    runForm(adminMode,
            {fill([](Form& d) {
                 // The selector shows today for an empty date. Saving what it shows would give the
                 // customer a birthday nobody entered, so the form must save only a date that was
                 // changed.
                 EXPECT_EQ(d.getBirthDateSelector().getDate(), todayYYYYMMDD());
                 EXPECT_EQ(utf8(d.getAnniversarySelector().getDate()), "20150620");
                 d.getNoteField().setText(u"edited");
             }),
             clickButton(&Form::getSaveAndCloseButton)},
            key);
    // The empty part between the bars is the birth date: the note was saved and the date was still
    // left empty.
    EXPECT_EQ(customerColumn("Note || '|' || DateOfBirth || '|' || AnniversaryDate", key), "edited||20150620");

    // A click on the year's up button of each selector is a date the user chose.
    std::string birth, anniversary;
    runForm(adminMode,
            {fill([](Form& d) { d.paintNow(); }),
             [](tyxWindow& w, native::WindowHandle h) {
                 // The cast to a reference throws if another window is active, so the clicks
                 // cannot go to the wrong dialog.
                 auto& d = dynamic_cast<Form&>(w);
                 clickAt(h, d.getBirthDateSelector().getUpButton(tyxDateSelector::yearSegment));
                 clickAt(h, d.getAnniversarySelector().getUpButton(tyxDateSelector::yearSegment));
             },
             fill([&](Form& d) {
                 // Read in a step after the clicks, while the form is still open; the row is
                 // compared with these values later.
                 birth = utf8(d.getBirthDateSelector().getDate());
                 anniversary = utf8(d.getAnniversarySelector().getDate());
             }),
             clickButton(&Form::getSaveAndCloseButton)},
            key);
    // One click adds one year to the date shown: 20150620 becomes 20160620.
    EXPECT_EQ(anniversary, "20160620");
    // The birth date counts on from today, which the selector was showing, so the expected year is
    // worked out from the current one. Only the year is compared here; the whole date is compared
    // with the row below.
    EXPECT_EQ(birth.substr(0, 4), std::to_string(std::stoi(utf8(todayYYYYMMDD()).substr(0, 4)) + 1));
    EXPECT_EQ(customerColumn("DateOfBirth || '|' || AnniversaryDate", key), birth + "|" + anniversary);
}

TEST_F(CustomerDialogTest, StoredValuesTheListsLackAreKeptUntilAnotherItemIsPicked)
{
    // This carrier is stored as active and switched off further down, so a customer can still
    // refer to it while the form's list no longer offers it.
    SMSCarrierRecord carrier;
    carrier.CarrierName = u"Old Mobile";
    carrier.EmailDomain = u"old.test";
    tyxString error;
    ASSERT_EQ(carrier.save(error), 1) << utf8(error);
    SMSCarrierRecord current;
    current.CarrierName = u"Bell";
    current.EmailDomain = u"bell.test";
    ASSERT_EQ(current.save(error), 1) << utf8(error);
    exec("UPDATE SMSCarrier SET isActive='N' WHERE tyxuid='" + utf8(carrier.getUid()) + "'");
    // The three coded values match no item in the form's lists. The middle name is not edited in
    // any case and must come back as it was.
    const std::string odd = "CreditCardType='Diners', MarketingMethod='Fax', SMSCarrierID='" + utf8(carrier.getUid()) +
                            "', MiddleName='Jo'";
    struct Case {
        const char* name;
        std::string stored;
        std::function<void(Form&)> edit;
        std::string expected; // card type|marketing|carrier|middle name
    } cases[] = {
        {"unmatched, another field edited", odd,
         [](Form& d) {
             // An index of -1 means nothing is selected. The save must then write back the stored
             // value and not an empty one.
             EXPECT_EQ(d.getCardTypeBox().getSelectedIndex(), -1);
             EXPECT_EQ(d.getMarketingMethodBox().getSelectedIndex(), -1);
             EXPECT_EQ(d.getSmsCarrierBox().getSelectedIndex(), -1);
             d.getNoteField().setText(u"edited");
         },
         "Diners|Fax|" + utf8(carrier.getUid()) + "|Jo"},
        {"unmatched, other items picked", odd,
         [](Form& d) {
             d.getCardTypeBox().setSelectedText(u"AMEX");
             // Item 0 is the empty one. Picking it is a choice like any other, so the stored
             // method is replaced by an empty text.
             d.getMarketingMethodBox().setSelectedIndex(0);
             d.getSmsCarrierBox().setSelectedText(u"Bell");
         },
         "AMEX||" + utf8(current.getUid()) + "|Jo"},
        {"any case selects the item", "CreditCardType='visa', MarketingMethod='mail'",
         [](Form& d) {
             // The match ignores case but the item's own spelling is saved, so visa in the row
             // becomes VISA after a save with no edit.
             EXPECT_EQ(utf8(d.getCardTypeBox().getSelectedText()), "VISA");
             EXPECT_EQ(utf8(d.getMarketingMethodBox().getSelectedText()), "MAIL");
         },
         "VISA|MAIL||"},
        {"the misspelt item is stored as shown", "CreditCardType='DICOVER'",
         [](Form& d) { EXPECT_EQ(utf8(d.getCardTypeBox().getSelectedText()), "DICOVER"); }, "DICOVER|||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tyxString key = storedCustomer(c.stored);
        runForm(adminMode,
                {fill([](Form& d) {
                     // Checked in every case, to show that a stored value the list lacks is not
                     // added to it as a further item.
                     EXPECT_EQ(items(d.getCardTypeBox()),
                               (std::vector<std::string>{"", "AMEX", "DICOVER", "MASTER", "OTHER", "VISA"}));
                     EXPECT_EQ(items(d.getMarketingMethodBox()),
                               (std::vector<std::string>{"", "EMAIL", "MAIL", "OTHER", "TELEPHONE"}));
                 }),
                 fill(c.edit), clickButton(&Form::getSaveAndCloseButton)},
                key);
        EXPECT_EQ(customerColumn("CreditCardType || '|' || MarketingMethod || '|' || SMSCarrierID || '|' || MiddleName",
                                 key),
                  c.expected);
        // The next round stores a customer of the same name and address, so this one has to go
        // first.
        exec("DELETE FROM Customer WHERE tyxuid='" + utf8(key) + "'");
    }
}

TEST_F(CustomerDialogTest, PictureIsNamedAfterTheStoredCustomersNumber)
{
    // Has to come before the form opens, because the customer's picture path is built from the
    // folder in use.
    const std::filesystem::path pictures = usePrivatePictures();
    installFileChooserHook();
    const tyxString key = storedCustomer();
    // The picture's file name is built from this number, not from the tyxuid.
    const std::string native = customerColumn("NativeID", key);
    std::string path;
    // A double click on the picture puts the chosen file in its place.
    runForm(addMode,
            {fill([&](Form& d) {
                 path = utf8(d.getPicture().getPath());
                 d.paintNow();
                 // The answer is queued before the double click, since the file chooser opens
                 // inside that click and would find no answer otherwise.
                 native::pushModalAnswer({1, (pictures / "find.gif").string()});
             }),
             fill([](Form& d) {
                 // The event is built by hand and passed to the picture directly, with the click
                 // count of 2 that marks a double click.
                 MouseEvent doubleClick;
                 doubleClick.sourceId = d.getPicture().getId();
                 doubleClick.clickCount = 2;
                 d.getPicture().mouseDoubleClicked(doubleClick);
             }),
             clickButton(&Form::getCloseButton)},
            key);
    // The hook is global, so it is removed to keep it from reaching into later tests.
    setFileChooserHook({});
    EXPECT_EQ(path, (pictures / ("customer_" + native + ".gif")).string());
    // The run ended with Close and without a save, so the file is put in place as soon as it is
    // chosen.
    ASSERT_TRUE(std::filesystem::exists(path));
    // Equal sizes serve as the sign that the chosen file was copied.
    EXPECT_EQ(std::filesystem::file_size(path), std::filesystem::file_size(pictures / "find.gif"));
    // A key with no row gives the empty form of a new customer.
    runForm(addMode,
            {fill([&](Form& d) {
                 EXPECT_TRUE(d.getPicture().getPath().isEmpty());
                 EXPECT_EQ(utf8(d.getFirstNameField().getText()), "");
             }),
             clickButton(&Form::getCloseButton)},
            u"gone");
}

TEST_F(CustomerDialogTest, RefusedSavesShowTheRecordsReasonAndKeepTheForm)
{
    // The only stored customer, with the name and address that the third case types again.
    addCustomer(u"Maria", u"Lopez", u"12 Harbor St", u"Springfield");
    // The cases follow the order of the checks: with both names empty the first name is reported,
    // with a first name the missing last name, and with both the duplicate.
    struct Case {
        const char16_t* first;
        const char16_t* last;
        const char16_t* company;
        std::string box;
    } cases[] = {
        {u"", u"", u"", "Error saving the customer: First name is not set"},
        {u"Maria", u"", u"", "Error saving the customer: Last name is not set"},
        {u"Maria", u"Lopez", u"", "Error saving the customer: Record Already Exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The list is emptied so that each case is compared with its own box only.
        shown.clear();
        const Outcome outcome = runForm(
            addMode, {fill([&c](Form& d) {
                          d.getFirstNameField().setText(c.first);
                          d.getLastNameField().setText(c.last);
                          d.getCompanyNameField().setText(c.company);
                          // The same address in all cases. It makes the third one equal to the
                          // stored customer in both name and address, which is refused as a
                          // duplicate.
                          d.getAddressLine1Field().setText(u"12 Harbor St");
                          d.getAddressLine2Field().setText(u"Springfield");
                      }),
                      clickButton(&Form::getSaveButton),
                      fill([&c](Form& d) {
                          EXPECT_EQ(d.getFirstNameField().getText(), tyxString(c.first));
                          EXPECT_EQ(utf8(d.getAddressLine1Field().getText()), "12 Harbor St");
                      }),
                      clickButton(&Form::getCloseButton)});
        EXPECT_FALSE(outcome.saved);
        EXPECT_FALSE(outcome.selected);
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
        // Still one row: neither the incomplete names nor the duplicate got as far as the table.
        EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), "1");
    }
}

TEST_F(CustomerDialogTest, PickersNewCustomerOpensTheFormAndPicksWhatItSaved)
{
    // Checked first because the search depends on a registered opener to show the form; without
    // one the script below would wait for a dialog that never comes.
    ASSERT_TRUE(hasCustomerFormOpener());
    int picked = -1;
    tyxString key, display;
    // The click opens the form on top of the search, so the following steps talk to the form.
    run({click<SearchDialog>([](SearchDialog& d) -> const tyxButton& { return d.getCustomButton(0)->button; }),
         fill([](Form& d) {
             EXPECT_FALSE(d.getFindButton().getParent() != nullptr) << "the add mode";
             d.getFirstNameField().setText(u"Nina");
             d.getLastNameField().setText(u"Okafor");
         }),
         clickButton(&Form::getSaveButton)},
        [&](tyxFrame& main) {
            CustomerSearchDialog search(1, 0, 0, 0);
            search.showModal(&main);
            // Read while the search object still exists; the key and the display text are compared
            // after the run.
            picked = search.getSelection(key, display);
        });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(utf8(key), single("SELECT tyxuid FROM Customer WHERE FirstName='Nina'"));
    EXPECT_EQ(utf8(display), "Nina Okafor");
}

TEST_F(CustomerDialogTest, StoredCustomerInTheAdministrationForm)
{
    // The program's pictures, with one standing in for the customer's own.
    const std::filesystem::path pictures = usePrivatePictures();

    SMSCarrierRecord carrier;
    carrier.CarrierName = u"Verizon";
    carrier.EmailDomain = u"vtext.test";
    tyxString error;
    ASSERT_EQ(carrier.save(error), 1) << utf8(error);
    CustomerRecord customer;
    customer.Name = u"Harbor Street Bakery";
    customer.FirstName = u"Maria";
    customer.LastName = u"Lopez";
    customer.AddressLine1 = u"12 Harbor Street";
    customer.AddressLine2 = u"Springfield, IL 62701";
    customer.ShipToAddressLine1 = u"Loading dock, 14 Harbor Street";
    customer.ShipToAddressLine2 = u"Springfield, IL 62701";
    customer.Website = u"www.harborbakery.test";
    // Stored as bare digits, the way the form's own save leaves them.
    customer.Telephone = u"2175550142";
    customer.MobilePhone = u"2175550199";
    customer.SMSNumber = u"2175550199";
    // The customer refers to the carrier by key, so the carrier had to be saved before; the form
    // then shows its name.
    customer.SMSCarrierID = carrier.getUid();
    customer.Email = u"maria@harborbakery.test";
    customer.DateOfBirth = u"19850314";
    customer.AnniversaryDate = u"20100619";
    customer.EstablishedDate = u"20190402";
    customer.LastActivityDate = u"20261220";
    customer.IncludeInMarketing = 1;
    customer.MarketingMethod = u"EMAIL";
    customer.Balance = 152.4;
    customer.CreditLimit = 500;
    customer.ChargeWholesalePrices = 1;
    customer.CreditCardNumber = u"4111111111111111";
    customer.CreditCardType = u"VISA";
    customer.CreditCardExpiration = u"08/28";
    customer.CreditCardOwnerName = u"Maria Lopez";
    customer.Note = u"Weekly bread order on Fridays; invoices by e-mail.";
    ASSERT_EQ(customer.save(error), 1) << utf8(error);
    // Copied after the save, because the file name needs the number of the stored customer, and
    // before the form opens and looks for it.
    std::filesystem::copy_file(pictures / "customersetup.gif",
                               pictures / ("customer_" + utf8(customer.getNativeId()) + ".gif"));

    const Outcome outcome = runForm(
        adminMode,
        {fill([](Form& d) {
             // This date is compared in its display format, while the last activity below is
             // expected exactly as it is stored.
             EXPECT_EQ(utf8(d.getCustomerSinceField().getText()), utf8(formatDateForDisplay(u"20190402")));
             EXPECT_EQ(utf8(d.getLastActivityField().getText()), "20261220");
             // Amounts are shown with two decimals: 152.4 becomes 152.40 and 500 becomes 500.00.
             // The balance can be read but not edited here.
             EXPECT_EQ(utf8(d.getBalanceField().getText()), "152.40");
             EXPECT_FALSE(d.getBalanceField().isEnabled());
             EXPECT_EQ(utf8(d.getCreditLimitField().getText()), "500.00");
             EXPECT_EQ(utf8(d.getSmsCarrierBox().getSelectedText()), "Verizon");
             EXPECT_TRUE(d.getWholesaleBox().isChecked());
             EXPECT_EQ(d.getClientHeight() > 0, true);
         }),
         snapshot("customer-form"), clickButton(&Form::getCloseButton)},
        customer.getUid());
    // Close without an edit saves nothing, yet the loaded customer still counts as the selection.
    EXPECT_FALSE(outcome.saved);
    // The name handed back consists of first and last name, although the record's Name holds the
    // bakery's.
    EXPECT_EQ(outcome.name, "Maria Lopez");
}

} // namespace
