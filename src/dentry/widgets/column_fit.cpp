/*
 * Fits column widths into a given room in four passes that share one balance, the pixels still
 * free. Optional columns are hidden first, then long texts are cut, then spare room is handed out,
 * and last the odd pixels are placed. Texts are cut only if hiding was not enough, and the last
 * two passes do nothing while the balance is negative.
 */
#include "dentry/widgets/column_fit.h"

#include <algorithm>

namespace dentry {
namespace {

constexpr int kLeastElasticWidth = 8;

class Fitting {
public:
    Fitting(std::span<const ColumnNeeds> columns, int room, ColumnScale scale)
        : columns_(columns), scale_(scale), free_(room), widths_(columns.size()) {
        for (int i = 0; i < count(); ++i) set(i, pixels(i, columns_[i].width));
    }

    // The second loop brings back what still fits. With room 100 and widths 60, 50 and 20, the
    // last two optional, both are hidden; the 40 pixels then free let the 20 return but not the
    // 50.
    void hideOptionalColumns() {
        for (int i = count() - 1; i >= 0 && free_ < 0; --i) {
            if (columns_[i].optional) set(i, 0);
        }
        for (int i = count() - 1; i >= 0; --i) {
            const int designed = pixels(i, columns_[i].width);
            if (widths_[i] == 0 && designed <= free_) set(i, designed);
        }
    }

    // Takes a character at a time from the widest text.
    void squeeze() {
        while (free_ < 0) {
            int widest = -1;
            for (int i = 0; i < count(); ++i) {
                // With 7-pixel characters, padding 4 and a short heading the floor is 8 * 7 + 4 =
                // 60, so a width of 67 gives and 66 does not.
                const bool gives =
                    columns_[i].elastic && widths_[i] - scale_.character >= pixels(i, kLeastElasticWidth);
                if (gives && (widest < 0 || widths_[i] > widths_[widest])) widest = i;
            }
            // No column can give more, so the total stays wider than the room.
            if (widest < 0) return;
            set(widest, widths_[widest] - scale_.character);
        }
    }

    // Gives a character at a time to each column in turn.
    void stretch() {
        for (bool widened = true; widened;) {
            widened = false;
            for (int i = 0; i < count() && free_ >= scale_.character; ++i) {
                if (widths_[i] == 0 || widths_[i] >= pixels(i, columns_[i].maxWidth)) continue;
                set(i, widths_[i] + scale_.character);
                widened = true;
            }
        }
    }

    // So that the last column ends at the edge.
    void placeOddPixels() {
        for (int i = 0; i < count() && free_ > 0; ++i) {
            // The whole remainder goes to the first visible column that can take it within its
            // maximum.
            if (widths_[i] > 0 && widths_[i] + free_ <= pixels(i, columns_[i].maxWidth)) set(i, widths_[i] + free_);
        }
    }

    const std::vector<int>& widths() const { return widths_; }

private:
    int count() const { return static_cast<int>(columns_.size()); }

    int pixels(int column, int characters) const {
        return std::max(characters * scale_.character, columns_[column].headingPixels) + scale_.padding;
    }

    // Keeps free_ plus the sum of the widths equal to the room, so every change of a width has to
    // go through here.
    void set(int column, int width) {
        free_ -= width - widths_[column];
        widths_[column] = width;
    }

    std::span<const ColumnNeeds> columns_;
    ColumnScale scale_;
    int free_;
    std::vector<int> widths_;
};

}  // namespace

std::vector<int> fitColumns(std::span<const ColumnNeeds> columns, int room, ColumnScale scale) {
    // A character of 0 pixels would make squeeze() and stretch() loop for ever.
    scale.character = std::max(1, scale.character);
    Fitting fitting(columns, room, scale);
    fitting.hideOptionalColumns();
    fitting.squeeze();
    fitting.stretch();
    fitting.placeOddPixels();
    return fitting.widths();
}

}  // namespace dentry
