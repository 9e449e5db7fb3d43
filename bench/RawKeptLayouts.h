#pragma once
// Laid-out texts kept between paints, as the program's surface keeps them: by text, at most
// 512, the least recently used half dropped when full. A raw partner that paints what the
// program paints keeps what it keeps, so neither side lays out a text it drew before.
#include "bench/RawCairo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class RawKeptLayouts {
public:
    struct Kept {
        PangoLayout* layout = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUse = 0;
    };

    RawKeptLayouts(cairo_t* cr, bool bold = false) : model(rawArialLayout(cr, bold)) {}
    ~RawKeptLayouts()
    {
        for (auto& [text, kept] : layouts)
            g_object_unref(kept.layout);
        g_object_unref(model);
    }
    RawKeptLayouts(const RawKeptLayouts&) = delete;
    RawKeptLayouts& operator=(const RawKeptLayouts&) = delete;

    const Kept& layoutFor(const std::string& text)
    {
        auto found = layouts.find(text);
        if (found != layouts.end()) {
            found->second.lastUse = ++uses;
            return found->second;
        }
        if (layouts.size() >= limit) {
            std::vector<std::uint64_t> ages;
            ages.reserve(layouts.size());
            for (const auto& [key, kept] : layouts)
                ages.push_back(kept.lastUse);
            auto middle = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2);
            std::nth_element(ages.begin(), middle, ages.end());
            const std::uint64_t oldest = *middle;
            std::erase_if(layouts, [oldest](auto& entry) {
                if (entry.second.lastUse >= oldest)
                    return false;
                g_object_unref(entry.second.layout);
                return true;
            });
        }
        Kept made;
        made.layout = pango_layout_copy(model);
        pango_layout_set_text(made.layout, text.c_str(), static_cast<int>(text.size()));
        pango_layout_get_pixel_size(made.layout, &made.width, &made.height);
        made.lastUse = ++uses;
        return layouts.emplace(text, made).first->second;
    }
    int width(const std::string& text) { return text.empty() ? 0 : layoutFor(text).width; }
    // The text in the box, clipped to it, left, centred or right, centred upright.
    void draw(cairo_t* cr, const std::string& text, int x, int y, int w, int h, PangoAlignment alignment)
    {
        if (text.empty())
            return;
        const Kept& kept = layoutFor(text);
        const int at = alignment == PANGO_ALIGN_RIGHT    ? x + w - kept.width
                       : alignment == PANGO_ALIGN_CENTER ? x + (w - kept.width) / 2
                                                         : x;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, at, y + (h - kept.height) / 2);
        pango_cairo_show_layout(cr, kept.layout);
        cairo_restore(cr);
    }
    int lineHeight() { return layoutFor("M").height; }

private:
    static constexpr std::size_t limit = 512;
    PangoLayout* model = nullptr;
    std::unordered_map<std::string, Kept> layouts;
    std::uint64_t uses = 0;
};
