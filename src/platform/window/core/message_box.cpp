// A message box is an ordinary modal dialog, laid out around its text.
#include "platform/window/message_box.h"

#include <QApplication>
#include <QPainter>

#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/controls/stock.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace platform {

using namespace core;

namespace {

// The style packs three choices: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124, which gives
// button set 4, icon 0x20 and default button 1, counted from zero.
constexpr UINT kButtonBits = 0x0F, kIconBits = 0xF0, kDefaultButtonShift = 8;

// In dialog units.
constexpr int kMargin = 11;
constexpr int kIconWidth = 20, kIconHeight = 18;
constexpr int kButtonWidth = 50, kButtonHeight = 14, kButtonGap = 5;
// Text wraps at the widest value, and a short text still gets the narrowest.
constexpr int kNarrowestText = 120, kWidestText = 280;

// The order is that of the buttons from left to right, and refusalOf relies on the last one being
// the mildest except in the abort set. An unknown set gets a lone OK.
std::vector<int> answersOf(UINT style) {
    switch (style & kButtonBits) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

// The ids run without gaps from IDOK to IDNO, so IDNO minus IDOK is 6, the last caption. Any other
// id would read outside the table.
const char* captionOf(int answer) {
    constexpr const char* kCaptions[] = {"OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No"};
    return kCaptions[answer - IDOK];
}

// What Escape and the close box answer: whichever does least.
int refusalOf(const std::vector<int>& answers) {
    // Without the exception the abort set would answer IDIGNORE, its last button, and carry on. A
    // box with just OK answers IDOK.
    return answers.front() == IDABORT ? IDABORT : answers.back();
}

// Measures the wrapped text in pixels and turns it into dialog units, 4 to the base width and 8 to
// the base height. With a base of 8 by 16, 400 by 32 pixels become 203 by 18; the added 3 and 2
// cover what the divisions round off.
SIZE textUnits(std::string_view text) {
    const QRect room(0, 0, MapDialogRect({kWidestText}).left, 0);
    const QSize pixels = QFontMetrics(qtFont(GetDialogFont()))
                             .boundingRect(room, Qt::TextWordWrap | Qt::TextExpandTabs, toQString(text).remove('\r'))
                             .size();
    constexpr SIZE kBase = GetDialogBaseUnits();
    return {std::max(kNarrowestText, pixels.width() * 4 / kBase.cx + 3), pixels.height() * 8 / kBase.cy + 2};
}

DialogTemplate layOutBox(std::string_view text, std::string_view caption, UINT style) {
    const std::vector<int> answers = answersOf(style);
    const SIZE size = textUnits(text);
    // With an icon the text starts at 20 + 22 - 2 = 40, otherwise at the margin, 11.
    const int textLeft = style & kIconBits ? kIconWidth + 2 * kMargin - 2 : kMargin;
    const int bodyHeight = std::max(size.cy, kIconHeight);
    // Three buttons take 3 * 55 - 5 = 160 units, as no gap follows the last.
    const int buttonsWidth = static_cast<int>(answers.size()) * (kButtonWidth + kButtonGap) - kButtonGap;

    DialogTemplate box{.caption = std::string(caption), .className = std::string(kMessageBoxClass)};
    // The wider of text and button row decides. Without an icon, a text of 120 needs 131 and three
    // buttons need 171, so the box is 182 wide.
    box.cx = std::max(textLeft + size.cx, kMargin + buttonsWidth) + kMargin;
    box.cy = bodyHeight + kButtonHeight + 3 * kMargin - 4;
    // SS_NOPREFIX shows an ampersand in the message as it is. Text lower than the icon is centred
    // beside it: 10 units high, it starts at 11 + 4 = 15.
    box.items.push_back({"Static", std::string(text), kMessageBoxTextId, WS_VISIBLE | SS_NOPREFIX, textLeft,
                         kMargin + (bodyHeight - size.cy) / 2, size.cx, size.cy});

    // The two bits can ask for a fourth button, so the index is capped at the last one there is.
    const std::size_t preferred = std::min<std::size_t>(style >> kDefaultButtonShift & 3, answers.size() - 1);
    // The row ends at the right margin; in the box 182 wide it starts at 182 - 11 - 160 = 11.
    int x = box.cx - kMargin - buttonsWidth;
    for (const int answer : answers) {
        const DWORD kind = answer == answers[preferred] ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        box.items.push_back({"Button", captionOf(answer), answer, WS_VISIBLE | WS_TABSTOP | kind, x,
                             bodyHeight + 2 * kMargin - 2, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    return box;
}

// The ground that the box's procedure gives a message box, as a look that styles the box gives its labels the same.
QColor groundOf(HWND box) {
    const ClientDC dc(box);
    const auto answer = SendMessage(box, WM_CTLCOLOR, toParam(HDC(dc)), MAKELPARAM(box.index, CTLCOLOR_MSGBOX));
    const QBrush brush = qtBrush(HBRUSH::from(answer));
    // If the answer holds no brush, the system's button face colour stands in.
    return brush.style() == Qt::NoBrush ? toQColor(GetSysColor(COLOR_BTNFACE)) : brush.color();
}

void paintBox(Window& box, UINT icon) {
    struct Badge {
        QRgb colour;
        const char* sign;
    };
    constexpr Badge kBadges[] = {{0xC6'4540, "\xD7"}, {0x3F'74B5, "?"}, {0xD9'9520, "!"}, {0x3F'74B5, "i"}};

    ControlPainter painter(box, {Qt::white, groundOf(box.handle)});
    // Icon bits outside the four known kinds draw no badge, which also keeps the index below
    // within the table.
    if (icon < MB_ICONSTOP || icon > MB_ICONINFORMATION) return;
    // The icon values are multiples of MB_ICONSTOP, so MB_ICONINFORMATION, four times as large,
    // gives index 3.
    const Badge& badge = kBadges[icon / MB_ICONSTOP - 1];
    const RECT place = MapDialogRect({kMargin, kMargin, kMargin, kMargin + kIconHeight});
    // The height serves for both sides, because dialog units scale differently across and down and
    // the disc would come out oval.
    const QRect disc(place.left, place.top, place.height(), place.height());

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(badge.colour));
    painter.drawEllipse(disc);
    QFont font = painter.font();
    font.setPixelSize(disc.height() * 2 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, toQString(badge.sign));
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
    startWindowSystem();
    const int refusal = refusalOf(answersOf(style));
    // The procedure claims just WM_PAINT as handled. Any command ends the box, and IDCANCEL is
    // turned into the refusal, so a Yes/No box that is cancelled answers IDNO.
    const auto procedure = [=](HWND box, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_PAINT) paintBox(*find(box), style & kIconBits);
        if (message == WM_COMMAND) EndDialog(box, wParam == IDCANCEL ? refusal : static_cast<int>(wParam));
        if (message == WM_INITDIALOG) {
            // The focus starts on the default button that the style asked for.
            find(box)->lastFocus = GetDlgItem(box, static_cast<int>(SendMessage(box, DM_GETDEFID)));
        }
        return message == WM_PAINT;
    };

    // It stands over whatever is in front, which may be a dialog that its owner opened.
    const HWND over = IsWindowVisible(GetActiveWindow()) ? GetActiveWindow() : owner;
    // The list is taken before the box is created, so the box is not in it; hidden windows are
    // dropped.
    std::vector<HWND> others = childWindows({});
    std::erase_if(others, [](HWND window) { return !IsWindowVisible(window); });
    const int answer = runModal(CreateDialogIndirect({}, layOutBox(text, caption, style), over, procedure), others);
    // Translated here as well, for an IDCANCEL that did not pass through the procedure's command.
    return answer == IDCANCEL ? refusal : answer;
}

// The kind of beep is ignored; each call gives the application's one sound.
void MessageBeep(UINT) {
    startWindowSystem();
    QApplication::beep();
}

}  // namespace platform
