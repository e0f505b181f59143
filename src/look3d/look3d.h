// The 3-D look: a light grey, chiselled face for the dialogs of this program, put on without any change to the
// dialogs themselves. Fields, lists and combo boxes sit in sunken frames, rectangles and frames of statics become
// sunken frames, group boxes etched frames, check boxes and radio buttons are drawn from the look's own picture, and
// dialogs with a modal frame get a raised rim. A dialog takes the look when it is made and keeps it until destroyed.
#pragma once

#include "platform/base/types.h"

namespace look3d {

// The style bit of a dialog that stays plain.
constexpr platform::DWORD kPlainDialog = 0x0400;
// An edit field of this style gets no sunken frame.
constexpr platform::DWORD kUnframedEdit = 0x2000;
// A static of this style among a dialog's own controls keeps its own painting, on white.
constexpr platform::DWORD kWhiteStatic = 0x0100;

// The dialogs that this program makes between the two calls get the look. The calls are counted: a program that
// opts in twice stays in until it has opted out twice. The first call is false when the look's pens, brush and
// picture cannot be made, and nothing is registered; the second is false, and changes nothing, with no first to
// match.
bool HOOK3DTASK();
bool UNHOOK3DTASK();

}  // namespace look3d
