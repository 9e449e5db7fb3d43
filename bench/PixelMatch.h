#pragma once
// Whether a raw partner drew the picture the program drew: the two surfaces compared pixel
// by pixel in a benchmark's set-up, so that a raw that draws less (or something else) is
// found out rather than timed. Text and scaled pictures may differ by a shade where the
// two round differently; more than a few pixels off, or any far off, fails the benchmark.
#include "framework/platform/Surface.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

struct PixelMatch {
    long long compared = 0;
    long long differing = 0; // off by more than a shade in some channel
    int largest = 0;         // the largest difference of any channel
    int firstX = -1;         // the first pixel off, in the raw image
    int firstY = -1;
};

// Where on the program's surface the raw image lies, and how much of it is compared (all of
// it when no size is given).
struct PixelArea {
    int left = 0;
    int top = 0;
    int width = -1;
    int height = -1;
};

// The program's pixels against a raw Cairo image (RGB24 or ARGB32, drawn opaque) at the
// same place: the program's from the area's corner on, the raw's from its origin.
inline PixelMatch comparePixels(const native::Surface& program, cairo_surface_t* raw, PixelArea area = {},
                                int shade = 24)
{
    const int left = area.left, top = area.top;
    PixelMatch match;
    cairo_surface_flush(raw);
    const unsigned char* data = cairo_image_surface_get_data(raw);
    const int stride = cairo_image_surface_get_stride(raw);
    const int width = area.width >= 0 ? area.width : cairo_image_surface_get_width(raw);
    const int height = area.height >= 0 ? area.height : cairo_image_surface_get_height(raw);
    // An area the program's surface does not hold whole is no match: its paint went elsewhere.
    if (left < 0 || top < 0 || left + width > program.width() || top + height > program.height() ||
        width > cairo_image_surface_get_width(raw) || height > cairo_image_surface_get_height(raw))
        return match;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const native::Color ours = program.pixel(left + x, top + y);
            const std::uint32_t theirs = row[x];
            const int difference = std::max({std::abs(ours.red - static_cast<int>((theirs >> 16) & 255)),
                                             std::abs(ours.green - static_cast<int>((theirs >> 8) & 255)),
                                             std::abs(ours.blue - static_cast<int>(theirs & 255))});
            ++match.compared;
            match.largest = std::max(match.largest, difference);
            if (difference > shade && match.differing++ == 0) {
                match.firstX = x;
                match.firstY = y;
            }
        }
    }
    return match;
}

// Fails the benchmark when more than one pixel in a thousand differs by more than a shade;
// the share that differs is a counter either way. VEXA_BENCH_SNAPSHOT=folder writes the raw
// picture beside the program's snapshots to look at.
inline bool samePicture(benchmark::State& state, const native::Surface& program, cairo_surface_t* raw,
                        const char* name, PixelArea area = {})
{
    const PixelMatch match = comparePixels(program, raw, area);
    if (const char* folder = std::getenv("VEXA_BENCH_SNAPSHOT")) {
        cairo_surface_write_to_png(raw, (std::string(folder) + "/" + name + "-raw.png").c_str());
        program.writePng(std::string(folder) + "/" + name + "-program.png");
    }
    const double share = match.compared > 0 ? static_cast<double>(match.differing) / match.compared : 1;
    state.counters["pixelsOff"] = share;
    if (match.compared == 0) {
        state.SkipWithError("the program's surface does not hold the compared area: its paint went elsewhere");
        return false;
    }
    if (share > 0.001) {
        state.SkipWithError(("the raw partner draws another picture: " + std::to_string(match.differing) + " of " +
                             std::to_string(match.compared) + " pixels differ, the first at " +
                             std::to_string(match.firstX) + "," + std::to_string(match.firstY))
                                .c_str());
        return false;
    }
    return true;
}
