// The "Variable List" dialog, which pastes fields into the word processor's document.
#pragma once

#include <vector>

#include "layout/format/variables.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

namespace editor {

using namespace platform;

class VariableList {
public:
    explicit VariableList(std::vector<layout::LayoutVariableDef> variables) : variables_(std::move(variables)) {}

    // Opens the dialog, or brings it forward.
    void show(HWND mainWindow, HWND documentWindow);
    void close();

    // The word processor's message loop knows nothing of dialogs, so their keys are handled here. True when the key
    // was one of them.
    bool takeKey(UINT key);

private:
    LRESULT __VARLISTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id, int notification);
    void fill(layout::DocumentKind kind);
    void insert() const;
    bool moveChoice(int step);

    std::vector<layout::LayoutVariableDef> variables_;
    HWND mainWindow_;
    HWND dialog_;
};

}  // namespace editor
