// What a file of dialog descriptions needs: the builder, and the names of the functions, fields and common ids.
//
// Descriptions stand in `namespace app::res`, in any source file of their module's folder. The dialogs that two
// modules have in common are functions in twins/, which each of the two adds for its own side.
#pragma once

#include "app/res/fields.h"
#include "app/res/functions.h"
#include "app/res/ids/common.h"
#include "dentry/builder/dialog.h"

namespace app::res {

using dentry::builder::close;  // rather than the C library's

}  // namespace app::res
