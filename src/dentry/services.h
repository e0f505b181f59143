// The framework's small services: its boxes, texts and numbers, the window family, fonts and the colour scheme.
// `application` is the application window, or any window that belongs to it.
#pragma once

#include <string>
#include <string_view>

#include "kit/utils/money.h"
#include "kit/utils/record_text.h"
#include "platform/base/types.h"

namespace dentry {

using namespace platform;

// Signals a broken internal rule: "Internal Coding Error". The caller carries on as best it can.
void JUX();
bool ISKESTDEBUG();
// The framework's own complaints.
void DEntryErrorBox(std::string_view text);
// A message box during which no field is checked. Answers IDCANCEL, without a box, when the owner is gone.
int DENTRYMESSAGEBOX(HWND owner, std::string_view text, std::string_view caption, UINT style, HWND application);
// Whether there is room for another window; tells the user when not.
bool DECHECKRESOURCES(HWND owner);

using utils::CLEANUP;
using utils::FILLUP;
using utils::ROUND;
using utils::STRINGCHAR;

// Writes exactly `count` bytes, zeros once the source has ended, and answers with the place after them.
char* LSTRNCPY(char* destination, std::string_view source, int count);
std::string SPC(int count);
// The number that a text begins with, or 0.
double LATOF(std::string_view text);
std::int32_t LATOL(std::string_view text);
int LATOI(std::string_view text);
// 0 when the text begins with the prefix, ignoring case.
int LSTRNICMP(std::string_view text, std::string_view prefix);
// Reads "red,green,blue".
COLORREF GETRGBCOLOR(std::string_view text);
// An amount with two blanks for every missing digit, so that figures line up in a list that has no columns.
std::string LISTFORMAT(double value, int width);

HWND GETFATHER(HWND window);
HWND GETGRANDFATHER(HWND window);
HWND GETGREATGRANDFATHER(HWND window);       // two levels up as well
HWND GETGREATGREATGRANDFATHER(HWND window);  // three
HWND GETAPPLICATIONWINDOW(HWND window);      // the topmost ancestor
HWND GETTHEACTIVEWINDOW(HWND window);        // its last active pop-up, or else the active window

// Measured and made by DEINIT.
extern const int& ITEXTHEIGHT;  // the ascent of the field font
extern const int& NHEIGHT;      // of an edit field
extern const int& NDISPLACEX;   // what an edit field adds to the width of its text
extern const int& NDISPLACEY;   // and to the height
extern const HFONT& HFIELDFONT;
extern const HFONT& HFIELDBOLDFONT;
extern const HFONT& HBUTTONFONT;
extern const HFONT& HCHILDFONT;  // the captions of picture buttons
extern const HFONT& HSCRIPTFONT;
extern const HFONT& HROMANFONT;
extern const HFONT& HSMALLROMANFONT;

HFONT CreateNamedFont(std::string_view face, int height, bool bold = false, bool italic = false,
                      bool underline = false);

bool ISITMONO(HWND application);
bool ISITEGA(HWND application);
bool KESTCOLORSON(HWND application);
void SETKESTCOLORS(bool on, HWND application);
void SETUPMAINWINDOWBACKGROUND(HWND application);
// An entry of the colour table. The brushes stay the framework's.
COLORREF GETGLOBALCOLOR(int index, HWND application);
HBRUSH GETGLOBALBRUSH(int index, HWND application);
HBRUSH GETMAINBRUSH(HWND application);

}  // namespace dentry
