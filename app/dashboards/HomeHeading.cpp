/*
 * Sets the text, alignment and look of the two labels in a home heading.
 */
#include "app/dashboards/HomeHeading.h"

#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxLabel.h"

namespace {
constexpr int alignLeft = 0;
constexpr int alignRight = 2;
} // namespace

void setUpHomeTitle(tyxLabel& title, const tyxString& text)
{
    title.setText(text);
    title.setAlignment(alignLeft);
    title.setFont(defaultFontName(), 16, 1, 0);
}

void setUpHomeDate(tyxLabel& date, const tyxString& shownDate)
{
    // With right alignment, the trailing blanks hold the date off the label's edge.
    date.setText(u"Today: " + shownDate + u"  ");
    date.setForeground(tyxColor(128, 0, 0));
    date.setAlignment(alignRight);
}
