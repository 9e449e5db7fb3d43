#pragma once
#include "framework/platform/Geometry.h"

#include <memory>
#include <string>

namespace native {

// A decoded picture (".gif", ".ico", ".png" and what else gdk-pixbuf reads), with alpha.
class Image {
public:
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Null when the file is missing or cannot be decoded (reason in error when given).
    static std::shared_ptr<const Image> load(const std::string& path, std::string* error = nullptr);
    // The same, cached by path, modification time and size. Every paint asks for its
    // pictures, so the file's stamp is looked at again only once recheckAfter has passed
    // since the last look, or after recheck(path): a file replaced from outside shows
    // within that time, one the program replaces (or a screen newly given) at once.
    static std::shared_ptr<const Image> loadCached(const std::string& path);
    static constexpr int recheckAfterMilliseconds = 2000;
    // The next loadCached of the path looks at the file again.
    static void recheck(const std::string& path);
    static void clearCache();

    // This picture scaled to the size, kept with it for the next call (the last few sizes);
    // null for a size too large to keep, which the caller draws scaled as it goes.
    std::shared_ptr<const Image> scaledTo(int width, int height) const;

    int width() const;
    int height() const;
    Color pixel(int x, int y) const;
    int alpha(int x, int y) const; // 0 transparent .. 255 opaque

    void* cairoSurface() const; // cairo_surface_t*, for the platform's own code

private:
    Image();
    struct State;
    std::unique_ptr<State> state;
};

} // namespace native
