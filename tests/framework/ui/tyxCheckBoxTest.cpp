/*
 * Presses, types at and right-clicks a check box, then reads the outcome in three places: the
 * box's own state, the frame's data-changed flag and the recorder set as action handler. The box
 * sits in the frame's content panel, which is what lets a change reach the flag. Events go
 * straight to the box's methods, with no message loop between.
 */
#include "ControlsFixture.h"

#include "framework/ui/tyxCheckBox.h"

#include <memory>

namespace {

class CheckBox : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
        box.setParent(frame->getContentPanel());
        box.setSize(150, 24);
        box.setText(u"Taxable");
        box.setActionHandler(&recorder);
        // Comes last, so that nothing done to the box above can leave the flag set when a test
        // starts.
        frame->setDataChanged(0);
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is torn down; the box, a member, is destroyed
        // only after this method returns.
        frame.reset();
        ControlsFixture::TearDown();
    }
    void typeSpace(tyxCheckBox& target)
    {
        KeyEvent event = KeyEvent::typedCharacter(u' ', false, false);
        target.keyTyped(event);
    }

    std::unique_ptr<tyxFrame> frame;
    tyxCheckBox box;
    ActionRecorder recorder;
};

TEST_F(CheckBox, APressTogglesMarksTheDataAndRaisesTheEvent)
{
    MouseEvent press;
    box.mousePressed(press);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_EQ(frame->isDataChanged(), 1);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, box.getId());
    EXPECT_EQ(recorder.last.sourceId, box.getId());
    EXPECT_EQ(recorder.last.text.toUtf8(), "Taxable");

    MouseEvent twice;
    twice.clickCount = 2;
    box.mouseDoubleClicked(twice); // one more press
    EXPECT_EQ(box.isChecked(), 0);
    EXPECT_EQ(recorder.count, 2);
}

TEST_F(CheckBox, SetCheckedMarksTheDataButRaisesNothing)
{
    box.setChecked(true);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_EQ(frame->isDataChanged(), 1);
    EXPECT_EQ(recorder.count, 0);
}

TEST_F(CheckBox, SpaceTogglesOnlyWhileFocused)
{
    // Calling keyTyped directly passes by the window's routing of keys, so the box itself must
    // compare the focused id with its own.
    typeSpace(box);
    EXPECT_EQ(box.isChecked(), 0);
    theApplication().setFocusedComponentId(box.getId());
    typeSpace(box);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(CheckBox, DisabledOrHiddenBoxesDoNothing)
{
    for (int disabled : {1, 0}) {
        SCOPED_TRACE(disabled ? "disabled" : "hidden");
        if (disabled)
            box.setEnabled(0);
        else {
            // The second pass enables the box again, leaving hiding as the one reason to refuse.
            // Nothing is reset between the passes, so the zeros below cover both.
            box.setEnabled(1);
            box.setVisible(0);
        }
        theApplication().setFocusedComponentId(box.getId());
        MouseEvent press;
        box.mousePressed(press);
        typeSpace(box);
        EXPECT_EQ(box.toggle(), 0);
        EXPECT_EQ(box.isChecked(), 0);
        EXPECT_EQ(frame->isDataChanged(), 0);
        EXPECT_EQ(recorder.count, 0);
    }
}

TEST_F(CheckBox, AHandlerMayDestroyTheBox)
{
    auto doomed = std::make_unique<tyxCheckBox>();
    doomed->setActionHandler(&recorder);
    // The box is deleted while its mousePressed is still running, so it must not touch its members
    // once the handler has been called.
    recorder.onAction = [&doomed](ActionEvent&) { doomed.reset(); };
    MouseEvent press;
    doomed->mousePressed(press);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(CheckBox, RightClickResetsTheCaptionsText)
{
    openLanguageDatabase();
    setTranslation(u"Taxable", u"Gravable");
    // Queued before the press, which takes the answer while it runs; the stored translation then
    // goes from Gravable back to Taxable.
    native::pushModalAnswer({2026, {}});
    MouseEvent right;
    box.rightMousePressed(right);
    EXPECT_EQ(storedColumn(u"Taxable", u"translation"), "Taxable");
}

} // namespace
