// The framework's small services: its boxes, texts and numbers, the window family, fonts and the colour scheme.
// `application` is the application window, or any window that belongs to it.
#pragma once

#include <string>
#include <string_view>

#include "kit/utils/money.h"
#include "kit/utils/record_text.h"
#include "platform/base/types.h"

namespace dentry {

// Signals a broken internal rule: "Internal Coding Error". The caller carries on as best it can.
void JUX();
bool ISKESTDEBUG();
// The framework's own complaints.
void DEntryErrorBox(std::string_view text);
// A message box during which no field is checked. Answers IDCANCEL, without a box, when the owner is gone.
int DENTRYMESSAGEBOX(platform::HWND owner, std::string_view text, std::string_view caption, platform::UINT style,
                     platform::HWND application);
// Whether there is room for another window; tells the user when not.
bool DECHECKRESOURCES(platform::HWND owner);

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
platform::COLORREF GETRGBCOLOR(std::string_view text);
// An amount with two blanks for every missing digit, so that figures line up in a list that has no columns.
std::string LISTFORMAT(double value, int width);

platform::HWND GETFATHER(platform::HWND window);
platform::HWND GETGRANDFATHER(platform::HWND window);
platform::HWND GETGREATGRANDFATHER(platform::HWND window);       // two levels up as well
platform::HWND GETGREATGREATGRANDFATHER(platform::HWND window);  // three
platform::HWND GETAPPLICATIONWINDOW(platform::HWND window);      // the topmost ancestor
platform::HWND GETTHEACTIVEWINDOW(platform::HWND window);        // its last active pop-up, or else the active window

// Measured and made by DEINIT.
extern const int& ITEXTHEIGHT;  // the ascent of the field font
extern const int& NHEIGHT;      // of an edit field
extern const int& NDISPLACEX;   // what an edit field adds to the width of its text
extern const int& NDISPLACEY;   // and to the height
extern const platform::HFONT& HFIELDFONT;
extern const platform::HFONT& HFIELDBOLDFONT;
extern const platform::HFONT& HBUTTONFONT;
extern const platform::HFONT& HCHILDFONT;  // the captions of picture buttons
extern const platform::HFONT& HSCRIPTFONT;
extern const platform::HFONT& HROMANFONT;
extern const platform::HFONT& HSMALLROMANFONT;

platform::HFONT CreateNamedFont(std::string_view face, int height, bool bold = false, bool italic = false,
                                bool underline = false);

bool ISITMONO(platform::HWND application);
bool ISITEGA(platform::HWND application);
bool KESTCOLORSON(platform::HWND application);
void SETKESTCOLORS(bool on, platform::HWND application);
void SETUPMAINWINDOWBACKGROUND(platform::HWND application);
// An entry of the colour table. The brushes stay the framework's.
platform::COLORREF GETGLOBALCOLOR(int index, platform::HWND application);
platform::HBRUSH GETGLOBALBRUSH(int index, platform::HWND application);
platform::HBRUSH GETMAINBRUSH(platform::HWND application);

}  // namespace dentry
