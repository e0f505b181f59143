// Nested boxes that share out a rectangle: the geometry of the builder, which knows nothing of controls.
#pragma once

#include <vector>

#include "platform/base/types.h"

namespace dentry::builder {

using platform::RECT;
using platform::SIZE;

struct Box {
    enum class Type {
        Leaf,
        Spring,  // takes a row's spare width when nothing in it grows
        Row,
        Column,
        Table,  // its children are rows, whose cells line up
        Overlay,
    };
    static constexpr int kNoControl = -1;

    Type type = Type::Leaf;
    int control = kNoControl;  // what is put in this box's place
    SIZE least;                // with its padding
    bool growsAcross = false;
    bool growsDown = false;
    int give = 0;  // how much wider a leaf at the end of a line may become, to reach the right edge
    SIZE gap;
    RECT padding;
    std::vector<Box> children;
};

// Works out the least size of every arrangement, and whether it grows, from what it contains.
void measure(Box& box);

// Gives each control of a measured box its rectangle. Items up to `lineHeight` high are centred on their line.
void place(const Box& box, const RECT& area, int lineHeight, std::vector<RECT>& controls);

}  // namespace dentry::builder
