/*
 * Runs an edit field on top of a Qt widget, a QLineEdit or a QPlainTextEdit, both driven through
 * TextWidget. Messages enter at editProc and reach handle(), which offers the mouse to the widget
 * first and turns keys and characters into edits. Typed and pasted text passes through
 * insertTyped(), which applies the read-only, length and case rules; text set or replaced by
 * message skips them. Edits run inside editing(), which compares the text before and after and
 * then tells the parent. Style bits are kept in the window and reach the widget when refresh()
 * runs at painting.
 */
#include "platform/controls/edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/controls/stock.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform::core {

namespace {

constexpr int kTextMargin = 2;

// Positions as the widget counts them, the end exclusive; both are equal for a bare caret. In a
// field of many lines a break is one position, though text() spells it with two characters.
struct Selection {
    int start = 0;
    int end = 0;
};

// What an edit control needs of the widget that holds its text.
class TextWidget {
public:
    // Deletes the wrapper alone: neither class below deletes its QWidget, which Edit hands to
    // adoptControl.
    virtual ~TextWidget() = default;
    virtual QWidget* widget() = 0;
    virtual QWidget* mouseTarget() { return widget(); }
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual Selection selection() const = 0;
    virtual void select(Selection range) = 0;
    // Replaces the selection, so empty text deletes it.
    virtual void insert(const QString& text) = 0;
    virtual void applyStyle(DWORD style) = 0;
    virtual bool scroll(int /*lines*/) { return false; }
};

class OneLine : public TextWidget {
public:
    // Lifts Qt's own limit of 32767 characters, which would also cut text set by a program. The
    // limit on typing is kept in Edit.
    OneLine() { edit_->setMaxLength(std::numeric_limits<int>::max()); }

    QWidget* widget() override { return edit_; }
    QString text() const override { return edit_->text(); }
    void setText(const QString& text) override {
        edit_->setText(text);
        // Qt leaves the cursor at the end; moving it back shows the start of a long text.
        edit_->setCursorPosition(0);
    }
    Selection selection() const override {
        // Without a selection Qt answers -1 for its start, so the cursor stands for both ends.
        if (edit_->hasSelectedText()) return {edit_->selectionStart(), edit_->selectionEnd()};
        return {edit_->cursorPosition(), edit_->cursorPosition()};
    }
    void select(Selection range) override {
        // Placing the cursor drops the old selection, which is all that an empty range needs.
        edit_->setCursorPosition(range.start);
        if (range.end != range.start) edit_->setSelection(range.start, range.end - range.start);
    }
    void insert(const QString& text) override { edit_->insert(text); }
    void applyStyle(DWORD style) override {
        const auto echo = style & ES_PASSWORD ? QLineEdit::Password : QLineEdit::Normal;
        if (edit_->echoMode() != echo) edit_->setEchoMode(echo);
        edit_->setFrame(style & WS_BORDER);
        edit_->setTextMargins(kTextMargin, 0, kTextMargin, 0);
        edit_->setReadOnly(style & ES_READONLY);
        edit_->setAlignment(style & ES_RIGHT ? Qt::AlignRight : style & ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    }

private:
    QLineEdit* edit_ = new QLineEdit;
};

class ManyLines : public TextWidget {
public:
    QWidget* widget() override { return edit_; }
    // The viewport of a scroll area is what receives its mouse events, not the area itself.
    QWidget* mouseTarget() override { return edit_->viewport(); }
    // Raw text keeps non-breaking spaces, which toPlainText would turn into plain ones, but it
    // parts lines with U+2029.
    QString text() const override { return edit_->document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n"); }
    void setText(const QString& text) override { edit_->setPlainText(text); }
    Selection selection() const override {
        return {edit_->textCursor().selectionStart(), edit_->textCursor().selectionEnd()};
    }
    void select(Selection range) override {
        // Qt refuses a position outside the document, so both ends are clipped. The count includes
        // a closing separator: "a\r\nb" counts 4, so 3 is the last position, while text() has 4
        // characters and position(-1) asks for 4.
        const int last = edit_->document()->characterCount() - 1;
        QTextCursor cursor = edit_->textCursor();
        cursor.setPosition(std::min(range.start, last));
        cursor.setPosition(std::min(range.end, last), QTextCursor::KeepAnchor);
        edit_->setTextCursor(cursor);
    }
    void insert(const QString& text) override {
        edit_->insertPlainText(text);
        edit_->ensureCursorVisible();
    }
    void applyStyle(DWORD style) override {
        edit_->setFrameShape(style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
        edit_->setLineWrapMode(style & WS_HSCROLL ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        // Read-only text can still be selected and copied, by mouse or keyboard.
        edit_->setTextInteractionFlags(style & ES_READONLY ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                           : Qt::TextEditorInteraction);
    }
    // A positive count moves towards the end of the text. Answering true ends the wheel message
    // here; a field of one line answers false and leaves it to DefWindowProc.
    bool scroll(int lines) override {
        edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->value() + lines);
        return true;
    }

private:
    QPlainTextEdit* edit_ = new QPlainTextEdit;
};

// Decided once, when the Edit is built: changing ES_MULTILINE later does not swap the widget.
std::unique_ptr<TextWidget> textWidgetFor(DWORD style) {
    if (style & ES_MULTILINE) return std::make_unique<ManyLines>();
    return std::make_unique<OneLine>();
}

// The clipboard message that a key stands for, if any.
UINT clipboardMessageOf(WPARAM key) {
    const bool control = isKeyDown(VK_CONTROL);
    const bool shift = isKeyDown(VK_SHIFT);
    // Tested in this order, so Ctrl+Shift+Insert copies rather than pastes.
    if ((control && key == 'X') || (shift && key == VK_DELETE)) return WM_CUT;
    if (control && (key == 'C' || key == VK_INSERT)) return WM_COPY;
    if ((control && key == 'V') || (shift && key == VK_INSERT)) return WM_PASTE;
    return WM_NULL;
}

class Edit {
public:
    explicit Edit(HWND window) : window_(window), field_(textWidgetFor(GetWindowStyle(window))) {
        const WindowPtr w = find(window);
        adoptControl(*w, field_->widget());
        field_->applyStyle(w->style);
        // Goes straight to the widget, so the first text neither sends EN_CHANGE nor touches the
        // modify flag.
        field_->setText(toQString(w->text));
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
        if (forwardMouse(window_, field_->mouseTarget(), message, lParam)) return 0;
        switch (message) {
            case WM_PAINT: refresh(); return 0;
            case WM_GETDLGCODE: return dialogCode(wParam);
            case WM_GETTEXT: return std::ssize(*fromParam<std::string>(lParam) = fromQString(field_->text()));
            case WM_SETTEXT: setText(fromParam<const char>(lParam)); return true;
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
                // The colours of the selection depend on the focus, so refresh() has to run again.
                InvalidateRect(window_);
                if (GetCapture() == window_) ReleaseCapture();
                notifyParent(window_, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
                return 0;
            case WM_KEYDOWN: pressKey(wParam); break;
            case WM_CHAR: typeCharacter(static_cast<char>(wParam)); return 0;
            case WM_MOUSEWHEEL:
                if (field_->scroll(HIWORD(wParam))) return 0;
                break;
            case WM_COPY: copy(); return 0;
            // Cutting is copying, then deleting the selection. In a read-only field insertTyped()
            // refuses the second half, so the text is copied and stays.
            case WM_CUT: copy(); [[fallthrough]];
            case WM_CLEAR: insertTyped({}); return 0;
            case WM_PASTE: paste(); return 0;
            default:
                if (message >= WM_USER) return handleEditMessage(message, wParam, lParam);
        }
        return DefWindowProc(window_, message, wParam, lParam);
    }

private:
    LRESULT handleEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case EM_GETSEL: return MAKELPARAM(field_->selection().start, field_->selection().end);
            case EM_GETMODIFY: return modified_;
            // With "hello", (0, -1) becomes 0 to 5, and so does (0, 99).
            case EM_SETSEL: field_->select({position(LOWORD(lParam)), position(HIWORD(lParam))}); break;
            case EM_SETMODIFY: modified_ = wParam != 0; break;
            // Bypasses insertTyped(), so neither the limit, the case styles nor ES_READONLY holds
            // back a program. EN_CHANGE still follows if the text differs.
            case EM_REPLACESEL: editing([&] { field_->insert(toQString(fromParam<const char>(lParam))); }); break;
            case EM_LIMITTEXT: limit_ = static_cast<int>(wParam); break;
            case EM_SETPASSWORDCHAR: setStyle(ES_PASSWORD, wParam != 0); break;
            case EM_SETREADONLY: setStyle(ES_READONLY, wParam != 0); break;
        }
        return 0;
    }

    bool has(DWORD style) const { return GetWindowStyle(window_) & style; }

    // Changes the window's style alone; the widget takes it up at the next refresh().
    void setStyle(DWORD bit, bool on) {
        SetWindowStyle(window_, on ? GetWindowStyle(window_) | bit : GetWindowStyle(window_) & ~bit);
    }

    int position(int wanted) const {
        const auto length = static_cast<int>(field_->text().size());
        return wanted < 0 ? length : std::min(wanted, length);
    }

    LRESULT dialogCode(WPARAM key) const {
        if (!has(ES_MULTILINE)) return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        // Enter breaks a line if ES_WANTRETURN is set or Ctrl is held. Otherwise the field does
        // not claim it, and the dialog can use it for its default button.
        const bool breaksLine = key == VK_RETURN && (has(ES_WANTRETURN) || isKeyDown(VK_CONTROL)) && !has(ES_READONLY);
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (breaksLine ? DLGC_WANTALLKEYS : 0);
    }

    void refresh() {
        ValidateRect(window_);
        QPalette palette = fieldPalette(window_);
        // Looked up after fieldPalette, and a window that is gone by then ends the refresh.
        const WindowPtr w = find(window_);
        if (!w) return;
        if (GetFocus() != window_) {  // the selection is kept, but not shown
            palette.setColor(QPalette::Highlight, Qt::transparent);
            palette.setColor(QPalette::HighlightedText, palette.text().color());
        }
        field_->applyStyle(w->style);
        w->control->setPalette(palette);
        w->control->setFont(fontOf(*w));
        w->control->setEnabled(!w->has(WS_DISABLED));
    }

    void setText(const char* text) {
        field_->setText(toQString(text ? text : ""));
        // Cleared before the parent is told, so that EM_GETMODIFY already answers 0 while it
        // handles EN_CHANGE.
        modified_ = false;
        notifyParent(window_, EN_CHANGE);
    }

    // The parent hears of a change only once the widget has finished with it.
    template <class Change>
    void editing(Change change, bool evenIfAlike = false) {
        // Comparing whole texts keeps caret moves and refused keys silent. evenIfAlike is for
        // typing "a" over a selected "a", which counts as a change though the text is the same.
        const QString before = field_->text();
        change();
        if (field_->text() == before && !evenIfAlike) return;
        modified_ = true;
        notifyParent(window_, EN_CHANGE);
    }

    void insertTyped(QString text) {
        if (has(ES_READONLY)) return;
        const auto [start, end] = field_->selection();
        // Empty text only deletes, so it is let through even when the field is full.
        if (limit_ > 0 && !text.isEmpty()) {
            // The selection is about to be replaced, so its length counts as room: with a limit of
            // 10, 8 characters and 3 of them selected, 5 more fit.
            const qsizetype room = std::max<qsizetype>(0, limit_ - field_->text().size() + (end - start));
            // A typed line break goes in whole or not at all; with room for 1 it is dropped.
            text.truncate(text == "\r\n" && room < text.size() ? 0 : room);
            if (text.isEmpty()) return;
        }
        // A letter whose other case the code page lacks stays as it is.
        const QString cased = has(ES_UPPERCASE) ? text.toUpper() : has(ES_LOWERCASE) ? text.toLower() : text;
        // The length must hold too, since the text was already cut to fit: "ß" in upper case is
        // "SS", so it stays "ß".
        if (cased.size() == text.size() && toQString(fromQString(cased)) == cased) text = cased;
        editing([&] { field_->insert(text); }, !text.isEmpty());
    }

    // Bytes are compared unsigned, because an accented letter such as 0xE9 is negative in a signed
    // char and would pass for a control character. Control characters without a use here are
    // dropped, Enter and Tab in a field of one line among them.
    void typeCharacter(char character) {
        if (character == '\b') {
            editing([&] { forwardKey(field_->widget(), VK_BACK); });
        } else if (character == '\r' && has(ES_MULTILINE)) {
            insertTyped("\r\n");
        } else if (static_cast<BYTE>(character) >= ' ' || (character == '\t' && has(ES_MULTILINE))) {
            insertTyped(toQString({&character, 1}));
        }
    }

    void pressKey(WPARAM key) {
        // Page Up, Page Down, End, Home and the four arrows have consecutive codes.
        const bool moves = key >= VK_PRIOR && key <= VK_DOWN;
        if (const UINT message = clipboardMessageOf(key)) {
            // Sent as a message, so it takes the same way through the window's procedure as one
            // from outside.
            SendMessage(window_, message);
        } else if (isKeyDown(VK_CONTROL) && key == 'A') {
            field_->select({0, position(-1)});
        } else if (moves || key == VK_DELETE || (isKeyDown(VK_CONTROL) && key == 'Z')) {
            // Backspace is absent because it arrives as WM_CHAR. Undo and Delete notify if they
            // change the text; a move does not.
            editing([&] { forwardKey(field_->widget(), static_cast<UINT>(key)); });
        }
    }

    // Both Qt widgets have a slot of this name, so calling it by name needs no method in
    // TextWidget.
    void copy() { QMetaObject::invokeMethod(field_->widget(), "copy"); }

    void paste() {
        // Dropping each '\r' first makes "\n" and "\r\n" alike, so neither ends up with a doubled
        // '\r'.
        std::string text = fromQString(QApplication::clipboard()->text().remove('\r').replace('\n', "\r\n"));
        if (has(ES_MULTILINE)) return insertTyped(toQString(text));
        // One line takes the text up to the first break. Each character meets the limit by itself:
        // "hello" pasted into an empty field limited to 3 leaves "hel".
        for (const char character : text.substr(0, text.find('\r'))) {
            if (static_cast<BYTE>(character) >= ' ') SendMessage(window_, WM_CHAR, static_cast<BYTE>(character));
        }
    }

    HWND window_;
    std::unique_ptr<TextWidget> field_;
    // Counted in characters of text(), so a line break uses two. Lowering it does not shorten text
    // already there.
    int limit_ = 0;
    bool modified_ = false;
};

}  // namespace

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return controlOf<Edit>(window)->handle(message, wParam, lParam);
}

}  // namespace platform::core
