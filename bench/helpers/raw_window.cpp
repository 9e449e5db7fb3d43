// The raw partner of the start-up and memory benchmarks: a bare SDL2 program that opens one
// 1280 x 1024 window, fills it (and, built with RAW_WINDOW_TEXT, writes a line of text on it
// with Cairo and Pango), shows it, tells the pipe named by VEXAPOS_PAINTED_FD, then waits
// until it is told to end.
#include <SDL.h>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

#ifdef RAW_WINDOW_TEXT
#include <pango/pangocairo.h>
#endif

namespace {

volatile std::sig_atomic_t ending = 0;

void end(int) { ending = 1; }

void drawText(SDL_Surface* surface)
{
#ifdef RAW_WINDOW_TEXT
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch);
    cairo_t* cairo = cairo_create(target);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Sans 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Login  User ID  Password  Exit", -1);
    cairo_move_to(cairo, 540, 400);
    pango_cairo_show_layout(cairo, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
#else
    (void)surface;
#endif
}

} // namespace

int main(int, char**)
{
    std::signal(SIGTERM, end);
    // The program's own hints: a software window surface, no compositor bypass.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Raw", 0, 0, 1280, 1024, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr)
        return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 240, 240, 240));
    drawText(surface);
    SDL_UpdateWindowSurface(window);
    if (const char* fd = std::getenv("VEXAPOS_PAINTED_FD")) {
        const char painted = 'p';
        if (::write(std::atoi(fd), &painted, 1) != 1)
            return 1;
        ::close(std::atoi(fd));
    }
    while (ending == 0) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) != 0 && event.type == SDL_QUIT)
            break;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
