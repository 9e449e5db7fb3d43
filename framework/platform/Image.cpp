#include "framework/platform/Image.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace native {

struct Image::State {
    cairo_surface_t* pixels = nullptr; // ARGB32, premultiplied
    // The picture at the sizes it was last shown at, newest last: a screen draws the same
    // picture at the same size at every paint.
    struct Scaled {
        int width = 0;
        int height = 0;
        std::shared_ptr<const Image> image;
    };
    mutable std::vector<Scaled> scaled;
};

Image::Image() : state(std::make_unique<State>()) {}

Image::~Image()
{
    if (state->pixels != nullptr)
        cairo_surface_destroy(state->pixels);
}

std::shared_ptr<const Image> Image::load(const std::string& path, std::string* error)
{
    GError* failure = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &failure);
    if (pixbuf == nullptr) {
        if (error != nullptr)
            *error = failure != nullptr ? failure->message : "the picture cannot be read";
        if (failure != nullptr)
            g_error_free(failure);
        return nullptr;
    }
    int width = gdk_pixbuf_get_width(pixbuf);
    int height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS || channels < 3) {
        cairo_surface_destroy(pixels);
        g_object_unref(pixbuf);
        if (error != nullptr)
            *error = "the picture cannot be converted";
        return nullptr;
    }
    cairo_surface_flush(pixels);
    unsigned char* target = cairo_image_surface_get_data(pixels);
    int targetStride = cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < height; ++y) {
        const guchar* from = source + y * sourceStride;
        auto* to = reinterpret_cast<std::uint32_t*>(target + y * targetStride);
        for (int x = 0; x < width; ++x, from += channels) {
            std::uint32_t alpha = hasAlpha ? from[3] : 255;
            auto premultiply = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
            to[x] = alpha << 24 | premultiply(from[0]) << 16 | premultiply(from[1]) << 8 | premultiply(from[2]);
        }
    }
    cairo_surface_mark_dirty(pixels);
    g_object_unref(pixbuf);
    std::shared_ptr<Image> image(new Image());
    image->state->pixels = pixels;
    return image;
}

namespace {
using Clock = std::chrono::steady_clock;

// A missing or unreadable file is kept too (no image), so that a button without its
// picture does not look for it at every paint either.
struct CacheEntry {
    long long modified = 0;
    long long size = -1;
    std::shared_ptr<const Image> image;
    Clock::time_point checked;
    bool stale = false;
};

std::map<std::string, CacheEntry>& cache()
{
    static std::map<std::string, CacheEntry> entries;
    return entries;
}
} // namespace

std::shared_ptr<const Image> Image::loadCached(const std::string& path)
{
    const Clock::time_point now = Clock::now();
    auto found = cache().find(path);
    if (found != cache().end() && !found->second.stale &&
        now - found->second.checked < std::chrono::milliseconds(recheckAfterMilliseconds))
        return found->second.image;
    CacheEntry& entry = found != cache().end() ? found->second : cache()[path];
    entry.checked = now;
    entry.stale = false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        entry = CacheEntry{0, -1, nullptr, now, false};
        return nullptr;
    }
    const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    if (entry.modified == modified && entry.size == info.st_size)
        return entry.image;
    entry.modified = modified;
    entry.size = static_cast<long long>(info.st_size);
    entry.image = load(path);
    return entry.image;
}

void Image::recheck(const std::string& path)
{
    auto found = cache().find(path);
    if (found != cache().end())
        found->second.stale = true;
}

void Image::clearCache()
{
    cache().clear();
}

namespace {
constexpr std::size_t scaledSizesKept = 4;
constexpr long long largestScaledPixels = 1024LL * 1024LL; // larger ones are scaled as drawn
} // namespace

std::shared_ptr<const Image> Image::scaledTo(int width, int height) const
{
    if (width < 1 || height < 1 || static_cast<long long>(width) * height > largestScaledPixels)
        return nullptr;
    auto& kept = state->scaled;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->width == width && it->height == height) {
            std::rotate(it, it + 1, kept.end());
            return kept.back().image;
        }
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return nullptr;
    }
    // The same filter and the same transform a scaled draw uses, so the pixels match.
    cairo_t* context = cairo_create(pixels);
    cairo_scale(context, static_cast<double>(width) / this->width(), static_cast<double>(height) / this->height());
    cairo_set_source_surface(context, state->pixels, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(pixels);
    std::shared_ptr<Image> image(new Image());
    image->state->pixels = pixels;
    if (kept.size() >= scaledSizesKept)
        kept.erase(kept.begin());
    kept.push_back(State::Scaled{width, height, image});
    return image;
}

int Image::width() const
{
    return cairo_image_surface_get_width(state->pixels);
}

int Image::height() const
{
    return cairo_image_surface_get_height(state->pixels);
}

namespace {
std::uint32_t rawPixel(cairo_surface_t* pixels, int x, int y)
{
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(pixels) || y >= cairo_image_surface_get_height(pixels))
        return 0;
    const unsigned char* data = cairo_image_surface_get_data(pixels);
    return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(pixels) + x * 4);
}
} // namespace

Color Image::pixel(int x, int y) const
{
    std::uint32_t value = rawPixel(state->pixels, x, y);
    std::uint32_t alpha = value >> 24;
    if (alpha == 0)
        return Color{};
    auto channel = [alpha](std::uint32_t premultiplied) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
    };
    return Color{channel((value >> 16) & 255), channel((value >> 8) & 255), channel(value & 255)};
}

int Image::alpha(int x, int y) const
{
    return static_cast<int>(rawPixel(state->pixels, x, y) >> 24);
}

void* Image::cairoSurface() const
{
    return state->pixels;
}

} // namespace native
