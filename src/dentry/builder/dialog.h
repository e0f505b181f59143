// Describes a dialog, from which its template, its tables and its hint cards are made:
//
//     Dialog bankTransfer() {
//         return Dialog(dlg::BankTransfer, "Bank Transfer", Kind::Mdi)
//             .handlers(Fn::BANKTRANSFER_INIT, Fn::BANKTRANSFER_COMMAND)
//             .card("Moves money from one of your bank accounts to another.")
//             .keeps({buffer(id::Posting, sizeof(PostingRecord))})
//             .form({{"&From", code(id::From).lookup(LedgerType::Bank), shown(id::FromName)},
//                    {"&Date", date(id::Date).check(Fn::CHECKDATE)},
//                    {"&Amount", amount(id::Amount).bound(Field::PostingNet)}})
//             .buttons({button(id::Save, "&Save"), close()});
//     }
//
//     const Describe kDialogs{bankTransfer};
#pragma once

#include "dentry/builder/items.h"
#include "dentry/messages.h"

namespace dentry::builder {

enum class Kind { Modal, Modeless, Mdi, Unerased };

struct Binding {
    int key = 0;
    int function = 0;
};

struct Description {
    int number = 0;
    std::string title;
    Kind kind = Kind::Modal;
    std::string name;
    int type = 0;
    std::string icon;
    std::string card;
    std::vector<Binding> messages;
    std::vector<Binding> commands;
    Items storage;
    Items body;
    Items leftButtons;
    Items buttons;
};

class Dialog {
public:
    Dialog(Number number, std::string_view title, Kind kind = Kind::Modal);

    Dialog& name(std::string_view templateName);
    Dialog& type(Number popupType);  // what GETDLGTYPE answers
    Dialog& icon(std::string_view picture);
    Dialog& card(std::string_view hint);

    // For WM_INITDIALOG and WM_COMMAND; {} for none. Without the second, OK and Cancel close the dialog.
    Dialog& handlers(Number init, Number command = {});
    Dialog& on(Number message, Number function);
    Dialog& onCommand(Number id, Number function);

    Dialog& keeps(Items storage);
    // These add to the body, from the top down.
    Dialog& add(Item item);
    Dialog& row(Items items);
    Dialog& form(std::vector<Items> lines);
    // The bottom row: those that finish the job at the right, with Cancel or Close last; any others at the left.
    Dialog& buttons(Items right);
    Dialog& buttons(Items left, Items right);

    const Description& description() const { return description_; }

private:
    Description description_;
};

using DialogMaker = Dialog (*)();

// The dialogs of the module that this is compiled into. Being hidden, it is not shared between modules.
[[gnu::visibility("hidden")]] inline std::vector<DialogMaker>& describedDialogs() {
    static std::vector<DialogMaker> makers;
    return makers;
}

// A constant of this type, in any source file of a module, adds dialogs to that module.
struct Describe {
    [[gnu::visibility("hidden")]] Describe(std::initializer_list<DialogMaker> makers) {
        describedDialogs().insert(describedDialogs().end(), makers);
    }
};

}  // namespace dentry::builder
