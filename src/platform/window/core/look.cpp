// The style, palette, font and measures that make every window look alike.
#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

#include "platform/draw/fonts.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/metrics.h"

namespace platform {

namespace {

constexpr int kBorder = 1;
constexpr int kFrame = 4;
constexpr int kCaption = 26;
// Used for the metric and for the items Style draws, so that both agree on the bar's height.
constexpr int kMenuBar = 26;
constexpr int kMenuPadding = 4;
constexpr int kScrollBar = 15;
constexpr int kIcon = 32;
constexpr int kNarrowestWindow = 160;

// Fusion with a few sizes and habits changed. What is not named here is passed on to Fusion.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The height is replaced rather than enlarged, to match what GetSystemMetrics answers for
        // SM_CYMENU.
        if (type == CT_MenuBarItem) size = {size.width() + kMenuPadding, kMenuBar};
        // A text item grows by 8 in width and 4 in height. An item without text, such as a
        // separator, keeps its size.
        if (type == CT_MenuItem && item && !item->text.isEmpty()) size += QSize(2 * kMenuPadding, kMenuPadding);
        return size;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
            case SH_ComboBox_Popup:  // the list drops down, instead of covering the box
            case SH_ScrollBar_ContextMenu:
            case SH_EtchDisabledText: return 0;
            // The letters that work with Alt are underlined all the time.
            case SH_UnderlineShortcut: return 1;
            default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

// Builds the palette from two colours, then sets the roles that must follow the system colours
// exactly.
QPalette schemePalette() {
    const auto colour = [](SystemColour which) { return toQColor(GetSysColor(which)); };
    QPalette palette(colour(COLOR_BTNFACE), colour(COLOR_BTNFACE));
    palette.setColor(QPalette::Base, colour(COLOR_WINDOW));
    palette.setColor(QPalette::Highlight, colour(COLOR_HIGHLIGHT));
    palette.setColor(QPalette::HighlightedText, colour(COLOR_HIGHLIGHTTEXT));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour(COLOR_WINDOWTEXT));
        // Must come second: setting a role without a group sets it for Disabled too, and would
        // wipe out the grey.
        palette.setColor(QPalette::Disabled, role, colour(COLOR_GRAYTEXT));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour(COLOR_BTNFACE));
    return palette;
}

// A metric may be the first thing a program asks for, and Qt has no screen to offer before the
// window system has started.
const QScreen& screen() {
    startWindowSystem();
    return *QApplication::primaryScreen();
}

}  // namespace

void core::applyLook() {
    // Qt takes over the style object and deletes it.
    QApplication::setStyle(new Style);
    QApplication::setPalette(schemePalette());
    QApplication::setFont(qtFont(GetDialogFont()));
}

HFONT GetDialogFont() {
    startWindowSystem();
    static HFONT font;
    // Made at the first call and then shared by all callers, so none of them may delete it. A
    // negative height is that of the characters, without the leading above them.
    if (!font) font = CreateFontIndirect({.lfHeight = -kDialogFontPixels, .lfFaceName = "Helv"});
    return font;
}

int GetSystemMetrics(SystemMetric metric) {
    switch (metric) {
        case SM_CXSCREEN: return screen().size().width();
        case SM_CYSCREEN: return screen().size().height();
        case SM_CXFULLSCREEN: return screen().availableSize().width();
        // Leaves room for a caption: 1040 available pixels give 1014.
        case SM_CYFULLSCREEN: return screen().availableSize().height() - kCaption;
        case SM_CXBORDER:
        case SM_CYBORDER: return kBorder;
        case SM_CXFRAME:
        case SM_CYFRAME: return kFrame;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return kFrame - kBorder;
        case SM_CYCAPTION:
        case SM_CXSIZE:
        case SM_CYSIZE: return kCaption;
        case SM_CYMENU: return kMenuBar;
        case SM_CXVSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYHSCROLL: return kScrollBar;
        case SM_CXICON:
        case SM_CYICON: return kIcon;
        case SM_CXMINTRACK: return kNarrowestWindow;
        // The caption with a frame above and below it, 26 + 8 = 34.
        case SM_CYMINTRACK: return kCaption + 2 * kFrame;
        case SM_DEBUG: break;
    }
    return 0;
}

int GetFreeSystemResources() {
    // The share of the handle range not taken by windows. With 1000 windows, 100000 / 65535 rounds
    // down to 1, and the answer is 99.
    return 100 - static_cast<int>(core::windowSystem().windows.size() * 100 / 0xFFFF);
}

}  // namespace platform
