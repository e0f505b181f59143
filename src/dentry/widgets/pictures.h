// The controls that only show something: pictures, the sketch pad and plain panels.
#pragma once

#include <span>
#include <string_view>

#include "common/messages.h"
#include "platform/base/types.h"

namespace dentry {

constexpr std::string_view kPictureClass = "~KPicture";          // its text names a picture of the bitmap module
constexpr std::string_view kPictureFileClass = "~KPictureFile";  // its text names a file of the BITMAP folder
constexpr std::string_view kSketchPadClass = "~KSketchPad";      // painted by its dialog
constexpr std::string_view kGrayBoxClass = "~KGrayBox";
constexpr std::string_view kScrollClass = "~KScroll";

// Bits of a picture's window style.
constexpr platform::DWORD kPictureStretch = 0x1;
constexpr platform::DWORD kPictureCentre = 0x2;
constexpr platform::DWORD kPictureShadow = 0x4;        // picture files only
constexpr platform::DWORD kPictureClickThrough = 0x8;  // named pictures only

// The dialog is sent kPaintSketchPad and kPictureFileDoubleClick (common/messages.h).
constexpr int kPictureDoubleClick = 100;  // a WM_COMMAND code: left; middle and right follow

int GETBITMAPWIDTH(platform::HWND picture);
int GETBITMAPHEIGHT(platform::HWND picture);

// No bitmap when the file is missing or unsound. The caller deletes it.
platform::HBITMAP LoadBitmapFile(std::string_view path);

// Answers kPaintSketchPad with a framed sheet of paper.
bool SKETCHWHITERECTANGLE(platform::HWND dialog, int pad);

struct ColumnFooter {
    int column;
    int control;
};

// Lines controls up under a grid's columns. Returns the number of columns shown.
int SKETCHEDITMOVE(platform::HWND dialog, std::span<const ColumnFooter> footers, platform::HWND grid);

// Puts one control directly under another, with the same size.
bool SKETCHCTRLMOVE(platform::HWND dialog, int upper, int lower);

}  // namespace dentry
