// Every window message number that the libraries and the application define above the platform layer, with its range.
//
// The platform's own messages lie below WM_USER (1024); the stock controls' and the dialog manager's start at WM_USER.
// Above that, a private number means something only to the class of window that receives it, so the same number serves
// several classes (1225 is a dialog's button focus, a list view's search and a legend row's text). What must never
// happen is that two meanings reach one window: the checks at the end prove that for each kind of recipient.
//
// This header sits just above the platform layer, so that the graph library, the stations, the framework and the
// application can all include it without depending on one another. It holds numbers only; each library still says in
// its own header what its messages carry. Keep every number as it is: the graph library's are its published interface,
// the network events are posted by the transport, and a dialog's messages are sent by modules built apart from it.
#pragma once

#include <initializer_list>

#include "platform/base/types.h"

// The graph library's messages to its views, legends and graphs: a block of a hundred for each kind of window
// (1025 a view, 1125 a legend, 1225 a legend's rows, 1325 any graph, 1425 an axis graph, 1625 a pie), and its two
// notices to the window that holds the view, far above them (5684). Each carries its value in lParam. Send a count
// before what it counts, and the options before the values.
namespace graph {

enum Message : platform::UINT {
    kViewBackground = 1025,
    kViewCopy,  // the graph of that index and the legend, to the clipboard

    kLegendFont = 1125,
    kLegendPosition,
    kLegendBackground,
    kLegendFlags,
    kLegendItemCount,
    kLegendItemTexts,
    kLegendVisibleRows,
    kLegendGetScrollBar,

    // wParam: the row. Its colour and hatch are also those of the series or slice of that index.
    kLegendRowText = 1225,
    kLegendRowColour,
    kLegendRowHatch,  // HS_..., or kSolid

    kGraphBackground = 1325,
    kGraphFlags,
    kGraphGetBackground,

    kAxisOptions = 1425,
    kAxisMinimum,
    kAxisMaximum,
    kAxisStep,
    kAxisCategoryLabels,
    kAxisCategoryCount,
    kAxisLabelFont,
    kAxisBottomLabelColour,
    kAxisSideLabelColour,
    kAxisLineColour,
    kAxisGridColour,
    kAxisPlotColour,
    kAxisCaptionFont,  // of the titles of the two axes
    kAxisCategoryTitle,
    kAxisValueTitle,
    kAxisCaptionColour,
    kAxisTitleFont,
    kAxisTitle,
    kAxisTitleColour,
    kAxisSubtitleFont,
    kAxisSubtitle,
    kAxisSubtitleColour,
    kAxisSeriesCount,
    kAxisValues,
    kAxisBaseSeries,
    kAxisRangeColour,
    kAxisVisibleCategories,
    kAxisScrollBack,  // wParam: how many categories, or 0 for one
    kAxisScrollForward,
    kAxisGetScrollState,

    kPieOptions = 1625,
    kPieLabelFont,
    kPieLabelColour,
    kPieLabelBackground,
    kPieSliceCount,
    kPieValues,
    kPieTitleFont,
    kPieTitle,
    kPieTitleColour,
    kPieSubtitleFont,
    kPieSubtitle,
    kPieSubtitleColour,

    // To the window that holds the view. wParam: the graph or legend; lParam: the index.
    kSliceDoubleClicked = 5684,
    kLegendDoubleClicked,
};
static_assert(kAxisGetScrollState == 1454 && kPieSubtitleColour == 1636);

}  // namespace graph

// The stations' events, 2935 to 2941: well clear of everything else that reaches the application's window, which hands
// the first five to NETWORKMESSAGE and keeps the last two for itself. Those of the server have a slot's number in
// wParam.
namespace net {

constexpr platform::UINT kFirstNetworkEvent = 2935;
constexpr platform::UINT kLastNetworkEvent = 2939;
constexpr platform::UINT kReconnecting = 2940;
constexpr platform::UINT kReconnected = 2941;

// The events that a station posts to its own window.
enum NetworkEvent : platform::UINT {
    kClientReceived = kFirstNetworkEvent,
    kServerReceived,
    kNextMessage,  // the message being dealt with has waited long enough
    kServerMaySend,
    kCallArrived,
};
static_assert(kCallArrived == kLastNetworkEvent);

}  // namespace net

// The data-entry framework's messages, from 1152 to 1249, and those of its own controls.
namespace dentry {

// To a dialog.
constexpr platform::UINT kDialogShown = 1152;  // it has been created and shown
constexpr platform::UINT kButtonFocus = 1225;  // wParam: the button's id; lParam's high word: kButtonGotFocus or Lost
constexpr platform::UINT kOpenDialog =
    1226;  // wParam: a dialog number; lParam: the address of its module's handle, or its index
constexpr platform::UINT kListScrolled = 1228;  // wParam: the list box's id
constexpr platform::UINT kOpenLookup = 1234;  // wParam: the popup type; lParam: the field's id and the grid column's id
constexpr platform::UINT kGridDoubleClick = 1235;         // in the cell being edited
constexpr platform::UINT kShowFrame = 1237;               // wParam: the show command; lParam: the MDI frame
constexpr platform::UINT kPaintSketchPad = 1238;          // wParam: the control's id
constexpr platform::UINT kPictureFileDoubleClick = 1239;  // wParam: the control's id. Left; middle and right follow
constexpr platform::UINT kLayOut = 1242;                  // it has been set up or resized

// To the application window. A window in lParam is read with HWND::from.
constexpr platform::UINT kDialogCardsOff = 1153;  // the user has closed a dialog's hint card
constexpr platform::UINT kFunctionKey =
    1230;  // wParam: the key; lParam: the dialog, to which the client may pass it on
constexpr platform::UINT kMenuCommand = 1233;  // wParam: the command; lParam: the dialog in which it was chosen
constexpr platform::UINT kTodayWanted =
    1235;  // F5 in a date field. wParam: the field's or grid's id; lParam: the dialog
constexpr platform::UINT kMdiDialogClosed = 1236;  // wParam: the MDI frame to destroy; lParam: the dialog number

// To a list view, besides the list box messages. lParam is an item; the answer is its row, or -1.
constexpr platform::UINT kListFindItem = 1225;
constexpr platform::UINT kListAddItem = 1226;

// A grid window posts these to itself.
constexpr platform::UINT kGridRepaint = 1229;
constexpr platform::UINT kGridRepaintAndReport = 1233;
constexpr platform::UINT kGridResumeEditing = 1234;

// To a bitmap button, above the framework's dialog messages.
constexpr platform::UINT kButtonSetFace = 1243;  // lParam: a zero-terminated text of the four fields
constexpr platform::UINT kButtonGetPressed = 1244;
constexpr platform::UINT kButtonSetPressed = 1245;  // wParam; answers the state before
constexpr platform::UINT kButtonRepaint = 1246;
constexpr platform::UINT kButtonSetOptionBackground = 1247;  // lParam: the colour
constexpr platform::UINT kButtonSetOptionText = 1248;
constexpr platform::UINT kButtonSwapPictures = 1249;  // lParam: the control's new text

// To the graph control, at 0x1400: above the graph library's blocks, whose view the control holds.
enum GraphControlMessage : platform::UINT {
    kGraphRebuild = 0x1400,
    kGraphGetView,
    kGraphGetLegend,
    kGraphGetGraph,
    kGraphRefresh,
};

// Stands in for WM_QUERYNEWPALETTE when the frame passes a palette message on to the MDI client and the picture
// controls.
constexpr platform::UINT kRealisePalette = 5136;

}  // namespace dentry

// The application's own messages to its frame, which is also the framework's application window.
namespace app {

constexpr platform::UINT kDeferredWarning = 1154;  // the warning of DeferredWarningBox is to be shown
constexpr platform::UINT kFocusWanted =
    1232;  // wParam: a window that is to get the focus once the messages before it are done
constexpr platform::UINT kNoticeArrived = 1241;  // another station has sent a change notice

}  // namespace app

// No window can be sent two meanings of one number.
namespace common::messages {

constexpr bool distinct(std::initializer_list<platform::UINT> numbers) {
    for (auto a = numbers.begin(); a != numbers.end(); ++a) {
        for (auto b = a + 1; b != numbers.end(); ++b) {
            if (*a == *b) return false;
        }
    }
    return true;
}

// Also above the dialog manager's own (DM_GETDEFID and DM_SETDEFID, at WM_USER).
static_assert(distinct({dentry::kDialogShown, dentry::kButtonFocus, dentry::kOpenDialog, dentry::kListScrolled,
                        dentry::kOpenLookup, dentry::kGridDoubleClick, dentry::kShowFrame, dentry::kPaintSketchPad,
                        dentry::kPictureFileDoubleClick, dentry::kPictureFileDoubleClick + 1,
                        dentry::kPictureFileDoubleClick + 2, dentry::kLayOut, graph::kSliceDoubleClicked,
                        graph::kLegendDoubleClicked, 1024, 1025}));
static_assert(distinct({dentry::kDialogCardsOff, dentry::kFunctionKey, dentry::kMenuCommand, dentry::kTodayWanted,
                        dentry::kMdiDialogClosed, app::kDeferredWarning, app::kFocusWanted, app::kNoticeArrived,
                        net::kClientReceived, net::kServerReceived, net::kNextMessage, net::kServerMaySend,
                        net::kCallArrived, net::kReconnecting, net::kReconnected}));
static_assert(distinct({dentry::kGridRepaint, dentry::kGridRepaintAndReport, dentry::kGridResumeEditing}));

}  // namespace common::messages
