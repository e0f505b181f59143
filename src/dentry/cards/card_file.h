// The hint-card file, which holds a block of cards for each dialog and one for the toolbar.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dentry {

constexpr int kToolbarCards = -1;    // in place of a dialog's number
constexpr int kDialogsOwnCard = -1;  // in place of a control's id

struct HintCard {
    int control = kDialogsOwnCard;  // in the toolbar's block, the button's command
    int column = 0;                 // of a grid, counted among the shown ones
    std::string text;

    bool operator==(const HintCard&) const = default;
};

using HintCards = std::map<int, std::vector<HintCard>>;  // by dialog number

std::string encodeHintCards(const HintCards& cards);

// No cards at all when any count or offset leads outside the bytes, or the file cannot be read.
HintCards decodeHintCards(std::string_view bytes);
HintCards ReadQCardFile(std::string_view path);

// Empty when there is no such card.
std::string_view findHint(const HintCards& cards, int dialog, int control, int column = 0);

}  // namespace dentry
