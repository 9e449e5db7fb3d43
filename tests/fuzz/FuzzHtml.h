#pragma once
#include "FuzzInput.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Pieces of the fuzz targets over the system's HTML documents.

inline double anyNumber(FuzzInput& in)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | in.byte();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline tyxString anyText(FuzzInput& in) { return in.byte() % 2 == 0 ? in.text() : in.units(); }

// The tags of a document in order; false when a "<" has no ">" or the text between tags
// holds a ">" or an "&" that starts no entity.
inline bool tagsOf(const std::u16string& html, std::vector<std::u16string>& tags)
{
    static const std::u16string entities[] = {u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&#39;"};
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char16_t c = html[at];
        if (c == u'<') {
            const std::size_t end = html.find(u'>', at);
            if (end == std::u16string::npos)
                return false;
            tags.push_back(html.substr(at, end - at + 1));
            at = end;
        } else if (c == u'>') {
            return false;
        } else if (c == u'&') {
            bool known = false;
            for (const std::u16string& entity : entities)
                known = known || html.compare(at, entity.size(), entity) == 0;
            if (!known)
                return false;
        }
    }
    return true;
}
