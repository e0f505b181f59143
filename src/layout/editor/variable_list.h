// The "Variable List" dialog, which pastes fields into the word processor's document.
#pragma once

#include <vector>

#include "layout/format/variables.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

namespace editor {

class VariableList {
public:
    explicit VariableList(std::vector<layout::LayoutVariableDef> variables) : variables_(std::move(variables)) {}

    // Opens the dialog, or brings it forward.
    void show(platform::HWND mainWindow, platform::HWND documentWindow);
    void close();

    // The word processor's message loop knows nothing of dialogs, so their keys are handled here. True when the key
    // was one of them.
    bool takeKey(platform::UINT key);

private:
    platform::LRESULT __VARLISTDLGPROC(platform::HWND dialog, platform::UINT message, platform::WPARAM wParam,
                                       platform::LPARAM lParam);
    void onCommand(int id, int notification);
    void fill(layout::DocumentKind kind);
    void insert() const;
    bool moveChoice(int step);

    std::vector<layout::LayoutVariableDef> variables_;
    platform::HWND mainWindow_;
    platform::HWND dialog_;
};

}  // namespace editor
