// The raw partner of a report preview: the statements the report ran, traced once from its
// own run and prepared again on the same connection with the same values (checked against
// the run), and raw Pango/Cairo laying out a page as the report frame builds it (head rows
// from the top, the foot from the bottom, the data rows between, each cell filled and its
// text placed in its share of the width).
#pragma once

#include "bench/BenchSqlite.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rawReport {

// A statement a report ran: its text as written and as run with its values.
struct RanStatement {
    std::string sql;
    std::string expanded;
};

// The statements run on the shop's connection while run runs, in order: every SELECT but the
// look-ups of the language tables the first paint makes.
inline std::vector<RanStatement> statementsRunBy(sqlite3* db, const std::function<void()>& run)
{
    std::vector<RanStatement> seen;
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            auto* prepared = static_cast<sqlite3_stmt*>(statement);
            const char* sql = sqlite3_sql(prepared);
            if (sql && std::strncmp(sql, "SELECT", 6) == 0 && std::strncmp(sql, "SELECT name, sql FROM", 21) != 0) {
                char* expanded = sqlite3_expanded_sql(prepared);
                static_cast<std::vector<RanStatement>*>(context)->push_back({sql, expanded ? expanded : ""});
                sqlite3_free(expanded);
            }
            return 0;
        },
        &seen);
    run();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return seen;
}

// The statements prepared again on the same connection, their values bound in turns from and
// to as the period's statements take them; ok is false when a statement run so differs from
// the report's own run.
class RawStatements {
public:
    RawStatements(sqlite3* db, const std::vector<RanStatement>& ran, const std::string& from, const std::string& to)
    {
        for (const RanStatement& statement : ran) {
            statements.push_back(benchSqlite::prepare(db, statement.sql.c_str()));
            for (int i = 1; i <= sqlite3_bind_parameter_count(statements.back()); ++i)
                benchSqlite::bindText(statements.back(), i, i % 2 ? from : to);
            char* expanded = sqlite3_expanded_sql(statements.back());
            ok = ok && expanded && statement.expanded == expanded;
            sqlite3_free(expanded);
        }
        ok = ok && !statements.empty();
    }
    ~RawStatements()
    {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    RawStatements(const RawStatements&) = delete;
    RawStatements& operator=(const RawStatements&) = delete;
    std::int64_t runAll()
    {
        std::int64_t rows = 0;
        for (sqlite3_stmt* statement : statements)
            rows += benchSqlite::readAll(statement);
        return rows;
    }
    std::vector<sqlite3_stmt*> statements;
    bool ok = true;
};

// The figures of the statements that give them, by their column names: the money figures of
// each row rounded to cents before they are added (a row per order), the others added.
using Figures = std::map<std::string, double>;
inline double cents(double value) { return std::round(value * 100) / 100; }
inline void addFigures(sqlite3_stmt* statement, Figures& figures)
{
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const std::string name = sqlite3_column_name(statement, column);
            const double value = sqlite3_column_double(statement, column);
            const bool money = name == "SalesTotal" || name == "DiscountTotal" || name == "TaxTotal";
            figures[name] += money ? cents(value) : value;
        }
    sqlite3_reset(statement);
}
inline std::string amountText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A cell of a raw page: its text, relative width, alignment (0 left, 2 right, 4 centred) and
// style (the title, the statics, the data rows).
enum RawStyle { rawTitle, rawStatics, rawData, rawSmallTitle, rawSmallStatics };
constexpr int rawStyles = 5;
struct RawCell {
    std::string text;
    int width = 1;
    int alignment = 0;
    RawStyle style = rawData;
};
using RawRow = std::vector<RawCell>; // no cells: an empty row
inline const RawRow ruleRow{{"\x01", 0, 0, rawStatics}};

// Raw Pango/Cairo laying out a preview page as the report frame builds it: the head rows from
// the top, the foot rows from the bottom, the data rows between, each cell filled and its
// text placed in its share of the width.
class RawPage {
public:
    RawPage(int pageWidth, int pageHeight) : width(pageWidth), height(pageHeight)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cr = cairo_create(surface);
        layout = pango_cairo_create_layout(cr);
        pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        const char* faces[rawStyles] = {"Arial Bold 16", "Arial Bold 12", "Arial 9", "Arial Bold 14", "Arial Bold 10"};
        for (int style = 0; style < rawStyles; ++style) {
            fonts[style] = pango_font_description_from_string(faces[style]);
            pango_layout_set_font_description(layout, fonts[style]);
            pango_layout_set_text(layout, "Xg", -1);
            int w = 0;
            pango_layout_get_pixel_size(layout, &w, &heights[style]);
            heights[style] += 2;
        }
    }
    ~RawPage()
    {
        for (PangoFontDescription* font : fonts)
            pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;

    void paint(const std::vector<RawRow>& head, const std::vector<RawRow>& rows, const std::vector<RawRow>& foot)
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        int top = inset;
        for (const RawRow& row : head)
            top += drawRow(row, top);
        int bottom = height - inset;
        for (auto row = foot.rbegin(); row != foot.rend(); ++row)
            bottom -= drawRow(*row, bottom - rowHeight(*row));
        for (const RawRow& row : rows) {
            if (top + rowHeight(row) > bottom)
                break;
            top += drawRow(row, top);
        }
        cairo_surface_flush(surface);
    }

private:
    int rowHeight(const RawRow& row) const
    {
        if (row.empty())
            return heights[rawStatics];
        if (row.front().text == "\x01")
            return 9;
        int tallest = 0;
        for (const RawCell& cell : row)
            tallest = std::max(tallest, heights[cell.style]);
        return tallest;
    }
    int drawRow(const RawRow& row, int y)
    {
        const int h = rowHeight(row);
        if (!row.empty() && row.front().text == "\x01") {
            cairo_set_source_rgb(cr, 0.36, 0.36, 0.36);
            cairo_move_to(cr, inset, y + h / 2 + 0.5);
            cairo_line_to(cr, width - inset, y + h / 2 + 0.5);
            cairo_stroke(cr);
            return h;
        }
        int total = 0;
        for (const RawCell& cell : row)
            total += cell.width;
        double x = inset;
        const double area = width - 2 * inset;
        for (const RawCell& cell : row) {
            const double w = area * cell.width / std::max(total, 1);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            if (!cell.text.empty()) {
                const double grey = cell.style == rawData ? 0 : 0.36;
                cairo_set_source_rgb(cr, grey, grey, grey);
                pango_layout_set_font_description(layout, fonts[cell.style]);
                pango_layout_set_width(layout, static_cast<int>(w - 4) * PANGO_SCALE);
                pango_layout_set_alignment(layout, cell.alignment == 2   ? PANGO_ALIGN_RIGHT
                                                   : cell.alignment == 4 ? PANGO_ALIGN_CENTER
                                                                         : PANGO_ALIGN_LEFT);
                pango_layout_set_text(layout, cell.text.c_str(), -1);
                cairo_move_to(cr, x + 2, y + 1);
                pango_cairo_show_layout(cr, layout);
            }
            x += w;
        }
        return h;
    }

    static constexpr int inset = 10;
    int width;
    int height;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoLayout* layout = nullptr;
    PangoFontDescription* fonts[rawStyles] = {};
    int heights[rawStyles] = {};
};

inline std::string displayDate(const std::string& day)
{
    return day.size() == 8 ? day.substr(4, 2) + "/" + day.substr(6, 2) + "/" + day.substr(0, 4) : day;
}

// A listing's column: heading, width, alignment, field, whether it is an amount or a date.
struct RawColumn {
    const char* heading;
    int width;
    int alignment;
    const char* field;
    char format; // 't' text, 'a' amount, 'd' date, 's' stamp
};

// The data rows of a page: each row's fields in their columns, amounts with two decimals and
// dates in display form.
inline std::vector<RawRow> pageRows(sqlite3_stmt* listing, const std::vector<RawColumn>& columns, int rows)
{
    std::vector<int> index;
    for (const RawColumn& column : columns) {
        int found = -1;
        for (int i = 0; i < sqlite3_column_count(listing); ++i)
            if (std::strcmp(sqlite3_column_name(listing, i), column.field) == 0)
                found = i;
        index.push_back(found);
    }
    std::vector<RawRow> page;
    for (int row = 0; row < rows && sqlite3_step(listing) == SQLITE_ROW; ++row) {
        RawRow cells;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int i = index[c];
            std::string text;
            if (i >= 0 && columns[c].format == 'a')
                text = amountText(sqlite3_column_double(listing, i));
            else if (i >= 0)
                text = benchSqlite::columnText(listing, i);
            if (columns[c].format == 'd' || columns[c].format == 's')
                text = displayDate(text.substr(0, 8)) + (columns[c].format == 's' && text.size() >= 12
                                                             ? "-" + text.substr(8, 2) + ":" + text.substr(10, 2)
                                                             : std::string());
            cells.push_back({text, columns[c].width, columns[c].alignment, rawData});
        }
        page.push_back(std::move(cells));
    }
    return page;
}

} // namespace rawReport
