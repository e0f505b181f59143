/*
 * Checks that hint cards are encoded to an exact byte layout and read back unchanged, that damaged
 * files yield an empty hint, and that a card is placed inside the room without covering its field.
 */
#include <gtest/gtest.h>

#include "dentry/cards/card_file.h"
#include "dentry/cards/placement.h"

namespace dentry {
namespace {

using namespace platform;
using namespace std::string_view_literals;

TEST(HintCardFile, HasItsLayoutAndGivesNothingWhenDamaged) {
    const HintCards cards{{kToolbarCards, {{258, 3, "Hi"}}}};
    const std::string bytes = encodeHintCards(cards);
    // The sv suffix keeps the full length of a literal that holds zero bytes; read as a plain C
    // string it would end after its first byte.
    EXPECT_EQ(bytes,
              "\1\0"
              "\xFF\xFF\1\0\x0E\0\0\0\x0C\0\0\0"
              "\2\1\3\0\2\0\x0A\0\0\0"
              "Hi"sv);
    EXPECT_EQ(decodeHintCards(bytes), cards);

    const auto hint = [](std::string_view file) { return findHint(decodeHintCards(file), kToolbarCards, 258, 3); };
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(hint(bytes.substr(0, size)), "") << size;
    for (const int countOrOffset : {4, 9, 13, 18, 21}) {
        std::string damaged = bytes;
        damaged[countOrOffset] = '\x7F';
        EXPECT_EQ(hint(damaged), "") << countOrOffset;
    }
}

TEST(HintCardPlace, IsInTheRoomAndClearOfItsTarget) {
    const RECT room{0, 0, 800, 600};
    // At x 700 and y 575 the field of 100 by 25 touches the right and bottom edges of the room, so
    // all four corners are tried.
    for (int x = 0; x <= 700; x += 100) {
        for (int y = 0; y <= 575; y += 115) {
            const RECT field = RECT{0, 0, 100, 25}.moved(x, y);
            const auto place = PlaceQCard(field, {240, 60}, room, CardAlignment::OffCorner);
            ASSERT_TRUE(place) << x << "," << y;
            const RECT card = place->body;
            // Right and bottom lie one past the last pixel, hence the 1 taken off before the room
            // is asked whether it contains the corner.
            EXPECT_TRUE(room.contains({card.left, card.top}) && room.contains({card.right - 1, card.bottom - 1}));
            EXPECT_TRUE(card.top >= field.bottom || card.bottom <= field.top || card.left >= field.right ||
                        card.right <= field.left);
        }
    }
    EXPECT_FALSE(PlaceQCard(room, {240, 60}, room, CardAlignment::Flush));
}

}  // namespace
}  // namespace dentry
