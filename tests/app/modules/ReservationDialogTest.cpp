// The reservation entry form: its checks (the name and the table trimmed and required, the
// telephone as typed), its captions in each edition and how the preset values fill the
// controls and come back after OK.
#include "ModulesFixture.h"

#include "app/modules/restaurant/ReservationDialog.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

#include <string>
#include <vector>

namespace {

using Entry = ReservationDialog;

// The case tables hold UTF-8 bytes, while the controls and the entry's members take the toolkit's
// string.
tyxString asText(const std::string& bytes)
{
    tyxString out;
    out.fromUtf8(bytes);
    return out;
}

// The edition belongs to the one application object, not to the form. It is therefore remembered
// before a test changes it and put back afterwards, or the captions and messages in later tests
// would depend on which test ran before them.
class ReservationEntry : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        // Read after the base SetUp, so the edition put back is the one in force once the shop has
        // been set up.
        previousEdition = App_Software::instance()->getEdition();
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(previousEdition);
        ModulesFixture::TearDown();
    }

    static Step press(const tyxButton& (Entry::*button)() const)
    {
        // The step holds the getter and finds the button on the open form when it runs.
        return click<Entry>([button](Entry& d) -> const tyxButton& { return (d.*button)(); });
    }
    static std::string caption(Entry& d, const tyxComponent& control)
    {
        const tyxLabel* label = d.getForm().captionOf(&control);
        // A control without a label gives a marker text, so the comparison fails with something
        // readable instead of following a null pointer.
        return label != nullptr ? label->getText().toUtf8() : std::string("<none>");
    }

    tyxString previousEdition;
};

// Each refusal keeps the form open with what was typed; an accepted entry gives the name
// and the table trimmed and the telephone exactly as typed.
TEST_F(ReservationEntry, ChecksTheNameAndTheTable)
{
    struct Case {
        const char* what;
        const char16_t* edition;
        std::string name, telephone, table;
        std::string message; // empty: saved
        std::string storedName, storedTable;
    };
    // With both fields empty just the name is complained about, so the name is checked first and
    // one refusal shows one box. Blanks count as empty. The message about the table follows the
    // edition: "Table" for the restaurant, "Object" otherwise.
    const std::vector<Case> cases = {
        {"no name", u"VexaRestaurant", "", "555", "T1", "Please enter the reservation name", "", ""},
        {"a blank name", u"VexaRestaurant", "   ", "555", "T1", "Please enter the reservation name", "", ""},
        {"no name and no table", u"VexaRetail", "", "", "", "Please enter the reservation name", "", ""},
        {"no table, restaurant", u"VexaRestaurant", "Ann", "555", "", "Please enter the Table", "", ""},
        {"a blank table, restaurant", u"VexaRestaurant", "Ann", "555", "  ", "Please enter the Table", "", ""},
        {"no table, other edition", u"VexaRetail", "Ann", "555", "", "Please enter the Object", "", ""},
        {"trimmed, telephone as typed", u"VexaRestaurant", "  Ann Lee ", " (555) 01-01 ", " T 4  ", "", "Ann Lee",
         "T 4"},
        {"no telephone", u"VexaRetail", "Bob", "", "Court 2", "", "Bob", "Court 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the entry is created, because its wording depends on the edition.
        App_Software::instance()->setEditionForTesting(c.edition);
        // Boxes pile up over the whole test, so those of the previous case are dropped.
        shown.clear();
        // Neither outcome is -1, so a run that never got through the dialog cannot pass for a
        // saved or a cancelled one.
        int saved = -1;
        std::string name, telephone, table;
        std::vector<Step> script = {with<Entry>([&](Entry& d) {
                                        d.getNameField().setText(asText(c.name));
                                        d.getTelephoneField().setText(asText(c.telephone));
                                        d.getTableField().setText(asText(c.table));
                                    }),
                                    press(&Entry::getOkButton)};
        // A refused OK leaves the form open, so the script needs a Cancel to end it. An accepted
        // OK has closed the form, and further steps would find none.
        if (!c.message.empty())
            script.insert(script.end(), {with<Entry>([&](Entry& d) {
                                             EXPECT_EQ(d.saved, 0);
                                             // Trimming happens on the way out and not in the
                                             // field: a name of three blanks is still three blanks
                                             // after the refusal.
                                             EXPECT_EQ(utf8(d.getNameField().getText()), c.name);
                                             EXPECT_EQ(utf8(d.getTableField().getText()), c.table);
                                         }),
                                         press(&Entry::getCancelButton)});
        run(std::move(script), [&](tyxFrame& main) {
            Entry entry;
            entry.showModal(&main);
            // The entry lives only inside this lambda, so its values are copied out before it
            // goes.
            saved = entry.saved;
            name = utf8(entry.name);
            telephone = utf8(entry.telephone);
            table = utf8(entry.table);
        });
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty()) << shown.front();
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(name, c.storedName);
            // Compared with the input itself: " (555) 01-01 " must keep its outer blanks, unlike
            // the name and the table.
            EXPECT_EQ(telephone, c.telephone);
            EXPECT_EQ(table, c.storedTable);
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{": " + c.message}));
            EXPECT_EQ(saved, 0);
        }
    }
}

// The presets fill the controls (the status ignoring case, an empty or unknown status
// choosing nothing, a time of another length leaving the field alone) and OK gives them
// back: count as the spinner's text, the time as HHMM, the status empty when none.
TEST_F(ReservationEntry, PresetsFillTheControlsAndComeBack)
{
    struct Case {
        const char* what;
        std::string status, time, count;
        std::string shownStatus; // the chosen item's text, empty: none
        std::string storedStatus, storedTime, storedCount;
    };
    // "seated" picks the item Seated and comes back in the list's spelling. The times "930" and
    // "09300" do not have four digits, so the field stays at 0000 and that is what OK returns. A
    // missing count leaves the spinner at 1, its lowest value.
    const std::vector<Case> cases = {
        {"a status in another case", "seated", "1930", "4", "Seated", "Seated", "1930", "4"},
        {"each status", "Cancelled", "0005", "50", "Cancelled", "Cancelled", "0005", "50"},
        {"no status", "", "1200", "2", "", "", "1200", "2"},
        {"an unknown status", "Lost", "0830", "1", "", "", "0830", "1"},
        {"a short time", "Active", "930", "3", "Active", "Active", "0000", "3"},
        {"a long time", "Waiting", "09300", "3", "Waiting", "Waiting", "0000", "3"},
        {"no count", "Active", "1000", "", "Active", "Active", "1000", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        int saved = -1;
        std::string status, time, count;
        run({with<Entry>([&](Entry& d) {
                 EXPECT_EQ(utf8(d.getStatusBox().getSelectedText()), c.shownStatus);
                 // The stored values serve twice: the controls must show them before OK, and the
                 // entry must return them after it.
                 EXPECT_EQ(utf8(d.getCountSpinner().getText()), c.storedCount);
                 tyxString shownTime;
                 d.getTimeField().getTime(shownTime);
                 EXPECT_EQ(utf8(shownTime), c.storedTime);
                 EXPECT_EQ(utf8(d.getNameField().getText()), "Ann");
             }),
             press(&Entry::getOkButton)},
            [&](tyxFrame& main) {
                Entry entry;
                // OK requires a name and a table, so both are preset to let the case get past the
                // checks.
                entry.name = u"Ann";
                entry.table = u"T1";
                entry.status = asText(c.status);
                entry.time = asText(c.time);
                entry.count = asText(c.count);
                // The same members carry the presets in and the results out: they are set before
                // showModal and read after it.
                entry.showModal(&main);
                saved = entry.saved;
                status = utf8(entry.status);
                time = utf8(entry.time);
                count = utf8(entry.count);
            });
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(status, c.storedStatus);
        EXPECT_EQ(time, c.storedTime);
        EXPECT_EQ(count, c.storedCount);
    }
}

// The form's captions follow the edition; the spinner counts 1 to 50 guests, the status
// list offers the five statuses, and choosing one and a time is what OK hands back.
TEST_F(ReservationEntry, CaptionsFollowTheEditionAndChoicesComeBack)
{
    struct Case {
        const char16_t* edition;
        const char* table;
        const char* count;
    };
    // VexaRetail stands for the editions other than the restaurant one.
    for (const Case& c : {Case{u"VexaRestaurant", "Table", "Guest Count"}, Case{u"VexaRetail", "Object", "Count"}}) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        std::string status, time, count;
        run({with<Entry>([&](Entry& d) {
                 EXPECT_EQ(caption(d, d.getNameField()), "Reservation Name:");
                 EXPECT_EQ(caption(d, d.getTelephoneField()), "Reservation Telephone:");
                 // The table and count captions have no colon, unlike the others, and the texts
                 // are compared exactly.
                 EXPECT_EQ(caption(d, d.getTableField()), c.table);
                 EXPECT_EQ(caption(d, d.getCountSpinner()), c.count);
                 EXPECT_EQ(caption(d, d.getTimeField()), "Reservation Time:");
                 EXPECT_EQ(caption(d, d.getStatusBox()), "Appointment Status:");
                 EXPECT_EQ(d.getCountSpinner().getMinimum(), 1);
                 EXPECT_EQ(d.getCountSpinner().getMaximum(), 50);
                 std::vector<std::string> items;
                 for (int i = 0; i < d.getStatusBox().getItemCount(); ++i) {
                     tyxString text, value;
                     d.getStatusBox().getItem(i, text, value);
                     // Text and value are the same for each item, so the stored status is the word
                     // shown in the list.
                     EXPECT_EQ(text, value);
                     items.push_back(utf8(text));
                 }
                 EXPECT_EQ(items,
                           (std::vector<std::string>{"Active", "Waiting", "Seated", "Completed", "Cancelled"}));
                 // The buttons stand under the fields, OK left of Cancel.
                 EXPECT_GT(d.getOkButton().getBounds().y, d.getStatusBox().getBounds().y);
                 EXPECT_LT(d.getOkButton().getBounds().x, d.getCancelButton().getBounds().x);
                 d.getNameField().setText(u"Ann");
                 d.getTableField().setText(u"Patio");
                 d.getStatusBox().setSelectedText(u"Completed");
                 d.getTimeField().setTimeText(u"2345");
                 // No count was preset, so the spinner starts at 1 and two steps up give the "3"
                 // expected below.
                 d.getCountSpinner().increase();
                 d.getCountSpinner().increase();
             }),
             snapshot(App_Software::instance()->isRestaurant() ? "reservation-entry" : "reservation-entry-other"),
             // Enter leaves the form open.
             pressKey(native::vk::returnKey),
             with<Entry>([](Entry& d) { EXPECT_EQ(d.saved, 0); }), press(&Entry::getOkButton)},
            [&](tyxFrame& main) {
                Entry entry;
                entry.showModal(&main);
                status = utf8(entry.status);
                time = utf8(entry.time);
                count = utf8(entry.count);
            });
        EXPECT_EQ(status, "Completed");
        EXPECT_EQ(time, "2345");
        EXPECT_EQ(count, "3");
    }
}

// Cancel hands back nothing, even after a check refused the entry.
TEST_F(ReservationEntry, CancelSavesNothing)
{
    int saved = -1;
    // The table is left empty, so OK is refused and the form is still open for Cancel.
    run({with<Entry>([](Entry& d) { d.getNameField().setText(u"Ann"); }), press(&Entry::getOkButton),
         press(&Entry::getCancelButton)},
        [&](tyxFrame& main) {
            Entry entry;
            entry.showModal(&main);
            saved = entry.saved;
        });
    // The refused OK must not leave a trace in the result.
    EXPECT_EQ(saved, 0);
    // No edition is chosen here, so the message shows that the shop's own edition is not the
    // restaurant one.
    EXPECT_EQ(shown, (std::vector<std::string>{": Please enter the Object"}));
}

} // namespace
