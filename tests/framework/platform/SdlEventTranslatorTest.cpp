/*
 * Checks how SDL events become the program's messages, in two stages. The first gives hand-made
 * events straight to an SdlEventTranslator, which maps SDL window ids to window handles, and looks
 * at the list it returns: empty for an event that is dropped, several entries for a text of
 * several characters. The second pushes a key into SDL's own queue on the dummy driver and takes
 * it out with peekMessage, so backend, translator and message queue work together.
 */
#include "SdlDummyFixture.h"

#include "framework/platform/Surface.h"

#include <cstring>
#include <tuple>
#include "framework/platform/VirtualKey.h"
#include "framework/platform/detail/SdlEventTranslator.h"

using namespace native;
using native::detail::SdlEventTranslator;
using native::detail::TranslatedEvent;

namespace {
// The SDL id and the handle below differ on purpose of the checks: a message carrying the wrong
// one of the two cannot pass as correct.
constexpr std::uint32_t sdlWindowId = 7;
constexpr WindowHandle ourWindow{3};

// Fields not set here stay zero, the scancode among them, so the translator has to work from the
// key symbol.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = type;
    event.key.windowID = sdlWindowId;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event buttonEvent(Uint32 type, Uint8 button, Uint8 clicks, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.windowID = sdlWindowId;
    event.button.button = button;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    return event;
}
} // namespace

// Uses the translator alone: nothing here starts SDL's video or the platform, so events are passed
// in by hand.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // Registration has to come first, since an event for an unknown window id translates to
    // nothing.
    void SetUp() override { translator.addWindow(sdlWindowId, ourWindow); }

    // For events that should give exactly one result. The fatal ASSERT macros cannot be used in a
    // function returning a value, so after a failed check an empty result yields a default message
    // instead of an access past the end.
    Message single(const SDL_Event& event)
    {
        std::vector<TranslatedEvent> result = translator.translate(event);
        EXPECT_EQ(result.size(), 1u);
        return result.empty() ? Message{} : result[0].message;
    }

    SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, KeyDownsCarryTheVirtualKeyAndTheCharacterTranslateWillMake)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        int virtualKey;
        // What the key-down message should carry for translateMessage to use; 0 means that no
        // character comes from this key.
        std::uint32_t character;
    };
    // With Ctrl held, a letter's character is its place in the alphabet: S is the 19th letter and
    // gives 19, with Shift held or not. Return and the keypad's Enter share one virtual key.
    const Case cases[] = {
        {SDLK_a, KMOD_NONE, 'A', 0},          // typed letters come as text events
        {SDLK_a, KMOD_LCTRL, 'A', 1},         // Ctrl+A is character 1
        {SDLK_s, KMOD_RCTRL | KMOD_LSHIFT, 'S', 19},
        {SDLK_h, KMOD_LCTRL | KMOD_LALT, 'H', 0}, // AltGr combinations are text
        {SDLK_BACKSPACE, KMOD_NONE, vk::back, 8},
        {SDLK_TAB, KMOD_LSHIFT, vk::tab, 9},
        {SDLK_RETURN, KMOD_NONE, vk::returnKey, 13},
        {SDLK_KP_ENTER, KMOD_NONE, vk::returnKey, 13},
        {SDLK_ESCAPE, KMOD_NONE, vk::escape, 27},
        {SDLK_F1, KMOD_NONE, vk::f1, 0},
        {SDLK_F12, KMOD_LCTRL | KMOD_LSHIFT, vk::f12, 0},
        {SDLK_PAGEUP, KMOD_NONE, vk::prior, 0},
        {SDLK_PAGEDOWN, KMOD_NONE, vk::next, 0},
        {SDLK_HOME, KMOD_NONE, vk::home, 0},
        {SDLK_END, KMOD_NONE, vk::end, 0},
        {SDLK_LEFT, KMOD_NONE, vk::left, 0},
        {SDLK_UP, KMOD_NONE, vk::up, 0},
        {SDLK_RIGHT, KMOD_NONE, vk::right, 0},
        {SDLK_DOWN, KMOD_NONE, vk::down, 0},
        {SDLK_INSERT, KMOD_NONE, vk::insert, 0},
        {SDLK_DELETE, KMOD_NONE, vk::deleteKey, 0},
        {SDLK_5, KMOD_NONE, '5', 0},
        {SDLK_KP_7, KMOD_NONE, vk::numpad0 + 7, 0},
        {SDLK_LCTRL, KMOD_LCTRL, vk::control, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(SDL_GetKeyName(entry.key));
        Message down = single(keyEvent(SDL_KEYDOWN, entry.key, entry.modifiers));
        EXPECT_EQ(down.window, ourWindow);
        EXPECT_EQ(down.code, MessageCode::keyDown);
        EXPECT_EQ(down.keyCode, entry.virtualKey);
        EXPECT_EQ(down.character, entry.character);
        // KMOD_CTRL and KMOD_SHIFT each cover the left and the right key, so either side sets the
        // same flag.
        EXPECT_EQ(down.ctrlDown, (entry.modifiers & KMOD_CTRL) != 0);
        EXPECT_EQ(down.shiftDown, (entry.modifiers & KMOD_SHIFT) != 0);
        Message up = single(keyEvent(SDL_KEYUP, entry.key, entry.modifiers));
        EXPECT_EQ(up.code, MessageCode::keyUp);
        EXPECT_EQ(up.keyCode, entry.virtualKey);
        // A release carries no character, even where the press did, so one keystroke cannot
        // produce it twice.
        EXPECT_EQ(up.character, 0u);
    }
    // A key without a virtual key here is dropped altogether, not passed on with an empty key
    // code.
    EXPECT_TRUE(translator.translate(keyEvent(SDL_KEYDOWN, SDLK_VOLUMEUP, KMOD_NONE)).empty());
}

TEST_F(SdlEventTranslatorTest, TextBecomesOneCharacterPerUtf16Unit)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = sdlWindowId;
    // Characters of two, three and four UTF-8 bytes; these 9 bytes and the closing null fit SDL's
    // fixed text array.
    std::strcpy(event.text.text, "é€😀");
    std::vector<TranslatedEvent> result = translator.translate(event);
    std::vector<int> units;
    for (const TranslatedEvent& translated : result) {
        EXPECT_EQ(translated.message.code, MessageCode::character);
        units.push_back(translated.message.keyCode);
    }
    // Three characters give four messages, because the last, U+1F600, needs a surrogate pair:
    // 0x1F600 - 0x10000 = 0xF600, whose upper ten bits (0x3D) give 0xD83D and lower ten (0x200)
    // give 0xDE00.
    EXPECT_EQ(units, (std::vector<int>{0xE9, 0x20AC, 0xD83D, 0xDE00}));
}

TEST_F(SdlEventTranslatorTest, MouseButtonsClicksAndWheel)
{
    struct Case {
        const char* name;
        SDL_Event event;
        MessageCode code;
        int clickCount;
    };
    // SDL goes on counting quick presses as 1, 2, 3, while the messages know only a press and a
    // double click, so the third press has its count set back to 1. A release gets 0 although SDL
    // reports a count for it too.
    const Case cases[] = {
        {"left press", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20), MessageCode::leftButtonDown, 1},
        {"left release", buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20), MessageCode::leftButtonUp, 0},
        {"second press is a double click", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 10, 20),
         MessageCode::leftButtonDoubleClick, 2},
        {"third press is a press again", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 10, 20),
         MessageCode::leftButtonDown, 1},
        {"right press", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 10, 20), MessageCode::rightButtonDown, 1},
        {"right release", buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 10, 20), MessageCode::rightButtonUp, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Message message = single(entry.event);
        EXPECT_EQ(message.code, entry.code);
        EXPECT_EQ(message.clickCount, entry.clickCount);
        EXPECT_EQ(message.x, 10);
        EXPECT_EQ(message.y, 20);
    }
    // The middle button is not passed on, so the result is empty.
    EXPECT_TRUE(translator.translate(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 0, 0)).empty());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = sdlWindowId;
    motion.motion.x = -4; // dragged out to the left while captured
    motion.motion.y = 9;
    // The state is a mask of the buttons held during the move; only the left bit is set, so the
    // right flag must stay false.
    motion.motion.state = SDL_BUTTON_LMASK;
    Message move = single(motion);
    EXPECT_EQ(move.code, MessageCode::mouseMove);
    EXPECT_EQ(move.x, -4);
    EXPECT_TRUE(move.leftButtonDown);
    EXPECT_FALSE(move.rightButtonDown);

    // One notch is 120 units, so -2 notches give -240. A flipped direction means that SDL reports
    // the opposite sign, and the translator turns it back: 1 becomes -120.
    for (auto [notches, direction, delta] : {std::tuple{1, SDL_MOUSEWHEEL_NORMAL, 120},
                                             std::tuple{-2, SDL_MOUSEWHEEL_NORMAL, -240},
                                             std::tuple{1, SDL_MOUSEWHEEL_FLIPPED, -120}}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.windowID = sdlWindowId;
        wheel.wheel.y = notches;
        wheel.wheel.direction = direction;
        // The wheel event brings the pointer position with it, and the message takes its x and y
        // from these fields.
        wheel.wheel.mouseX = 30;
        wheel.wheel.mouseY = 40;
        Message message = single(wheel);
        EXPECT_EQ(message.code, MessageCode::mouseWheel);
        EXPECT_EQ(message.wheelDelta, delta);
        EXPECT_EQ(message.x, 30);
        EXPECT_EQ(message.y, 40);
    }
}

TEST_F(SdlEventTranslatorTest, WindowEventsAndUnknownWindows)
{
    struct Case {
        Uint8 sdlEvent;
        TranslatedEvent::Kind kind;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, TranslatedEvent::Kind::activated},
        {SDL_WINDOWEVENT_FOCUS_LOST, TranslatedEvent::Kind::deactivated},
        {SDL_WINDOWEVENT_CLOSE, TranslatedEvent::Kind::closeRequested},
        {SDL_WINDOWEVENT_EXPOSED, TranslatedEvent::Kind::exposed},
        {SDL_WINDOWEVENT_SIZE_CHANGED, TranslatedEvent::Kind::resized},
        {SDL_WINDOWEVENT_MOVED, TranslatedEvent::Kind::moved},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.sdlEvent));
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = sdlWindowId;
        event.window.event = entry.sdlEvent;
        // SDL uses these two fields for the new size or the new position, depending on the event.
        // The loop checks only the kind and the window; the width is checked separately below.
        event.window.data1 = 640;
        event.window.data2 = 480;
        std::vector<TranslatedEvent> result = translator.translate(event);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].kind, entry.kind);
        EXPECT_EQ(result[0].message.window, ourWindow);
    }
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = sdlWindowId;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 640;
    resized.window.data2 = 480;
    EXPECT_EQ(translator.translate(resized)[0].message.width, 640);

    // Once the id is removed, a key event that gave a message before gives none, so events still
    // arriving for a closed window are dropped.
    translator.removeWindow(sdlWindowId);
    EXPECT_TRUE(translator.translate(keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_NONE)).empty());
}

// The SDL backend itself on SDL's dummy driver: no display needed.
class SdlDummyBackendTest : public SdlDummyFixture {};

TEST_F(SdlDummyBackendTest, EventsPushedToSdlArriveAsOurMessages)
{
    EXPECT_EQ(activeBackend(), BackendKind::sdl);
    WindowHandle window = makeWindow();
    ASSERT_NE(window, noWindow) << getLastErrorText();
    ASSERT_TRUE(showWindow(window, ShowCommand::show));
    SDL_Window* sdlWindow = nullptr;
    // SDL hands out the ids, so the window is looked for by its title among ids 1 to 15; 0 is
    // never a valid id.
    for (Uint32 id = 1; id < 16 && sdlWindow == nullptr; ++id)
        if (SDL_Window* candidate = SDL_GetWindowFromID(id); candidate != nullptr && std::string(SDL_GetWindowTitle(candidate)) == "Test")
            sdlWindow = candidate;
    ASSERT_NE(sdlWindow, nullptr);
    SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL);
    // keyEvent fills in the fixed id of the translator tests, which has to be replaced by the real
    // one for the backend to find the window.
    key.key.windowID = SDL_GetWindowID(sdlWindow);
    ASSERT_EQ(SDL_PushEvent(&key), 1);

    Message message;
    bool sawKey = false, sawCharacter = false;
    // Runs until the queue is empty, since showing the window may leave other messages around the
    // key. translateMessage queues the character during the loop, so a later round meets it.
    while (peekMessage(message, PeekMode::remove)) {
        if (message.code == MessageCode::keyDown) {
            sawKey = true;
            EXPECT_EQ(message.window, window);
            EXPECT_EQ(message.keyCode, 'Q');
            EXPECT_TRUE(translateMessage(message));
        } else if (message.code == MessageCode::character) {
            sawCharacter = true;
            // Q is the 17th letter, so Ctrl+Q is character 17.
            EXPECT_EQ(message.keyCode, 17);
        }
        dispatchMessage(message);
    }
    // The checks inside the loop say nothing if the message never comes; these two flags make that
    // a failure.
    EXPECT_TRUE(sawKey);
    EXPECT_TRUE(sawCharacter);

    // Drawing into the window's surface reaches SDL's framebuffer.
    getWindowSurface(window)->fillRect({0, 0, 300, 200}, Color{0, 128, 0});
    SDL_Surface* screen = SDL_GetWindowSurface(sdlWindow);
    ASSERT_NE(screen, nullptr);
    Uint8 r = 0, g = 0, b = 0;
    // Reads the first pixel as a 32-bit value, which relies on a framebuffer of four bytes per
    // pixel; SDL_GetRGB then finds the channels by the surface's own format.
    SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[0], screen->format, &r, &g, &b);
    EXPECT_EQ(g, 128);

    ASSERT_TRUE(destroyWindow(window));
}
