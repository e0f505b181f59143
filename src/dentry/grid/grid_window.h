// The window of a line-entry grid, with its cell editor and scroll bar. Only the grid's own sources include this.
#pragma once

#include <memory>

#include "dentry/grid/line_entry.h"
#include "dentry/widgets/table_look.h"
#include "platform/window/messages.h"

namespace dentry {

class GridWindow final : public GridView {
public:
    explicit GridWindow(HWND window);

    // Null for any other window, and for a grid whose columns are not bound yet.
    static std::shared_ptr<GridWindow> of(HWND window);

    void bind(GridTable table, const std::function<void*(int field)>& fieldStorage);
    platform::LRESULT handle(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);
    platform::LRESULT handleEditor(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

    HWND editor() const { return editor_; }
    int columnWidth(int column) const;
    platform::RECT cellRect(int line, int column) const;
    void focusEditor();
    void deleteCurrentLine();
    void reset();

    std::string editorText() const override;
    void setEditorText(std::string_view text) override;
    void selectEditorText() override;
    void placeEditor() override;
    void linesChanged() override;
    int visibleRows() const override;
    bool staysOnEmptyCell() const override;
    void leaveGrid(bool backwards) override;
    bool runColumnCheck(const GridColumn& column, std::string_view text) override;
    bool runLineCheck(GridLineCheck check, LineEvent event) override;
    void announceCell() override;
    void announceDroppedLines() override;
    void reportFull() override;
    void reportNotANumber(bool negative) override;

    GridData data;
    LineEntry entry{data, *this};
    GridCursor keptCursor;  // while a handler visits other lines

private:
    HWND dialog() const;
    bool hasFocus() const;
    void post(int code, int value = 0) const;
    void send(int code, int value = 0) const;
    bool runCheck(const std::function<bool()>& check);

    void layOut();
    void moveEditor();
    void takeFocus(HWND loser);
    void click(platform::POINT at);
    void scroll(platform::UINT request, int thumb);
    void turnWheel(int linesDown);

    void paint();
    void paintHeadings(platform::HDC dc, const TableAreas& areas, const TableColours& colours) const;
    void paintRow(platform::HDC dc, int line, const TableColours& colours) const;

    void editorGainedFocus();
    bool editorLosingFocus(HWND taker);
    bool checksAreSuspended(HWND taker) const;
    bool keyDown(platform::UINT key);
    void keyUp(platform::UINT key);
    void tab();
    void pressLookupKey(bool down);

    HWND window_;
    HWND editor_;
    HWND scrollBar_;
    platform::WNDPROC editProcedure_ = nullptr;
    HeadingFont headingFont_;
    std::vector<int> edges_;  // the left of each shown column, and the right of the last
    bool settingText_ = false;
    bool focusByMouse_ = false;
    bool losingFocus_ = false;
    bool deleteKeyDown_ = false;
};

}  // namespace dentry
