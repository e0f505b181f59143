/*
 * Stores the variables one after another, each as a zero-ended name and eight 16-bit numbers, with
 * an empty name to end the list.
 */
#include "layout/format/variables.h"

#include "platform/base/byte_stream.h"

namespace layout {

std::string encodeVariables(std::span<const LayoutVariableDef> variables) {
    std::string bytes;
    platform::ByteWriter out(bytes);
    for (const LayoutVariableDef& variable : variables) {
        out.zeroEndedText(variable.name).u16(variable.width);
        for (const std::uint16_t field : variable.fields) out.u16(field);
        out.u16(variable.number).u16(variable.kinds);
    }
    out.zeroEndedText("");
    return bytes;
}

std::vector<LayoutVariableDef> decodeVariables(std::string_view bytes) {
    std::vector<LayoutVariableDef> variables;
    platform::ByteReader in(bytes);
    while (true) {
        LayoutVariableDef variable{.name = std::string(in.zeroEndedText()), .width = in.u16()};
        for (std::uint16_t& field : variable.fields) field = in.u16();
        variable.number = in.u16();
        variable.kinds = in.u16();
        // Tested after the whole entry is read: behind the end mark the numbers may run out, which
        // does not matter as that entry is dropped. One cut short is dropped too, and those before
        // it are kept.
        if (variable.name.empty() || !in.ok()) return variables;
        variables.push_back(std::move(variable));
    }
}

}  // namespace layout
