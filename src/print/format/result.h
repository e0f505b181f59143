// How printing work ends. The codes are those of the layout library, whose results pass through unchanged.
#pragma once

#include "layout/format/result.h"

namespace print {

using layout::fileFailure;
using layout::openFailed;
using layout::readFailed;
using layout::Result;
using layout::Status;
using layout::writeFailed;

}  // namespace print
