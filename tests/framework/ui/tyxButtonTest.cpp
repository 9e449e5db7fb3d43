/*
 * Tests push buttons in three ways: by mouse events routed through a frame, by direct calls on a
 * button, and by messages posted to a modal dialog. An action recorder counts what they fire and
 * keeps the last event, which shows when a click counts and what position, id and command it
 * carries. The painting tests draw on the fixture's surface and compare or count pixels, so the
 * surface is cleared to white before a new picture is measured.
 */
#include "ControlsFixture.h"

#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"

#include <memory>
#include <vector>

namespace {

// Buttons placed straight into a frame's content panel, driven through the frame's own
// routing (press to the component under the point, release to the pressed one).
class Button : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
        place(button, 10, 10);
        place(other, 10, 60);
    }
    void TearDown() override
    {
        // The content panel was given plain pointers to the two buttons. As members declared after
        // the frame they would be destroyed before it, so the frame is released here, while they
        // still exist and before the base fixture closes down.
        frame.reset();
        ControlsFixture::TearDown();
    }

    void place(tyxButton& target, int x, int y)
    {
        target.setParent(frame->getContentPanel());
        target.setLocation(x, y);
        target.setSize(80, 30);
        target.setActionHandler(&recorder);
        frame->getContentPanel()->add(&target, 0, 0);
        target.setLocation(x, y); // no layout runs here: the bounds stay as set
        target.setSize(80, 30);
    }

    // The screen position is offset by 1000 and 2000 so that it can't be mistaken for the window
    // position: a press at y 20 must report screenY 2020.
    static MouseEvent mouse(int x, int y, int clicks = 1)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.screenX = x + 1000;
        event.screenY = y + 2000;
        event.clickCount = clicks;
        return event;
    }
    void press(int x, int y)
    {
        MouseEvent event = mouse(x, y);
        frame->mousePressed(event);
    }
    void release(int x, int y)
    {
        MouseEvent event = mouse(x, y);
        frame->mouseReleased(event);
    }
    // Calls the button directly and not through the frame, so whether it has the focus is for the
    // button itself to check.
    void typeSpace(tyxButton& target, char16_t c = u' ')
    {
        KeyEvent event = KeyEvent::typedCharacter(c, false, false);
        target.keyTyped(event);
    }

    std::unique_ptr<tyxFrame> frame;
    tyxButton button;
    tyxButton other;
    ActionRecorder recorder;
};

TEST_F(Button, FiresOncePerClickInside)
{
    press(40, 20);
    EXPECT_EQ(button.isPressed(), 1);
    EXPECT_EQ(recorder.count, 0);
    // Released at another point inside the button, which covers x 10 to 89 and y 10 to 39. The
    // event must still report x 40, where the press was; that is also a frame coordinate, not one
    // counted from the button's left edge.
    release(45, 25);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, button.getId());
    EXPECT_EQ(recorder.last.sourceId, button.getId());
    EXPECT_EQ(recorder.last.x, 40);
    EXPECT_EQ(recorder.last.screenY, 2020);
    EXPECT_EQ(button.isPressed(), 0);
    EXPECT_EQ(button.hasFocus(), 1);

    press(40, 20);
    // The frame sends the release to the pressed button even though the point is far outside it.
    // That lets the button drop its pressed look without firing.
    release(300, 300); // dragged off: nothing
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(button.isPressed(), 0);
}

TEST_F(Button, DisabledOrHiddenButtonsDoNothing)
{
    for (int disabled : {1, 0}) {
        SCOPED_TRACE(disabled ? "disabled" : "hidden");
        tyxButton target;
        target.setActionHandler(&recorder);
        if (disabled)
            target.setEnabled(0);
        else
            target.setVisible(0);
        // Given the focus on purpose, so that only the disabled or hidden state can stop the space
        // key from firing.
        theApplication().setFocusedComponentId(target.getId());
        MouseEvent event = mouse(5, 5);
        target.mousePressed(event);
        target.mouseReleased(event);
        target.mouseDoubleClicked(event);
        typeSpace(target);
        target.fireAction();
        EXPECT_EQ(recorder.count, 0);
        EXPECT_EQ(target.isPressed(), 0);
    }
}

TEST_F(Button, SpaceFiresOnlyWhenFocusedWithTheLatestPressOfAnyButton)
{
    // Takes the focus as well, so the first space typed at the other button below must be ignored.
    press(20, 70); // the other button: its position becomes the latest press
    release(20, 70);
    ASSERT_EQ(recorder.count, 1);

    typeSpace(button); // not focused
    EXPECT_EQ(recorder.count, 1);
    theApplication().setFocusedComponentId(button.getId());
    typeSpace(button, u'x');
    EXPECT_EQ(recorder.count, 1);
    typeSpace(button);
    ASSERT_EQ(recorder.count, 2);
    EXPECT_EQ(recorder.last.sourceId, button.getId());
    // The point (20, 70) lies outside the button that fires. The position of the latest press is
    // shared between buttons, and a space click, having no position of its own, reports that one.
    EXPECT_EQ(recorder.last.x, 20);
    EXPECT_EQ(recorder.last.y, 70);
    EXPECT_EQ(button.isPressed(), 1); // the pressed look stays until the focus goes
    FocusEvent lost;
    button.focusLost(lost);
    EXPECT_EQ(button.isPressed(), 0);
}

TEST_F(Button, ADoubleClickIsAWholeClick)
{
    press(40, 20);
    release(40, 20);
    MouseEvent twice = mouse(40, 20, 2);
    frame->mouseDoubleClicked(twice);
    release(40, 20); // the release after it does nothing more
    EXPECT_EQ(recorder.count, 2);
}

// The handler deletes the button while mouseDoubleClicked is still running on it. Once the action
// has been sent, the button must not touch its own members again.
TEST_F(Button, AHandlerMayDestroyTheButtonOnADoubleClick)
{
    auto doomed = std::make_unique<tyxButton>();
    std::vector<tyxProperty> items(1);
    items[0].name = u"Print";
    items[0].value = u"7";
    doomed->setDropDownItems(items);
    doomed->setActionHandler(&recorder);
    recorder.onAction = [&doomed](ActionEvent&) { doomed.reset(); };
    // Queued before the event because the menu opens and is answered inside the mouse call. The
    // number is the position of the chosen item counted from 1; 0 means the menu was dismissed.
    native::pushModalAnswer({1, {}});
    MouseEvent twice = mouse(5, 5, 2);
    doomed->mouseDoubleClicked(twice);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, 7);
}

// In drop-down mode the press opens the menu and fires, so the action is there before the release.
// The value of the chosen item becomes the command and, read as a number, the id: answer 2 picks
// Invoice and gives 3002.
TEST_F(Button, DropDownFiresTheChosenItemsCommand)
{
    std::vector<tyxProperty> items(2);
    items[0].name = u"Receipt";
    items[0].value = u"3001";
    items[1].name = u"Invoice";
    items[1].value = u"3002";
    button.setDropDownItems(items);
    native::pushModalAnswer({2, {}});
    press(40, 20);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, 3002);
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "3002");
    EXPECT_EQ(recorder.last.sourceId, button.getId());
    release(40, 20); // ignored in drop-down mode
    native::pushModalAnswer({0, {}});
    press(40, 20); // dismissed: nothing
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(button.isPressed(), 0);
}

TEST_F(Button, TranslatesItsCaptionWhenSet)
{
    openLanguageDatabase();
    setTranslation(u"Cancel", u"Cancelar");
    // The spaces around the caption are dropped before the lookup, so " Cancel " finds the entry
    // stored as "Cancel". A caption without an entry is kept as written.
    button.setText(u" Cancel ");
    EXPECT_EQ(button.getText().toUtf8(), "Cancelar");
    button.setText(u"Unknown");
    EXPECT_EQ(button.getText().toUtf8(), "Unknown");
}

// The button keeps its caption's translation between paints; every change of the
// dictionary still shows at the next paint, as on a button made after it.
TEST_F(Button, ItsPaintedCaptionFollowsEveryLanguageChange)
{
    openLanguageDatabase();
    button.setText(u"Tax");
    // Paints the long-lived button and a new one with the same caption, 50 rows apart, and
    // compares their 80 by 30 pixels one by one. The old button isn't given its text again, so a
    // translation it kept too long shows up as differing pixels.
    const auto paintedAlike = [&](const char* expected) {
        SCOPED_TRACE(expected);
        tyxButton fresh;
        place(fresh, 10, 60);
        fresh.setText(u"Tax");
        EXPECT_EQ(fresh.getText().toUtf8(), expected);
        button.paint(&drawable, button.getBounds());
        fresh.paint(&drawable, fresh.getBounds());
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x)
                differing += at(10 + x, 10 + y) == at(10 + x, 60 + y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    };
    paintedAlike("Tax");
    // A row stored behind the service's back shows once the dictionary is read again.
    addRow(u"language_dictionary", {{u"label", u"Tax"}, {u"translation", u"Impuestos"}});
    paintedAlike("Tax");
    ASSERT_EQ(loadLanguageDictionary(), 1);
    paintedAlike("Impuestos");
    // Stored through the service this time, so it must show at the next paint without reading the
    // dictionary again.
    setTranslation(u"Tax", u"Vergi");
    paintedAlike("Vergi");
    // The service started again without a database: captions as written.
    theApplication().setDatabase(nullptr, false);
    shutDownLanguageService();
    paintedAlike("Tax");
}

TEST_F(Button, ImageStyleWithoutCaptionShowsOnlyTheInsetPicture)
{
    native::Surface picture;
    ASSERT_TRUE(picture.create(20, 20));
    picture.fillRect(native::Rect{0, 0, 20, 20}, native::Color{255, 0, 0});
    const std::string file = (folder / "red.png").string();
    ASSERT_TRUE(picture.writePng(file));

    const native::Color red{255, 0, 0};
    struct Case {
        const char* name;
        const char16_t* caption;
        int expectedTop; // top row of the picture
    };
    // Picture-only: centred in (2, 2, 56, 56). With a caption the face puts it above.
    for (const Case& c : std::vector<Case>{{"picture only", u"", 20}, {"with caption", u"Print", -1}}) {
        SCOPED_TRACE(c.name);
        // Wipes the picture of the round before, which would otherwise be counted again.
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxButton pictured;
        pictured.setSize(60, 60);
        pictured.setStyle(tyxButton::imageStyle);
        pictured.setImage(utf8ToWide(file), 0);
        pictured.setText(c.caption);
        pictured.paint(&drawable, pictured.getBounds());
        // The picture has 20 x 20 = 400 pixels; a second copy, a scaled one or one partly covered
        // by the caption would change the number.
        EXPECT_EQ(count(red, 0, 0, 60, 60), 400); // drawn once, whole
        // Looks down the button's middle column for the first red row. Picture-only, that is 2 +
        // (56 - 20) / 2 = 20; with a caption the picture only has to start higher than that, which
        // is what -1 in the table stands for.
        int top = -1;
        for (int y = 0; y < 60 && top < 0; ++y)
            if (at(30, y) == red)
                top = y;
        if (c.expectedTop >= 0)
            EXPECT_NEAR(top, c.expectedTop, 1);
        else
            EXPECT_LT(top, 20);
    }
}

TEST_F(Button, LargerPicturesKeepTheirProportionsSmallerOnesTheirSize)
{
    // A wide picture, red on the left half and blue on the right, so squashing shows.
    native::Surface picture;
    ASSERT_TRUE(picture.create(200, 100));
    picture.fillRect(native::Rect{0, 0, 100, 100}, native::Color{255, 0, 0});
    // The rectangle is given by its left, top, right and bottom edges, not by width and height, so
    // this fills columns 100 to 199.
    picture.fillRect(native::Rect{100, 0, 200, 100}, native::Color{0, 0, 255});
    const std::string wide = (folder / "wide.png").string();
    ASSERT_TRUE(picture.writePng(wide));
    native::Surface small;
    ASSERT_TRUE(small.create(10, 10));
    small.fillRect(native::Rect{0, 0, 10, 10}, native::Color{255, 0, 0});
    const std::string smallFile = (folder / "small.png").string();
    ASSERT_TRUE(small.writePng(smallFile));

    const native::Color red{255, 0, 0};
    const native::Color blue{0, 0, 255};
    // The extent of the pixels of one colour inside the button's square.
    auto extent = [&](native::Color colour, int& left, int& top, int& right, int& bottom) {
        // Starts with the limits the wrong way round, so a colour that isn't found leaves right
        // smaller than left, and the ASSERT_GE checks below catch it.
        left = top = 1000;
        right = bottom = -1;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (at(x, y) == colour) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
    };
    for (const char16_t* caption : {u"", u"Go"}) {
        SCOPED_TRACE(tyxString(caption).toUtf8());
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxButton pictured;
        pictured.setSize(50, 50);
        pictured.setStyle(tyxButton::imageStyle);
        pictured.setImage(utf8ToWide(wide), 0);
        pictured.setText(caption);
        pictured.paint(&drawable, pictured.getBounds());
        int left = 0, top = 0, right = 0, bottom = 0;
        extent(red, left, top, right, bottom);
        int blueLeft = 0, blueTop = 0, blueRight = 0, blueBottom = 0;
        extent(blue, blueLeft, blueTop, blueRight, blueBottom);
        ASSERT_GE(right, left);
        ASSERT_GE(blueRight, blueLeft);
        // Runs from the first red column to the last blue one, the width of the whole picture. The
        // source is 200 by 100, so the width must stay twice the height: 46 by 23 would pass, 46
        // by 46 would not.
        const int width = blueRight - left + 1;
        const int height = bottom - top + 1;
        EXPECT_NEAR(width, 2 * height, 2) << "proportions kept: " << width << "x" << height;
        EXPECT_NEAR(right - left + 1, blueRight - blueLeft + 1, 2) << "both halves alike";
        // The button's last column is 49, so 49 - blueRight is the free space on the right, which
        // has to match the space on the left.
        EXPECT_NEAR(left, 49 - blueRight, 2) << "centred across";
        // A caption shares the height with the picture, so equal space above and below is expected
        // only without one.
        if (caption[0] == 0) {
            EXPECT_NEAR(top, 49 - bottom, 2) << "centred down the picture-only button";
        }
    }

    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    tyxButton pictured;
    pictured.setSize(50, 50);
    pictured.setStyle(tyxButton::imageStyle);
    pictured.setImage(utf8ToWide(smallFile), 0);
    pictured.paint(&drawable, pictured.getBounds());
    EXPECT_EQ(count(red, 0, 0, 50, 50), 100) << "a smaller picture is drawn as it is";
}

} // namespace

namespace {

// A dialog holding a button and a check box, driven by real mouse messages.
class ControlsDialog : public ScriptedDialog {
public:
    void windowOpened(WindowEvent& event) override
    {
        // The controls are placed and the dialog sized before the base class handles the opening,
        // so the script run on activation finds bounds it can click.
        getContentPanel()->addColumn(100);
        getContentPanel()->addColumn(-1);
        getContentPanel()->addRow(30);
        getContentPanel()->addRow(-1);
        getContentPanel()->add(&button, 0, 0);
        getContentPanel()->add(&box, 1, 0);
        button.setText(u"OK");
        box.setText(u"Print");
        setSize(300, 200);
        ScriptedDialog::windowOpened(event);
    }
    tyxButton button;
    tyxCheckBox box;
};

class ControlsInADialog : public ControlsFixture {};

TEST_F(ControlsInADialog, RealClicksFireOnceAndToggle)
{
    tyxFrame frame;
    ControlsDialog dialog;
    ActionRecorder buttonEvents;
    ActionRecorder boxEvents;
    dialog.button.setActionHandler(&buttonEvents);
    dialog.box.setActionHandler(&boxEvents);
    // Runs while showModal is waiting, since the controls have their bounds only then. The queue
    // is drained after each gesture so that it takes full effect before the next one, and the
    // close message at the end lets showModal return.
    dialog.onActivated = [&](ScriptedDialog&) {
        const tyxRect button = dialog.button.getBounds();
        ASSERT_GT(button.width, 0);
        click(dialog, button.x + 10, button.y + 10);
        drainQueue();
        // Pressed on the button and released outside it, so the count must stay at the 1 that the
        // first click gave.
        post(dialog, mouse(native::MessageCode::leftButtonDown, button.x + 10, button.y + 10));
        post(dialog, mouse(native::MessageCode::leftButtonUp, button.x + 200, button.y + 100)); // off it
        drainQueue();
        const tyxRect box = dialog.box.getBounds();
        click(dialog, box.x + 5, box.y + 10);
        drainQueue();
        native::postMessage(dialog.getHandle(), native::MessageCode::close);
    };
    ASSERT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(buttonEvents.count, 1);
    EXPECT_EQ(boxEvents.count, 1);
    EXPECT_EQ(dialog.box.isChecked(), 1);
    EXPECT_EQ(dialog.isDataChanged(), 1);
}

// The action closes the dialog while the button is still handling the release. Nothing else ends
// the modal loop here, so showModal returns only if closing from inside a handler works.
TEST_F(ControlsInADialog, AButtonMayCloseItsDialog)
{
    tyxFrame frame;
    ControlsDialog dialog;
    ActionRecorder closer;
    closer.onAction = [&dialog](ActionEvent&) { dialog.close(); };
    dialog.button.setActionHandler(&closer);
    dialog.onActivated = [&](ScriptedDialog&) {
        const tyxRect button = dialog.button.getBounds();
        click(dialog, button.x + 10, button.y + 10);
    };
    ASSERT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(closer.count, 1);
    EXPECT_EQ(dialog.closed, 1);
}

} // namespace
