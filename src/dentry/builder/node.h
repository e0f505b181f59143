// What an Item holds. Only the builder's own sources include this.
#pragma once

#include <optional>

#include "dentry/builder/items.h"
#include "dentry/core/field_kind.h"
#include "platform/base/types.h"

namespace dentry::builder {

enum class Shape {
    Label,
    Paragraph,
    Edit,
    Combo,
    Tick,  // a check box or radio button
    Button,
    PictureButton,
    ListBox,
    ListView,
    Grid,
    Custom,
    Storage,
    // The arrangements.
    Row,
    Column,
    Form,
    Table,
    Group,
    Overlay,
    PictureBar,
    Spring,
    Gap,
};

struct Node {
    Shape shape = Shape::Gap;
    int id = 0;  // 0: the builder makes one up
    std::string text;
    std::string windowClass;  // of a custom control
    std::string picture;
    std::string card;
    platform::DWORD style = 0;

    FieldType type;
    int length = 0;  // the characters of a text or number; the bytes of a choice or buffer
    int limit = 0;
    int field = 0;
    int check = 0;
    int change = 0;
    int popupType = 0;
    int lookupButton = 0;

    int width = 0;  // in characters; 0 for what suits the kind
    int lines = 0;
    platform::SIZE pixels;
    bool growsAcross = false;
    bool growsDown = false;

    int maximumWidth = 0;
    int thenBy = 0;
    bool sortKey = false;
    bool optional = false;
    std::optional<Item> total;

    std::vector<Column> columns;
    std::vector<Items> children;  // by lines; only forms and tables have several

    FieldKind kind() const { return type.kind(); }
    bool hidden() const { return type.has(FieldType::kHidden); }
    bool displayOnly() const { return type.has(FieldType::kDisplayOnly); }
};

}  // namespace dentry::builder
