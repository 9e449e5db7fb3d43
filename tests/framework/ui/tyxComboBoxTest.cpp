/*
 * Tests a combo box in a frame of known size: how its choices open, where the popup goes, how it
 * closes, and how keys, letters, the wheel and direct calls move the selection. A short list opens
 * as a modal menu that takes a queued answer, a long one as a window owned by the frame. While
 * that window is open, input sent to the frame's window goes to the list, which moves a selection
 * of its own and hands it to the box only when a choice is made. The log of selection events shows
 * whether the box really changed.
 */
#include "InputFieldFixture.h"

#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxListHandler.h"

namespace {

class ComboBox : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        // A window whose client area reports 800 by 600.
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 799, 599}, false);
        // The client size counts both edges, so a rectangle from 0 to 799 reports 800. The popup
        // sizes expected further down are worked out from these two numbers.
        ASSERT_EQ(frame->getClientWidth(), 800);
        ASSERT_EQ(frame->getClientHeight(), 600);
        place(box, 10, 10, 120, 24);
        box.setSelectionHandler(&selections);
    }
    // Item i gets the text "Item i", the value "i" and the index i. Log and flag are cleared at
    // the end, so a test sees only what it causes after the filling.
    void fill(int count)
    {
        box.removeAllItems();
        for (int i = 0; i < count; ++i)
            box.addItem(tyxString(u"Item ") + tyxString::fromInt(i), tyxString::fromInt(i), 0);
        selections.events.clear();
        frame->setDataChanged(0);
    }
    void clickBox()
    {
        MouseEvent event;
        event.x = box.getX() + 5;
        event.y = box.getY() + 5;
        box.mousePressed(event);
    }

    tyxComboBox box;
    SelectionLog selections;
};

TEST_F(ComboBox, NineteenItemsOpenAMenuTwentyTheListWindow)
{
    fill(19);
    // Menu answers count from one, so 5 gives index 4.
    native::pushModalAnswer({5, {}}); // the fifth item
    clickBox();
    EXPECT_FALSE(box.getList().isOpen());
    EXPECT_EQ(box.getSelectedIndex(), 4);
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(selections.events[0].newText.toUtf8(), "Item 4");
    EXPECT_EQ(frame->isDataChanged(), 1);

    fill(20);
    clickBox(); // no menu answer is taken: a menu would fail the test
    EXPECT_TRUE(box.getList().isOpen());
    EXPECT_EQ(native::getOwner(box.getList().getWindowHandle()), frame->getHandle());
    box.getList().close(true);
    EXPECT_FALSE(native::isWindow(box.getList().getWindowHandle()));
}

TEST_F(ComboBox, TheOpenListClosesWithoutAChoiceUnlessEnterChooses)
{
    struct Case {
        const char* name;
        std::function<void()> close;
        int chosen; // -1: nothing chosen
    };
    const std::vector<Case> cases = {
        {"Escape", [this] { press(native::vk::escape); }, -1},
        {"a press outside",
         [this] {
             native::Message down = mouse(native::MessageCode::leftButtonDown, 300, 300);
             send(down);
         },
         -1},
        {"focus loss",
         [this] {
             native::Message lost;
             lost.code = native::MessageCode::killFocus;
             send(lost);
         },
         -1},
        {"Enter", [this] { press(native::vk::returnKey); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(25);
        box.setSelectedIndex(2);
        // Selecting index 2 by code raises an event too; it is dropped here, so that the count
        // after closing belongs to the way of closing alone.
        selections.events.clear();
        clickBox();
        ASSERT_TRUE(box.getList().isOpen());
        // Keys of the box's window go to the open list.
        press(native::vk::down);
        // Down moves the list from 2 to 3 while the box stays at 2. That is why Enter yields 3 and
        // the other three ways leave 2 with no event.
        EXPECT_EQ(box.getSelectedIndex(), 2);
        c.close();
        EXPECT_FALSE(box.getList().isOpen());
        EXPECT_EQ(frame->getOpenPopup(), nullptr);
        if (c.chosen < 0) {
            EXPECT_EQ(box.getSelectedIndex(), 2);
            EXPECT_TRUE(selections.events.empty());
        } else {
            EXPECT_EQ(box.getSelectedIndex(), c.chosen);
            EXPECT_EQ(selections.events.size(), 1u);
        }
    }
}

TEST_F(ComboBox, TheListClosesWhenItsWindowGoes)
{
    fill(25);
    clickBox();
    ASSERT_TRUE(box.getList().isOpen());
    native::Message closeMessage;
    closeMessage.code = native::MessageCode::close;
    // The message goes to the list's own window, not through the box. The frame must forget its
    // popup as well, or it would go on sending input to a closed list.
    native::sendMessage(box.getList().getWindowHandle(), closeMessage);
    EXPECT_FALSE(box.getList().isOpen());
    EXPECT_EQ(frame->getOpenPopup(), nullptr);

    // The frame goes while a box that outlives it has its list open.
    auto outliving = std::make_unique<tyxComboBox>();
    outliving->setParent(frame->getContentPanel());
    outliving->setLocation(10, 60);
    outliving->setSize(120, 24);
    for (int i = 0; i < 25; ++i)
        outliving->addItem(tyxString::fromInt(i), u"", 0);
    MouseEvent press;
    press.x = 15;
    press.y = 65;
    outliving->mousePressed(press);
    ASSERT_TRUE(outliving->getList().isOpen());
    // Kept in a local, because after the frame is gone the list can't be relied on to name its old
    // window.
    const native::WindowHandle listWindow = outliving->getList().getWindowHandle();
    frame.reset();
    EXPECT_FALSE(native::isWindow(listWindow));
    EXPECT_FALSE(outliving->getList().isOpen());
    // Destroyed last, so the box's clean-up runs with neither its parent nor its list window left.
    outliving.reset();
}

TEST_F(ComboBox, AHeldScrollButtonStepsOnEachTickAndOnceMoreOnRelease)
{
    fill(40);
    box.setSelectedIndex(0);
    clickBox();
    tyxDropdownList& list = box.getList();
    ASSERT_TRUE(list.isOpen());
    const tyxRect down = list.getScrollDownRect();
    ASSERT_GT(down.width, 0);
    // The press itself does not step. From index 0 two ticks lead to 2, and the release adds the
    // last step to 3, so a short click without a tick still moves by one.
    list.mousePressed(down.x + 2, down.y + 2);
    EXPECT_EQ(list.getHeldButton(), tyxDropdownList::scrollDownTimerId);
    list.timerFired(tyxDropdownList::scrollDownTimerId);
    list.timerFired(tyxDropdownList::scrollDownTimerId);
    EXPECT_EQ(list.getSelectedIndex(), 2);
    list.mouseReleased();
    EXPECT_EQ(list.getSelectedIndex(), 3);
    EXPECT_EQ(list.getHeldButton(), -1);
    list.timerFired(tyxDropdownList::scrollDownTimerId); // a late tick does nothing
    EXPECT_EQ(list.getSelectedIndex(), 3);
    // The box's own selection changes only by a choice.
    EXPECT_EQ(box.getSelectedIndex(), 0);
    list.close(true);

    // The timer is the list window's own, at 100 ms.
    clickBox();
    const tyxRect again = list.getScrollDownRect();
    list.mousePressed(again.x + 2, again.y + 2);
    // Killing a timer succeeds only if this window has one with this id, which proves that the
    // press started it here and not on the frame.
    EXPECT_TRUE(native::killTimer(list.getWindowHandle(), tyxDropdownList::scrollDownTimerId));
    list.close(true);
}

TEST_F(ComboBox, ThePopupFitsTheWindow)
{
    struct Case {
        int x;
        int y;
        int width;
        int expectedWidth;
        int expectedHeight;
    };
    // A box 120 wide gets a popup 300 wide, cut near the right edge to 800 - 650 - 10 = 140. The
    // height of 150 is cut near the bottom to 600 - 500 - 10 = 90, where 500 is the box's last
    // row, 477 + 24 - 1.
    const std::vector<Case> cases = {
        {10, 10, 120, 300, 150},
        {650, 10, 120, 140, 150},
        {10, 477, 120, 300, 90}, // bottom row 500 in a window 600 high
        {10, 10, 250, 250, 150}, // wide boxes keep their width
    };
    fill(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        box.setLocation(c.x, c.y);
        box.setSize(c.width, 24);
        // Five items open a menu, and the answer 0 closes it without a choice, so just the
        // placement is measured.
        native::pushModalAnswer({0, {}});
        clickBox();
        EXPECT_EQ(box.getLastPopupRect().width, c.expectedWidth);
        EXPECT_EQ(box.getLastPopupRect().height, c.expectedHeight);
        EXPECT_EQ(box.getLastPopupRect().y, c.y + 24);
    }
}

TEST_F(ComboBox, KeysLettersAndTheWheelMoveTheSelection)
{
    box.removeAllItems();
    for (const char16_t* text : {u"Apple", u"Banana", u"Berry", u"Date"})
        box.addItem(text, u"", 0);
    selections.events.clear();
    focusAfresh(box);

    press(native::vk::down); // no selection: the first item
    EXPECT_EQ(box.getSelectedIndex(), 0);
    press(native::vk::up); // at the first: nothing
    EXPECT_EQ(selections.events.size(), 1u);

    struct Case {
        char letter;
        int index;
        int events;
    };
    // Counting starts at the one event from Down. From Apple, b goes to Banana and then Berry; a
    // third b stays on Berry instead of going round to Banana and raises nothing. The letter a
    // goes back up to Apple, and z matches no item.
    const std::vector<Case> letters = {{'b', 1, 2}, {'b', 2, 3}, {'b', 2, 3}, {'a', 0, 4}, {'z', 0, 4}};
    for (const Case& c : letters) {
        SCOPED_TRACE(c.letter);
        type(std::string(1, c.letter));
        EXPECT_EQ(box.getSelectedIndex(), c.index);
        EXPECT_EQ(static_cast<int>(selections.events.size()), c.events);
    }

    box.setSelectedIndex(2);
    MouseEvent wheel;
    // Half a wheel notch of 120. The first turn is only stored; the second completes the notch and
    // moves the selection from 2 to 1.
    wheel.wheelDelta = 60;
    box.mouseWheel(wheel);
    EXPECT_EQ(box.getSelectedIndex(), 2);
    box.mouseWheel(wheel);
    EXPECT_EQ(box.getSelectedIndex(), 1); // away from the user: the previous item
    EXPECT_EQ(box.getSelectedText().toUtf8(), "Banana");
    EXPECT_EQ(box.getSelectedValue().toUtf8(), "Banana"); // an empty value is the text
}

TEST_F(ComboBox, SelectionByTextValueAndIndex)
{
    fill(3);
    EXPECT_TRUE(box.setSelectedValue(u"1"));
    EXPECT_EQ(box.getSelectedText().toUtf8(), "Item 1");
    EXPECT_FALSE(box.setSelectedText(u"unknown"));
    EXPECT_EQ(box.getSelectedIndex(), 1);
    // Texts are compared without regard to case. The item is already selected, so the answer is
    // true but the log still holds just the event from setSelectedValue.
    EXPECT_TRUE(box.setSelectedText(u"ITEM 1")); // the same item: no event
    EXPECT_EQ(selections.events.size(), 1u);
    EXPECT_TRUE(box.setSelectedText(u""));
    EXPECT_EQ(box.getSelectedIndex(), -1);
    ASSERT_EQ(selections.events.size(), 2u);
    EXPECT_EQ(selections.events[1].previousText.toUtf8(), "Item 1");
    // With three items, 7 is out of range: it is refused, and neither selection nor log changes.
    EXPECT_FALSE(box.setSelectedIndex(7));
    EXPECT_EQ(selections.events.size(), 2u);

    // A sorted insertion before the selection keeps the selected item.
    box.setSelectedText(u"Item 2");
    // The 1 asks for sorted insertion. "A first" goes to index 0 and pushes the selected item from
    // 2 to 3, so the stored index has to move along with it.
    box.addItem(u"A first", u"", 1);
    EXPECT_EQ(box.getSelectedText().toUtf8(), "Item 2");
    EXPECT_EQ(box.getSelectedIndex(), 3);
    EXPECT_EQ(box.findItemByText(u"a FIRST"), 0);
    // The last argument finds the item by its value. The value 0 belongs to the former "Item 0",
    // which the insertion has moved to index 1.
    box.setItemText(u"Renamed", u"", u"0");
    tyxString text, value;
    EXPECT_TRUE(box.getItem(1, text, value));
    EXPECT_EQ(text.toUtf8(), "Renamed");
    // A failed look-up empties the output text, so "Renamed" from the call before does not linger
    // in it.
    EXPECT_FALSE(box.getItem(9, text, value));
    EXPECT_TRUE(text.isEmpty());

    // Required: the first item counts as no choice.
    box.setRequired(1);
    box.setSelectedIndex(0);
    EXPECT_EQ(box.validate(), 0);
    box.setSelectedIndex(1);
    EXPECT_EQ(box.validate(), 1);
}

TEST_F(ComboBox, ThePlusBoxAsksTheHandler)
{
    struct Adder : tyxListHandler {
        void addItemRequested(tyxComponent* source) override
        {
            ++asked;
            // The cast holds because this handler is registered with a combo box and nothing else.
            static_cast<tyxComboBox*>(source)->addItem(u"New", u"", 0);
        }
        int asked = 0;
    } adder;
    fill(2);
    box.setAddButtonVisible(1);
    // Painted before the rectangle is read; the height check then stops the test if there is no
    // plus box to press.
    box.paintNow();
    const tyxRect plus = box.getAddBoxRect();
    ASSERT_GT(plus.height, 0);
    MouseEvent event;
    event.x = plus.x + 2;
    event.y = plus.y + 2;
    box.mousePressed(event); // no handler: only the focus, no menu
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.getItemCount(), 2);
    box.setAddItemHandler(&adder);
    box.mousePressed(event);
    EXPECT_EQ(adder.asked, 1);
    EXPECT_EQ(box.getItemCount(), 3);
}

TEST_F(ComboBox, FontNamesAreDistinctAndSorted)
{
    const std::vector<tyxString>& names = loadFontNames();
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(names[i].isEmpty());
        EXPECT_NE(names[i].charAt(0), u'@');
        if (i > 0) {
            // Strictly less, so one comparison of neighbours proves both the order and that no two
            // names differ in case alone.
            EXPECT_LT(names[i - 1].compareIgnoreCase(names[i]), 0) << names[i].toUtf8();
        }
    }
    // The same address means that the second call handed back the vector of the first.
    EXPECT_EQ(&loadFontNames(), &names); // filled once
}

} // namespace
