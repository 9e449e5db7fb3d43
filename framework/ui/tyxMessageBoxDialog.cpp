/*
 * Builds a message box, wraps its text and records which answer ended it. Opening the window
 * estimates a size from character counts, then nests a bordered panel that holds the text above a
 * row of buttons; painting wraps the same text again with measured widths. Clicks, keys and
 * onCancel reach choose, which stores the answer before it closes the box. The panels are given
 * raw pointers, while parts owns the components.
 */
#include "framework/ui/tyxMessageBoxDialog.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTablePanel.h"

#include <algorithm>

namespace {

constexpr int buttonWidth = 90;
constexpr int buttonGap = 10;
constexpr int symbolWidth = 44;
constexpr int averageCharacterWidth = 7;
constexpr int lineHeight = 18;

// Fills lines greedily: a word joins the current line unless the measured width would then exceed
// the limit. Leading blanks stay on the first line, a run of blanks between words shrinks to one,
// and trailing blanks are dropped.
void wrapParagraph(tyxDrawable& drawable, std::u16string_view paragraph, int width, std::vector<tyxString>& lines)
{
    std::size_t position = 0;
    while (position < paragraph.size() && paragraph[position] == u' ')
        ++position;
    // An empty or all-blank paragraph still yields one empty line, so the spacing between
    // paragraphs survives.
    if (position == paragraph.size()) {
        lines.emplace_back();
        return;
    }
    tyxString current(paragraph.substr(0, position));
    bool hasWord = false;
    while (position < paragraph.size()) {
        std::size_t end = position;
        while (end < paragraph.size() && paragraph[end] != u' ')
            ++end;
        const tyxString word(paragraph.substr(position, end - position));
        tyxString candidate(current);
        if (hasWord)
            candidate.append(u' ');
        candidate.append(word);
        // The first word is taken whatever its width, so a word wider than the limit stays whole
        // and no empty line is pushed before it. With a limit of 100, a line of 80 that would grow
        // to 120 is pushed and the new word starts the next one.
        if (hasWord && drawable.getTextWidth(candidate) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        hasWord = true;
        position = end;
        while (position < paragraph.size() && paragraph[position] == u' ')
            ++position;
    }
    lines.push_back(current);
}

// The text of the box beside the symbol of its kind.
class BoxText : public tyxComponent {
public:
    BoxText(const tyxString& boxText, MessageBoxKind boxKind) : text(boxText), kind(boxKind)
    {
        typeName = u"tyxLabel";
        focusable = 0;
    }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        drawable->fillBackground(rect);
        // The 28-pixel square starts 8 pixels in and ends at 36, which leaves 8 of the 44 in
        // symbolWidth as a gap before the text.
        const tyxRect symbol(rect.x + 8, rect.y + 8, 28, 28);
        tyxColor color(40, 110, 200);
        const char16_t* mark = u"i";
        if (kind == MessageBoxKind::Warning) {
            color = tyxColor(220, 160, 0);
            mark = u"!";
        } else if (kind == MessageBoxKind::Error) {
            color = tyxColor(200, 40, 40);
            mark = u"X";
        } else if (kind != MessageBoxKind::Information) {
            // The remaining kinds keep the initial blue and change only the mark.
            mark = u"?";
        }
        drawable->fillRectWithColor(symbol, color);
        drawable->setFont(defaultFontName(), 14, 1, 0, 0);
        drawable->setForegroundColor(tyxColor(255, 255, 255));
        drawable->drawText(mark, symbol, 4, 1, 1);
        // The regular font must be back before messageBoxLines runs, so that the widths measured
        // are those of the font the lines are drawn in.
        drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        drawable->setForegroundColor(defaultTextColor());
        const tyxRect textRect(rect.x + symbolWidth, rect.y + 8, rect.width - symbolWidth - 8, rect.height - 16);
        const std::vector<tyxString> lines = messageBoxLines(*drawable, text, textRect.width);
        // The lower bound of 1 keeps the division below from dividing by zero if the font reports
        // no height.
        const int height = std::max(drawable->getTextHeight(u"Ag"), 1);
        // Only whole lines that fit are drawn and the rest are left out: 100 pixels at 18 a line
        // show 5.
        const int visible = std::min(static_cast<int>(lines.size()), textRect.height / height);
        // The block is centred beside the symbol, the lines left-aligned.
        const int top = textRect.y + std::max(0, (textRect.height - visible * height) / 2);
        for (int i = 0; i < visible; ++i)
            drawable->drawText(lines[static_cast<std::size_t>(i)],
                               tyxRect(textRect.x, top + i * height, textRect.width, height), 0, 1, 1);
    }

private:
    tyxString text;
    MessageBoxKind kind;
};

// One answer button: a click is a press and a release inside; Enter and Space press it
// from the keyboard.
class BoxButton : public tyxComponent {
public:
    BoxButton(tyxMessageBoxDialog& owner, const tyxString& buttonCaption, int buttonAnswer)
        : box(owner), caption(buttonCaption), answerCode(buttonAnswer)
    {
        typeName = u"tyxButton";
    }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        drawable->fillBackground(rect);
        drawable->drawButtonUntranslated(rect, caption, 1, pressed ? 1 : 0, 1, hasFocus());
        if (hasFocus())
            drawable->drawFocusRect(tyxRect(rect.x + 3, rect.y + 3, rect.width - 6, rect.height - 6));
    }

    void mousePressed(MouseEvent&) override
    {
        // A press only arms the button; the answer waits for the release, so moving off before
        // letting go gives none.
        pressed = true;
        setFocusedComponent(this);
        repaint();
    }

    void mouseReleased(MouseEvent& event) override
    {
        // The armed state is cleared before the position test, so a release outside raises the
        // button again without answering.
        const bool wasPressed = pressed;
        pressed = false;
        repaint();
        if (wasPressed && containsPoint(event.x, event.y))
            box.choose(answerCode); // may close the box: nothing is touched after it
    }

    void keyEnter(KeyEvent&) override { box.choose(answerCode); }

    // Space answers on the typed character itself, without the press and release pair the mouse
    // needs.
    void keyTyped(KeyEvent& event) override
    {
        if (event.keyChar == u' ')
            box.choose(answerCode);
    }

    // The focus rectangle is drawn only by paint, so gaining or losing the focus has to ask for a
    // repaint.
    void focusGained(FocusEvent&) override { repaint(); }
    void focusLost(FocusEvent&) override { repaint(); }

private:
    // The dialog owns this button through parts, so the reference stays valid while the button is
    // held there.
    tyxMessageBoxDialog& box;
    tyxString caption;
    int answerCode;
    bool pressed = false;
};

struct ButtonSpec {
    const char16_t* caption;
    int answer;
};

// The order is that of the buttons from left to right, and the first entry gets the initial focus.
// Kinds without a case of their own get a single OK, so the list is never empty.
std::vector<ButtonSpec> buttonsFor(MessageBoxKind kind)
{
    switch (kind) {
    case MessageBoxKind::YesNo:
    case MessageBoxKind::YesNoEscapeNo: return {{u"Yes", AnswerYes}, {u"No", AnswerNo}};
    case MessageBoxKind::YesNoCancel: return {{u"Yes", AnswerYes}, {u"No", AnswerNo}, {u"Cancel", AnswerCancel}};
    case MessageBoxKind::OkCancel: return {{u"OK", AnswerOk}, {u"Cancel", AnswerCancel}};
    default: return {{u"OK", AnswerOk}};
    }
}

} // namespace

tyxMessageBoxDialog::tyxMessageBoxDialog(const tyxString& boxText, const tyxString& caption, MessageBoxKind boxKind)
    : text(boxText), kind(boxKind)
{
    setTitle(caption);
    setEscapeCancels(1);
}

tyxMessageBoxDialog::~tyxMessageBoxDialog() = default;

int tyxMessageBoxDialog::run(tyxWindow* owner) { return showModalUntranslated(owner); }

void tyxMessageBoxDialog::choose(int answerCode)
{
    answer = answerCode;
    // Set before closing, because mayClose turns away a YesNo box that has no answer yet.
    answered = true;
    close();
}

void tyxMessageBoxDialog::windowOpened(WindowEvent&)
{
    // Size from the text: the longest paragraph decides the width, wrapping the lines.
    int longest = 0;
    int current = 0;
    int paragraphs = 1;
    std::vector<int> lengths;
    for (int i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == u'\n') {
            lengths.push_back(current);
            longest = std::max(longest, current);
            current = 0;
            ++paragraphs;
        } else {
            ++current;
        }
    }
    lengths.push_back(current);
    longest = std::max(longest, current);
    // Estimated at 7 pixels a character plus 84 for the symbol and margins: 50 characters give
    // 434, 20 give 224 and are raised to 340, and anything above 640 is held there and wraps.
    const int width = std::clamp(longest * averageCharacterWidth + symbolWidth + 40, 340, 640);
    const int textWidth = width - symbolWidth - 24;
    int lines = 0;
    // Rounds each paragraph up to whole lines, with one for an empty paragraph. At a width of 640
    // the text has 572 pixels, so 200 characters take (1400 + 571) / 572 = 3 lines.
    for (int length : lengths)
        lines += std::max(1, (length * averageCharacterWidth + textWidth - 1) / textWidth);
    // Three lines give a height of 100 + 54 = 154, while a single line comes to 118 and is raised
    // to 130.
    setSize(width, std::max(130, 100 + lines * lineHeight));

    // The box is framed even where no window manager draws a frame: an inner panel
    // carries the border, since the content panel reaches one pixel past the client.
    getContentPanel()->addColumn(-1);
    getContentPanel()->addRow(-1);
    auto framed = std::make_unique<tyxTablePanel>();
    // The raw pointer is taken here because framed is moved into parts while the panel is still
    // being filled.
    tyxTablePanel* content = framed.get();
    content->setBorderShown(1);
    getContentPanel()->add(content, 0, 0, 1, 1, -1);
    parts.push_back(std::move(framed));
    content->addColumn(-1);
    content->addRow(-1);
    // The 44 pixels cover the button row's 8 above, 28 for the buttons and 8 left over below.
    content->addRow(44);
    auto boxText = std::make_unique<BoxText>(text, kind);
    content->add(boxText.get(), 0, 0, 1, 1, -1);
    parts.push_back(std::move(boxText));

    auto row = std::make_unique<tyxTablePanel>();
    const std::vector<ButtonSpec> specs = buttonsFor(kind);
    // The stretching first column pushes the buttons to the right. Each button column is followed
    // by a gap column, so button i goes to column 1 + 2i: three buttons take 1, 3 and 5.
    row->addColumn(-1);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        row->addColumn(buttonWidth);
        row->addColumn(buttonGap);
    }
    row->addRow(8);
    row->addRow(28);
    row->addRow(-1);
    tyxComponent* first = nullptr;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto button = std::make_unique<BoxButton>(*this, specs[i].caption, specs[i].answer);
        row->add(button.get(), 1 + static_cast<int>(i) * 2, 1, 1, 1, -1);
        if (first == nullptr)
            first = button.get();
        parts.push_back(std::move(button));
    }
    content->add(row.get(), 0, 1, 1, 1, -1);
    parts.push_back(std::move(row));
    setFocusTo(first);
}

int tyxMessageBoxDialog::mayClose(WindowEvent&)
{
    // A Yes/No box has no way out but its two buttons; the other one's close box is a No.
    if (answered || kind != MessageBoxKind::YesNo) {
        // Skipped once an answer exists, so a Yes already chosen is not turned into a No.
        if (!answered && kind == MessageBoxKind::YesNoEscapeNo)
            answer = AnswerNo;
        return 1;
    }
    // Zero refuses the close and keeps the unanswered YesNo box open.
    return 0;
}

void tyxMessageBoxDialog::onCancel()
{
    switch (kind) {
    case MessageBoxKind::YesNo: return;
    case MessageBoxKind::YesNoEscapeNo: choose(AnswerNo); return;
    case MessageBoxKind::YesNoCancel:
    case MessageBoxKind::OkCancel: choose(AnswerCancel); return;
    default: choose(AnswerOk); return;
    }
}

std::vector<tyxString> messageBoxLines(tyxDrawable& drawable, const tyxString& text, int width)
{
    std::vector<tyxString> lines;
    const std::u16string_view all = text.view();
    std::size_t start = 0;
    // The test includes the end position, so an empty text gives one empty line and a text ending
    // in a line break gets a last empty one.
    while (start <= all.size()) {
        std::size_t end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        wrapParagraph(drawable, all.substr(start, end - start), width, lines);
        // A CR directly followed by LF is one break; without this step each pair would add an
        // empty line. For a, CR, LF, b the first piece ends at 1, end moves to 2 and the next
        // piece starts at 3.
        if (end < all.size() && all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}
