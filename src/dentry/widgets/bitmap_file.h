// Checks a BMP file before anything believes the counts and offsets in it.
#pragma once

#include <string_view>

namespace dentry {

// Whether the bytes begin as a BMP file does, and hold all of the colours and pixels that their header promises.
bool isSoundBitmapFile(std::string_view bytes);

}  // namespace dentry
