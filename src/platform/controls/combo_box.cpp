/*
 * Drives a Qt combo box through window messages. The Qt widget holds the rows, the choice and the
 * text, so no copy is kept here that could fall out of step. Mouse and key messages to the window
 * are forwarded to the widget, and list messages act on it directly. The user's choice travels
 * back as a posted private message, on which the parent is notified; a choice made by a list
 * message is not announced.
 */
#include "platform/controls/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "platform/base/text.h"
#include "platform/controls/stock.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform::core {

namespace {

constexpr int kFieldHeight = 24;
constexpr int kRowHeight = 22;
constexpr int kVisibleRows = 14;
constexpr int kArrowWidth = 20;
// Lies above WM_USER like the list messages, so handle must pick it out before passing those on.
constexpr UINT kChosenByUser = WM_USER + 100;

class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Raises the height only; a width of 0 leaves Qt's own width standing.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, kRowHeight});
    }
};

class Combo {
public:
    explicit Combo(HWND window) : window_(window) {
        if ((GetWindowStyle(window) & CBS_TYPEMASK) == CBS_DROPDOWN) {
            box_->setEditable(true);
            // Without these two, Qt would complete what is typed and add it to the list on Enter.
            box_->setCompleter(nullptr);
            box_->setInsertPolicy(QComboBox::NoInsert);
        }
        box_->setMaxVisibleItems(kVisibleRows);
        // setItemDelegate takes no ownership; the delegate is deleted with the box because the box
        // is its parent.
        box_->setItemDelegate(new RoomyRows(box_));
        // Qt emits activated for the user's choices and not for setCurrentIndex. Posting lets Qt
        // finish with the event before the parent reacts, and the lambda holds the window's handle
        // rather than this object.
        QObject::connect(box_, &QComboBox::activated, [window] { PostMessage(window, kChosenByUser); });
        adoptControl(*find(window), box_);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE: MoveWindow(window_, rectInParent(window_)); return 0;
            case WM_WINDOWPOSCHANGING: {
                int& height = fromParam<WINDOWPOS>(lParam)->cy;
                // Limits the window to the closed field: a requested height of 200 becomes 24,
                // while 20 stays.
                height = std::min(height, kFieldHeight);
                return 0;
            }
            case WM_PAINT: refresh(); return 0;
            case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
            // The caller's string receives the text, and the answer is its length.
            case WM_GETTEXT: return std::ssize(*fromParam<std::string>(lParam) = fromQString(box_->currentText()));
            case WM_SETTEXT: box_->setCurrentText(toQString(fromParam<const char>(lParam))); return true;
            case WM_SETFOCUS:
                // Only an editable box has a line edit. Selecting everything lets typing replace
                // the old text.
                if (box_->lineEdit()) box_->lineEdit()->selectAll();
                notifyParent(window_, CBN_SETFOCUS);
                return 0;
            case WM_KILLFOCUS:
                if (box_->lineEdit()) box_->lineEdit()->deselect();
                notifyParent(window_, CBN_KILLFOCUS);
                return 0;
            case kChosenByUser: notifyParent(window_, CBN_SELCHANGE); return 0;
            default:
                if (message >= WM_USER) return handleListMessage(message, static_cast<int>(wParam), lParam);
                return handleInput(message, wParam, lParam) ? 0 : DefWindowProc(window_, message, wParam, lParam);
        }
    }

private:
    bool handleInput(UINT message, WPARAM wParam, LPARAM lParam) {
        const bool isPress = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
        // A fixed list opens from anywhere, an editable one only from the arrow: in a box 200
        // wide, from x = 180 on. A double click is passed on as a plain press, so a quick second
        // press counts too.
        if (isPress && (!box_->lineEdit() || LOWORD(lParam) >= box_->width() - kArrowWidth)) {
            forwardMouse(window_, box_, WM_LBUTTONDOWN, lParam);
            ReleaseCapture();  // the open list has the mouse now
            return true;
        }
        if (box_->lineEdit() && forwardMouse(window_, box_->lineEdit(), message, lParam)) return true;

        // Taken before the key is forwarded, to tell afterwards what it changed.
        const QString before = box_->currentText();
        const int rowBefore = box_->currentIndex();
        // The range from VK_PRIOR to VK_DOWN covers Page Up, Page Down, End, Home and the four
        // arrows.
        const bool moves = (wParam >= VK_PRIOR && wParam <= VK_DOWN) || wParam == VK_DELETE || wParam == VK_BACK;
        if ((message == WM_KEYDOWN && (moves || wParam == VK_F4)) || (message == WM_SYSKEYDOWN && wParam == VK_DOWN)) {
            forwardKey(box_, static_cast<UINT>(wParam));
        } else if (message == WM_KEYDOWN && wParam == 'A' && isKeyDown(VK_CONTROL) && box_->lineEdit()) {
            box_->lineEdit()->selectAll();
        } else if (message == WM_CHAR && wParam >= ' ') {
            forwardCharacter(box_, wParam);
        } else {
            return false;
        }
        // New text with the same row means that the user edited the field. When the row has
        // changed too, it was a choice and not an edit.
        if (box_->currentIndex() == rowBefore && box_->currentText() != before) notifyParent(window_, CBN_EDITCHANGE);
        return true;
    }

    LRESULT handleListMessage(UINT message, int row, LPARAM lParam) {
        // Rows come from the caller unchecked, so messages that need an existing one test this.
        const bool exists = row >= 0 && row < box_->count();
        const auto text = [&] { return fromParam<const char>(lParam); };
        switch (message) {
            case CB_ADDSTRING: return insert(GetWindowStyle(window_) & CBS_SORT ? sortedRow(text()) : -1, text());
            case CB_INSERTSTRING: return insert(row, text());
            case CB_DELETESTRING: return exists ? remove(row) : CB_ERR;
            case CB_GETCOUNT: return box_->count();
            case CB_GETCURSEL: return box_->currentIndex();
            case CB_SETCURSEL: return choose(exists ? row : -1);
            case CB_GETLBTEXT:
                *fromParam<std::string>(lParam) = fromQString(box_->itemText(row));
                // For a row that doesn't exist, the caller's string has been emptied and the
                // answer is CB_ERR.
                return exists ? box_->itemText(row).size() : CB_ERR;
            // Both searches ignore case: this one matches the beginning of a row, the next the
            // whole of it.
            case CB_FINDSTRING: return box_->findText(toQString(text()), Qt::MatchStartsWith);
            case CB_FINDSTRINGEXACT: return box_->findText(toQString(text()), Qt::MatchFixedString);
            case CB_SELECTSTRING: {
                const int found = box_->findText(toQString(text()), Qt::MatchStartsWith);
                return found < 0 ? CB_ERR : choose(found);
            }
            case CB_GETITEMDATA: return exists ? box_->itemData(row).toLongLong() : CB_ERR;
            case CB_SETITEMDATA: box_->setItemData(row, qlonglong{lParam}); break;
            case CB_RESETCONTENT: box_->clear(); break;
            // Here the number is a flag, not a row.
            case CB_SHOWDROPDOWN: row ? box_->showPopup() : box_->hidePopup(); break;
            case CB_LIMITTEXT:
                // A limit of 0 or less leaves the present one in force.
                if (box_->lineEdit() && row > 0) box_->lineEdit()->setMaxLength(row);
                break;
        }
        return 0;
    }

    int sortedRow(std::string_view text) const {
        // Searches from the end, which needs rows already in order. Adding "B" to "A", "C" starts
        // at 2, passes "C" and stops at 1. A row equal to the new text stays ahead of it.
        int row = box_->count();
        while (row > 0 && lstrcmp(fromQString(box_->itemText(row - 1)), text) > 0) --row;
        return row;
    }

    // Qt would choose a row by itself, after either of these.
    int insert(int row, std::string_view text) {
        // A row out of range, such as the -1 of an unsorted CB_ADDSTRING, means the end.
        if (row < 0 || row > box_->count()) row = box_->count();
        // Must be read before inserting, since the first row put into an empty box may become the
        // current one.
        const bool unchosen = box_->currentIndex() < 0;
        box_->insertItem(row, toQString(text));
        if (unchosen) choose(-1);
        return row;
    }

    int remove(int row) {
        const bool wasChosen = box_->currentIndex() == row;
        box_->removeItem(row);
        // Removing the chosen row leaves nothing chosen instead of a neighbour.
        if (wasChosen) choose(-1);
        return box_->count();
    }

    int choose(int row) {
        box_->setCurrentIndex(row);
        return row;
    }

    void refresh() {
        // The widget paints itself, so the window only marks its area as done; otherwise WM_PAINT
        // would keep coming. The occasion serves to pass on the window's font and whether it is
        // enabled.
        ValidateRect(window_);
        const WindowPtr w = find(window_);
        box_->setFont(fontOf(*w));
        box_->setEnabled(!w->has(WS_DISABLED));
    }

    HWND window_;
    QComboBox* box_ = new QComboBox;
};

}  // namespace

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return controlOf<Combo>(window)->handle(message, wParam, lParam);
}

}  // namespace platform::core
