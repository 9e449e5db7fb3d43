#include "DashboardDialogScript.h"

#include "app/dashboards/CustomerDialog.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"

#include <optional>

namespace {

using Form = CustomerDialog;

struct Mode {
    bool find;
    bool closeOnSave;
    bool select;
};
constexpr Mode addMode{false, true, false};
constexpr Mode adminMode{true, false, false};
constexpr Mode selectMode{true, false, true};

// What the caller of a form saw after its modal run.
struct Outcome {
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
            outcome.saved = key.isEmpty() ? (form.showModal(&main), form.isSaved()) : form.showForCustomer(&main, key);
            EXPECT_EQ(outcome.saved, form.isSaved());
            tyxString id, name;
            outcome.selected = form.getSelectedCustomer(id, name);
            outcome.id = utf8(id);
            outcome.name = utf8(name);
        });
        return outcome;
    }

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
        return [control, text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Form*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            clickAt(h, control(*dialog).getBounds());
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }

    std::string customerColumn(const std::string& column, const tyxString& key) const
    {
        return single("SELECT " + column + " FROM Customer WHERE tyxuid='" + utf8(key) + "'");
    }
    tyxString storedCustomer()
    {
        const tyxString key = addCustomer(u"Maria", u"Lopez", u"12 Harbor St", u"Springfield");
        return key;
    }
};

std::string placed(const tyxButton& button) { return button.getParent() != nullptr ? "placed" : "-"; }

TEST_F(CustomerDialogTest, ThreeModesLayOutTheirButtonsAndSave)
{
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
                EXPECT_TRUE(d.getMarketingBox().isChecked()) << "a new customer starts in marketing";
                EXPECT_TRUE(d.getPicture().getPath().isEmpty());
            }),
            names(first.c_str(), u"Smith"),
            c.withSave ? clickButton(&Form::getSaveButton) : clickButton(&Form::getSaveAndCloseButton),
        };
        if (!c.closes) {
            script.push_back(fill([](Form& d) {
                EXPECT_EQ(utf8(d.getFirstNameField().getText()), "");
                EXPECT_FALSE(d.getMarketingBox().isChecked());
                EXPECT_TRUE(d.getFirstNameField().hasFocus());
                EXPECT_TRUE(d.getRecord().getUid().isEmpty()) << "ready for the next customer";
            }));
            script.push_back(clickButton(&Form::getCloseButton));
        }
        const Outcome outcome = runForm(c.mode, std::move(script));
        const std::string key = single("SELECT tyxuid FROM Customer WHERE FirstName='" + utf8(tyxString(first.c_str())) + "'");
        ASSERT_NE(key, "<none>");
        EXPECT_EQ(outcome.saved, c.closes) << "a Save that kept the form open, then Close, reports not saved";
        EXPECT_TRUE(outcome.selected);
        EXPECT_EQ(outcome.id, key);
        EXPECT_EQ(outcome.name, utf8(tyxString(first.c_str())) + " Smith");
        EXPECT_EQ(single("SELECT Name || '|' || IncludeInMarketing || '|' || EstablishedDate FROM Customer WHERE "
                         "tyxuid='" + key + "'"),
                  utf8(tyxString(first.c_str())) + " Smith|Y|" + utf8(todayYYYYMMDD()));
    }
    EXPECT_TRUE(shown.empty());
}

} // namespace
