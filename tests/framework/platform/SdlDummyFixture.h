#pragma once
#include "HeadlessFixture.h"

#include "framework/platform/Platform.h"
#include "framework/platform/detail/WindowSystem.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <SDL.h>

// HeadlessFixture's recorder and folders on the SDL backend with SDL's dummy driver: real
// SDL windows and SDL's event queue, no display needed. Events the display would report
// are pushed into SDL's queue and come back through the backend.
class SdlDummyFixture : public HeadlessFixture {
protected:
    void SetUp() override
    {
        videoDriverVariable.set("dummy");
        HeadlessFixture::SetUp();
        ASSERT_TRUE(native::initialize(native::BackendKind::sdl)) << native::getLastErrorText();
        ASSERT_TRUE(native::registerClass({"Recorder", &record, native::classStyle::doubleClicks}));
    }

    void TearDown() override
    {
        HeadlessFixture::TearDown();
        videoDriverVariable.restore();
    }

    static Uint32 sdlWindowId(native::WindowHandle window)
    {
        native::detail::WindowRecord* record = native::detail::WindowSystem::instance().find(window);
        auto* sdlWindow = record != nullptr ? static_cast<SDL_Window*>(record->backendWindow) : nullptr;
        return sdlWindow != nullptr ? SDL_GetWindowID(sdlWindow) : 0;
    }

    // By SDL's window id, so a window about to be made can be named too.
    static void pushWindowEvent(Uint32 windowId, SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = static_cast<Uint8>(what);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static void pushKeyDown(Uint32 windowId, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = windowId;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static void pushLeftButtonDown(Uint32 windowId, int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    ScopedEnvironmentVariable videoDriverVariable{"SDL_VIDEODRIVER"};
};
