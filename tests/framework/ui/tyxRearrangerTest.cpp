#include "DialogScript.h"
#include "InputFieldFixture.h"

#include "framework/ui/tyxRearrangerDialog.h"

namespace {

class Rearranger : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(list);
    }
    void place(tyxRearranger& target)
    {
        target.setParent(frame->getContentPanel());
        target.setLocation(0, 0);
        target.setSize(200, 200);
    }
    void fill(tyxRearranger& target, int count)
    {
        for (int i = 0; i < count; ++i)
            target.addItem(u"Item " + tyxString::fromInt(i), tyxString::fromInt(i));
        paint(target);
    }
    void paint(tyxRearranger& target) { target.paint(&drawable, target.getBounds()); }
    void pressIn(tyxRearranger& target, const tyxRect& r)
    {
        MouseEvent event;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        event.clickCount = 1;
        target.mousePressed(event);
        paint(target);
    }
    static std::string order(const tyxRearranger& target)
    {
        std::vector<tyxProperty> items;
        target.getItems(items);
        std::string keys;
        for (const tyxProperty& item : items)
            keys += item.name.toUtf8();
        return keys;
    }

    tyxRearranger list;
};

} // namespace

TEST_F(Rearranger, MovesOnePlaceAtATime)
{
    struct Case {
        const char* name;
        int select; // -1: no press on a row
        bool up;
        std::string order;
        int selected;
    };
    for (const Case& c : {Case{"first up", 0, true, "0123", 0}, Case{"last down", 3, false, "0123", 3},
                          Case{"second-to-last down", 2, false, "0132", 3}, Case{"second up", 1, true, "1023", 0},
                          Case{"nothing selected, down", -1, false, "1023", 1},
                          Case{"nothing selected, up", -1, true, "0123", -1}}) {
        SCOPED_TRACE(c.name);
        tyxRearranger fresh;
        place(fresh);
        fill(fresh, 4);
        if (c.select >= 0)
            pressIn(fresh, fresh.getEntry(c.select).rectangle);
        EXPECT_EQ(fresh.getSelectedIndex(), c.select);
        pressIn(fresh, c.up ? fresh.getUpButton() : fresh.getDownButton());
        EXPECT_EQ(order(fresh), c.order);
        EXPECT_EQ(fresh.getSelectedIndex(), c.selected);
    }
}

TEST_F(Rearranger, EmptyListAndGetItemsEmptiesFirst)
{
    paint(list);
    EXPECT_GT(list.getDownButton().width, 0);
    pressIn(list, list.getDownButton());
    pressIn(list, list.getUpButton());
    EXPECT_EQ(list.getCount(), 0);
    std::vector<tyxProperty> items(3);
    list.getItems(items);
    EXPECT_TRUE(items.empty());
    list.addItem(u"Drinks", u"K7");
    list.getItems(items);
    list.getItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, u"K7");
    EXPECT_EQ(items[0].value, u"Drinks");
}

TEST_F(Rearranger, DialogResultByOkEscapeAndTheCloseBox)
{
    using Step = DialogScript::Step;
    const Step moveSecondUpThenOk = [](tyxWindow& w, native::WindowHandle h) {
        auto& dialog = dynamic_cast<tyxRearrangerDialog&>(w);
        DialogScript::clickCentre(h, dialog.getRearranger().getEntry(1).rectangle);
        DialogScript::clickCentre(h, dialog.getRearranger().getUpButton());
        DialogScript::clickCentre(h, dialog.getOkButton().getBounds());
    };
    const Step escape = [](tyxWindow&, native::WindowHandle h) {
        const native::Message message = key(native::vk::escape);
        native::postInput(h, message);
        native::translateMessage(message);
    };
    const Step closeBox = [](tyxWindow&, native::WindowHandle h) {
        native::Message close;
        close.code = native::MessageCode::close;
        native::postMessage(h, close);
    };
    struct Case {
        const char* name;
        Step step;
        int result;
        std::string order;
    };
    for (const Case& c : {Case{"OK", moveSecondUpThenOk, 1, "BAC"}, Case{"Escape", escape, 0, "ABC"},
                          Case{"close box", closeBox, 0, "ABC"}}) {
        SCOPED_TRACE(c.name);
        tyxRearrangerDialog dialog;
        dialog.setCaption(u"Categories");
        for (const char16_t* key : {u"A", u"B", u"C"})
            dialog.addItem(tyxString(u"Category ") + key, key);
        DialogScript::run(*frame, {c.step}, [&] { EXPECT_EQ(dialog.showModal(frame.get()), 1); });
        EXPECT_EQ(dialog.getResult(), c.result);
        std::vector<tyxProperty> items;
        dialog.getItems(items);
        std::string keys;
        for (const tyxProperty& item : items)
            keys += item.name.toUtf8();
        EXPECT_EQ(keys, c.order);
    }
}
