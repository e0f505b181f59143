// The dialogs that print a layout: letters and labels for either ledger, statements and remittance advices.
#pragma once

#include "app/res/ids/letters.h"
#include "app/res/vocabulary.h"

namespace app::res {

inline Item layoutChoice() {
    constexpr int kNameLimit = 248;
    const Item name = text(id::FileName, kNameLimit).width(26).grows();
    return group("Layout",
                 column({row({"N&ame", name.card("The name of a layout in the company's LETTER folder."),
                              button(id::BrowseLayouts, "&Browse...").card("Lists the layouts to choose from.")}),
                         row({editButton().card("Opens this layout in the layout editor."),
                              newButton().card("Opens the layout editor with an empty page."),
                              deleteButton().card("Deletes this layout."), spring()})}));
}

inline Item layoutOutput(bool toFile = true) {
    Items choices{radio(id::ToPreview, "Pre&view"), radio(id::ToPrinter, "&Printer")};
    if (toFile) choices.push_back(radio(id::ToFile, "Fi&le"));
    return group("Output", row(std::move(choices)));
}

inline Dialog lettersDialog(int number, std::string_view title, records::LedgerType ledger) {
    return Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card("Prints a letter for each account selected in the list, or for all of them when none is.")
        .add(layoutChoice())
        .add(layoutOutput())
        .buttons({ok("P&rint"), close()});
}

inline Dialog labelsDialog(int number, std::string_view title, records::LedgerType ledger) {
    return Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card(
            "Prints a label for each account selected in the list, or for all of them when none is. "
            "Set the size of your labels with Layout in the preview.")
        .add(layoutChoice())
        .add(layoutOutput(false))
        .buttons({ok("P&rint"), close()});
}

inline Dialog facsimileDialog(int number, std::string_view title, records::LedgerType ledger) {
    return Dialog(number, title)
        .type(ledger)
        .handlers(Fn::LETTERS_INIT, Fn::LETTERS_COMMAND)
        .card("Saves a letter for each account selected in the list in one file, for you to send by fax.")
        .add(layoutChoice())
        .buttons({ok("&Save..."), close()});
}

}  // namespace app::res
