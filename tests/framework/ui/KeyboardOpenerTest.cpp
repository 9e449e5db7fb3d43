/*
 * Checks what text and masked fields ask of the on-screen keyboard and what they do with its
 * answer. The fixture installs an opener that records each request and the text passed in, then
 * either refuses or writes a prepared answer. The tests click a field's keyboard icon through
 * mousePressed and compare the recorded request, the field's text and the change events. No real
 * keyboard window is involved.
 */
#include "InputFieldFixture.h"

#include "framework/ui/KeyboardOpener.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

#include <functional>

namespace {

// Records what the fields ask for and answers as told.
class KeyboardOpenerTest : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        theApplication().setOnScreenKeyboardEnabled(1);
        // The opener captures this fixture, so TearDown has to replace it before the fixture
        // object goes away.
        setKeyboardOpener([this](const KeyboardRequest& request, tyxString& text) {
            requests.push_back(request);
            presets.push_back(text.toUtf8());
            // A refusal returns with the text untouched, which stands for the user cancelling the
            // keyboard. The request is recorded before this, so cancelled cases can check it too.
            if (!accept)
                return false;
            text = answer;
            return true;
        });
    }
    void TearDown() override
    {
        // An empty function takes the place of the one holding a pointer to this fixture.
        setKeyboardOpener({});
        InputFieldFixture::TearDown();
    }

    std::vector<KeyboardRequest> requests;
    std::vector<std::string> presets;
    bool accept = true;
    tyxString answer = u"typed";
};

TEST_F(KeyboardOpenerTest, TheTextFieldAsksForItsKindAndTitleAndTakesTheAnswer)
{
    struct Case {
        const char* name;
        bool password;
        bool accepted;
        const char* text;
        int events;
    };
    // Accepting replaces the text and raises one change event; cancelling keeps "before" and
    // raises none. The password case differs from the plain one in the kind it asks for, 15
    // instead of 1.
    const std::vector<Case> cases = {
        {"plain, accepted", false, true, "typed", 1},
        {"password, accepted", true, true, "typed", 1},
        {"cancelled", false, false, "before", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxTextField field;
        field.setParent(frame->getContentPanel());
        field.setLocation(10, 10);
        field.setSize(200, 24);
        ChangeLog changes;
        field.setDataChangeHandler(&changes);
        field.setTitle(u"Customer name");
        if (c.password)
            field.setPasswordMode();
        // The change handler is already attached here, yet the cancelled case expects zero events,
        // so setting the text from code must not raise one.
        field.setText(u"before");
        field.paintNow();
        // Emptied for each case, so index 0 below is the request made by this case's click.
        requests.clear();
        presets.clear();
        accept = c.accepted;
        MouseEvent click;
        click.x = field.getKeyboardIconRect().x + 5;
        // The field covers rows 10 to 34, so 20 lies inside it; x is taken 5 pixels into the icon.
        click.y = 20;
        field.mousePressed(click);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, c.password ? 15 : 1);
        EXPECT_EQ(requests[0].title.toUtf8(), "Customer name");
        EXPECT_TRUE(requests[0].mask.isEmpty());
        EXPECT_EQ(requests[0].decimals, 2);
        // The opener receives the field's current text as its starting value, for a password field
        // as well.
        EXPECT_EQ(presets[0], "before");
        EXPECT_EQ(field.getText().toUtf8(), c.text);
        EXPECT_EQ(static_cast<int>(changes.events.size()), c.events);
    }
}

TEST_F(KeyboardOpenerTest, TheMaskedFieldHandsOverItsKind)
{
    struct Case {
        const char* name;
        std::function<void(tyxMaskedField&)> kind;
        int expectedKind;
        const char* mask;
        int decimals;
        const char16_t* answer; // what the keyboard of that kind gives back
    };
    // Each row pairs a mask setter with the request it must lead to. The mask text is passed on
    // for the custom mask alone, and the decimals follow setNumericMask, 3 in the number row,
    // while the others keep 2. Each answer already has the form its mask shows, so the displayed
    // text can be compared with it directly.
    const std::vector<Case> cases = {
        {"plain", [](tyxMaskedField&) {}, 1, "", 2, u"typed"},
        {"custom mask", [](tyxMaskedField& f) { f.setMask(u"##-##"); }, 3, "##-##", 2, u"12-34"},
        {"number", [](tyxMaskedField& f) { f.setNumericMask(3); }, 6, "", 3, u"1.5"},
        {"date", [](tyxMaskedField& f) { f.setDateMask(); }, 7, "", 2, u"03/15/2024"},
        {"e-mail", [](tyxMaskedField& f) { f.setEmailMask(); }, 14, "", 2, u"a@b.c"},
        {"password", [](tyxMaskedField& f) { f.setPasswordMask(); }, 15, "", 2, u"typed"},
        {"telephone", [](tyxMaskedField& f) { f.setPhoneMask(); }, 16, "", 2, u"(555) 123-4567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxMaskedField field;
        field.setParent(frame->getContentPanel());
        field.setLocation(10, 10);
        field.setSize(200, 24);
        ChangeLog changes;
        field.setDataChangeHandler(&changes);
        c.kind(field);
        // Starting empty makes the text checked below come from the keyboard's answer.
        field.setText(u"");
        field.paintNow();
        requests.clear();
        answer = c.answer;
        // Cleared before the click so the check at the end shows that the answer raises the
        // field's own event without setting the frame's changed flag.
        frame->setDataChanged(0);
        MouseEvent click;
        click.x = field.getKeyboardTarget().x;
        click.y = field.getKeyboardTarget().y;
        field.mousePressed(click);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, c.expectedKind);
        EXPECT_EQ(requests[0].mask.toUtf8(), c.mask);
        EXPECT_EQ(requests[0].decimals, c.decimals);
        EXPECT_TRUE(requests[0].title.isEmpty());
        const std::string expected = tyxString(c.answer).toUtf8();
        EXPECT_EQ(field.getDisplayedText().toUtf8(), expected);
        ASSERT_EQ(changes.events.size(), 1u);
        EXPECT_EQ(changes.events[0].newText.toUtf8(), expected);
        EXPECT_EQ(frame->isDataChanged(), 0);
    }

    // Cancelled: nothing changes.
    tyxMaskedField field;
    field.setParent(frame->getContentPanel());
    field.setLocation(10, 10);
    field.setSize(200, 24);
    ChangeLog changes;
    field.setDataChangeHandler(&changes);
    field.setText(u"kept");
    field.paintNow();
    // The table above ran with the fixture's default of accepting; from here on the opener
    // refuses.
    accept = false;
    MouseEvent click;
    click.x = field.getKeyboardTarget().x;
    click.y = field.getKeyboardTarget().y;
    field.mousePressed(click);
    EXPECT_EQ(field.getDisplayedText().toUtf8(), "kept");
    EXPECT_TRUE(changes.events.empty());
}

} // namespace
