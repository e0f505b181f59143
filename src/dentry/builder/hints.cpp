/*
 * Gathers the hint cards of a dialog by walking its body and both sets of buttons, and publishes
 * them as one resource named after the dialog's number. The dialog's own card goes in first, and
 * items without an id get none.
 */
#include "dentry/builder/hints.h"

#include "dentry/builder/node.h"
#include "platform/base/modules.h"

using namespace platform;

namespace dentry::builder {
namespace {

// A column without a card of its own has the grid's.
void collectColumns(const Node& grid, std::vector<HintCard>& cards) {
    int index = 0;
    for (const Column& column : grid.columns) {
        const Node& field = column.field.node();
        // The index moves on only for shown columns: of three with the second hidden, the third
        // has index 1.
        if (!field.hidden()) cards.push_back({grid.id, index++, field.card.empty() ? grid.card : field.card});
    }
}

void collect(const Items& items, std::vector<HintCard>& cards) {
    for (const Item& item : items) {
        const Node& node = item.node();
        if (node.shape == Shape::Grid) {
            collectColumns(node, cards);
        } else if (node.id != 0) {
            cards.push_back({node.id, 0, node.card});
        }
        for (const Items& line : node.children) collect(line, cards);
    }
}

}  // namespace

void publishHints(HINSTANCE module, const Dialog& dialog) {
    const Description& description = dialog.description();
    std::vector<HintCard> cards{{kDialogsOwnCard, 0, description.card}};
    for (const Items* items : {&description.body, &description.leftButtons, &description.buttons})
        collect(*items, cards);
    // Blank cards go only now, after the columns are numbered, so that dropping one does not shift
    // the indexes of the rest.
    std::erase_if(cards, [](const HintCard& card) { return card.text.empty(); });
    publishResource(module, std::to_string(description.number), kHintsResource,
                    encodeHintCards({{description.number, cards}}));
}

}  // namespace dentry::builder
