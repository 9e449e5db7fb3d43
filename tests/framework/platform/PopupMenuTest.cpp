#include "SdlDummyFixture.h"

#include "framework/platform/PopupMenu.h"

#include <vector>

using namespace native;

class PopupMenuTest : public SdlDummyFixture {};

// What the display reports while the menu is open, then Down and Return: a menu still
// open chooses its first item (7), a dismissed one answers 0.
TEST_F(PopupMenuTest, ActivationLeavingTheOwnerAndTheMenuDismissesIt)
{
    enum class Focus { stays, lost, lostAndBack, movedToMenu };
    struct Case {
        const char* name;
        Focus focus;
        int expected;
    };
    const Case cases[] = {
        {"no focus change: the menu takes the keys", Focus::stays, 7},
        {"focus went to another program: dismissed", Focus::lost, 0},
        {"focus left and came back to the owner: stays", Focus::lostAndBack, 7},
        // X focuses the menu window itself; SDL numbers windows in order of making.
        {"focus moved to the menu: stays and takes the keys", Focus::movedToMenu, 7},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        WindowHandle owner = makeWindow();
        ASSERT_NE(owner, noWindow) << getLastErrorText();
        ASSERT_TRUE(showWindow(owner, ShowCommand::show));
        const Uint32 ownerId = sdlWindowId(owner);
        const Uint32 menuId = ownerId + 1;
        pushWindowEvent(ownerId, SDL_WINDOWEVENT_FOCUS_GAINED);
        drainQueue();
        ASSERT_EQ(getActiveWindow(), owner);
        received().clear();

        Uint32 keysTo = ownerId;
        if (entry.focus != Focus::stays)
            pushWindowEvent(ownerId, SDL_WINDOWEVENT_FOCUS_LOST);
        if (entry.focus == Focus::lostAndBack)
            pushWindowEvent(ownerId, SDL_WINDOWEVENT_FOCUS_GAINED);
        if (entry.focus == Focus::movedToMenu) {
            pushWindowEvent(menuId, SDL_WINDOWEVENT_FOCUS_GAINED);
            keysTo = menuId;
        }
        pushKeyDown(keysTo, SDLK_DOWN);
        pushKeyDown(keysTo, SDLK_RETURN);
        // A press on the owner ends a menu that a fault left open (keys may not reach it).
        pushLeftButtonDown(ownerId, 5, 5);
        PopupMenu menu;
        menu.addItem("Open", 7, true);
        menu.addItem("Delete", 8, true);
        EXPECT_EQ(menu.track(120, 140, owner), entry.expected);
        drainQueue();

        // The owner's procedure still hears that it lost activation.
        bool ownerDeactivated = false;
        for (const Message& message : received())
            ownerDeactivated |= message.window == owner && message.code == MessageCode::activate && !message.active;
        EXPECT_EQ(ownerDeactivated, entry.focus != Focus::stays);
        ASSERT_TRUE(destroyWindow(owner));
    }
}
