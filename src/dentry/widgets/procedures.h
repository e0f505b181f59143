// The window procedures of the framework's own controls.
#pragma once

#include "platform/base/types.h"

namespace dentry {

// Declares the functions that the platform calls with the messages of the framework's controls, so
// that they can be named wherever window classes are set up. They share one signature: the window,
// the message, two parameters whose meaning depends on that message, and a result that goes back
// to the sender. The signature and calling form must stay as the platform expects, since the calls
// come from there and not from ordinary code.
platform::LRESULT FEFWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                             platform::LPARAM lParam);
platform::LRESULT FEFCELLEDITPROC(platform::HWND editor, platform::UINT message, platform::WPARAM wParam,
                                  platform::LPARAM lParam);
platform::LRESULT LISTVIEWWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                  platform::LPARAM lParam);
platform::LRESULT LISTBOXWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam);
platform::LRESULT BITMAPBUTTONWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                      platform::LPARAM lParam);
platform::LRESULT SUBCLASSEDBUTTONPROC(platform::HWND face, platform::UINT message, platform::WPARAM wParam,
                                       platform::LPARAM lParam);
platform::LRESULT PICTUREWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam);
platform::LRESULT PICTUREFILEWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                     platform::LPARAM lParam);
// Answers hit tests with HTTRANSPARENT, so the mouse reaches what lies beneath the pad. On
// WM_PAINT it first has the parent paint, by a sent message that returns when the painting is
// done, and posts a WM_COMMAND to be handled later. The default procedure comes last, and
// validates the window even if the parent painted nothing.
platform::LRESULT SKETCHPADWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                   platform::LPARAM lParam);
platform::LRESULT GRAYBOXWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam);
platform::LRESULT SCROLLWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                platform::LPARAM lParam);
platform::LRESULT GRAPHWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                               platform::LPARAM lParam);
platform::LRESULT METERDIALOG(platform::HWND dialog, platform::UINT message, platform::WPARAM wParam,
                              platform::LPARAM lParam);

}  // namespace dentry
