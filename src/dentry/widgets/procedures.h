// The window procedures of the framework's own controls.
#pragma once

#include "platform/base/types.h"

namespace dentry {

using namespace platform;

LRESULT FEFWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT FEFCELLEDITPROC(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LISTVIEWWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LISTBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT BITMAPBUTTONWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SUBCLASSEDBUTTONPROC(HWND face, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PICTUREWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PICTUREFILEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SKETCHPADWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GRAYBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SCROLLWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GRAPHWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT METERDIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace dentry
