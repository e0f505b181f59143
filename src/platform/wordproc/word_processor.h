// A small word processor for Write documents. It runs in its caller's process and on its caller's message loop, so
// that the caller can add to its menus and send it commands.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace wordproc {

constexpr std::string_view kMainClass = "MSWRITE_MENU";
constexpr std::string_view kDocumentClass = "MSWRITE_DOC";

// The main window's command that puts the clipboard's text at the caret.
constexpr int kPasteCommand = 4115;

// Opens the main window on a file, which need not exist yet. Given a folder or nothing, it starts a new document.
// The window destroys itself when the user closes it.
platform::HWND start(std::string_view path, int showCommand);

// The file that a document was last saved to in this program, under whatever name; empty while none was.
const std::string& lastSavedPath();

}  // namespace wordproc
