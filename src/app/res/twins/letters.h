// The dialogs that print a layout: letters and labels for either ledger, statements and remittance advices.
#pragma once

#include "app/res/ids/letters.h"
#include "app/res/vocabulary.h"

namespace app::res {

// The letter, label and fax dialogs all take this group, so the layout's name and its buttons have
// the same ids in each, and the one pair of LETTERS handlers can work them alike.
inline dentry::builder::Item layoutChoice() {
    constexpr int kNameLimit = 248;
    // The text may run to 248 characters although the field is drawn only 26 wide and grows, so
    // the width is no guide to how long a name can be.
    const dentry::builder::Item name = dentry::builder::text(id::FileName, kNameLimit).width(26).grows();
    return dentry::builder::group(
        "Layout",
        dentry::builder::column(
            {dentry::builder::row(
                 {"N&ame", name.card("The name of a layout in the company's LETTER folder."),
                  dentry::builder::button(id::BrowseLayouts, "&Browse...").card("Lists the layouts to choose from.")}),
             dentry::builder::row({editButton().card("Opens this layout in the layout editor."),
                                   newButton().card("Opens the layout editor with an empty page."),
                                   deleteButton().card("Deletes this layout."), dentry::builder::spring()})}));
}

// Preview and printer are present in either case, and the file button is appended last when
// `toFile` holds. The default gives three buttons; layoutOutput(false), as for labels, gives two,
// and then no control has id::ToFile.
inline dentry::builder::Item layoutOutput(bool toFile = true) {
    dentry::builder::Items choices{dentry::builder::radio(id::ToPreview, "Pre&view"),
                                   dentry::builder::radio(id::ToPrinter, "&Printer")};
    if (toFile) choices.push_back(dentry::builder::radio(id::ToFile, "Fi&le"));
    return dentry::builder::group("Output", dentry::builder::row(std::move(choices)));
}

inline dentry::builder::Dialog lettersDialog(int number, std::string_view title, records::LedgerType ledger) {
    return dentry::builder::Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card("Prints a letter for each account selected in the list, or for all of them when none is.")
        .add(layoutChoice())
        .add(layoutOutput())
        .buttons({dentry::builder::ok("P&rint"), close()});
}

// Shares its handlers with lettersDialog, so a change made there for letters reaches labels too.
inline dentry::builder::Dialog labelsDialog(int number, std::string_view title, records::LedgerType ledger) {
    return dentry::builder::Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card(
            "Prints a label for each account selected in the list, or for all of them when none is. "
            "Set the size of your labels with Layout in the preview.")
        .add(layoutChoice())
        .add(layoutOutput(false))
        .buttons({dentry::builder::ok("P&rint"), close()});
}

// There is no output group here, so none of the three output buttons exists, though the handlers
// are those of dialogs that have them. Code behind those handlers can't count on finding a chosen
// output.
inline dentry::builder::Dialog facsimileDialog(int number, std::string_view title, records::LedgerType ledger) {
    return dentry::builder::Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card("Saves a letter for each account selected in the list in one file, for you to send by fax.")
        .add(layoutChoice())
        .buttons({dentry::builder::ok("&Save..."), close()});
}

}  // namespace app::res
