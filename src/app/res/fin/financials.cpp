// The Financials window, and the categories by which its statements are laid out.
#include "app/res/ids/code_lists.h"
#include "app/res/vocabulary.h"
#include "kit/records/code_lists.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Both financials() and categories() keep a stored text of this length under id::Name.
constexpr int kCommandLength = 511;

Dialog financials() {
    // Takes the hint as a required argument, so no button on the bar can be added without a card.
    const auto report = [](int id, const char* caption, const char* picture, const char* hint) {
        return pictureButton(id, caption, picture).card(hint);
    };
    // A single & marks the access key and && shows a real ampersand, so "&P && L" reads "P & L"
    // with P as its key. That is why Prior is marked on its r: a new button needs a letter that is
    // still free.
    return Dialog(dlg::Financials, "Financials", Kind::Mdi)
        .icon("finan1")
        .handlers(Fn::FINANCIAL_INIT, Fn::FINANCIAL_COMMAND)
        .card("The financial statements and the VAT return.")
        .keeps({storedText(id::Name, kCommandLength)})
        .add(pictureBar(
            {report(id::OpenTrialBalance, "Tr&ial", "trial", "The balance of every nominal account."),
             report(id::OpenProfitAndLoss, "&P && L", "profit", "Profit and loss for a month and the year to date."),
             report(id::OpenBalanceSheet, "&Balance", "balsheet", "The balance sheet."),
             report(id::OpenBudget, "Bud&get", "budget", "Actual figures against their budgets."),
             report(id::OpenCategories, "&Layout", "chart", "Which accounts make up each line of the statements."),
             report(id::OpenVatReturn, "&VAT", "vat", "The VAT return."),
             report(id::OpenPriorYear, "P&rior", "prior", "This year's figures against last year's."),
             report(id::OpenAssets, "&Assets", "assets", "What your fixed assets are worth.")}))
        .buttons({close()});
}

// id::ListChart here and id::OpenCategories in financials() are both 563. They do not clash
// because they belong to different windows, so neither button can be moved into the other's window
// as it stands.
Dialog categories() {
    Items groups;
    // Ids count from 0 and captions from 1: index 0 gives id::FirstOption with "Group 1". The ids
    // from FirstOption up must stay free for all kCategoryGroupCount buttons.
    for (int index = 0; index < records::kCategoryGroupCount; ++index) {
        groups.push_back(radio(id::FirstOption + index, "Group " + std::to_string(index + 1)).width(kNameLength));
    }
    const Item list = listView(id::List, Fn::GETCATEGORYITEM,
                               {{"Category", text(id::Name, kNameLength).grows()},
                                {"Low", text(id::LowestCode, 8)},
                                {"High", text(id::HighestCode, 8)}});
    // CATEGORY_FUNC stands in both handler places, where the other dialogs name two functions, so
    // it has to serve both purposes. The table buffer is sized from the record type and the count,
    // and follows a change to either.
    return Dialog(dlg::Categories, "Chart of Accounts Layout")
        .handlers(Fn::CATEGORY_FUNC, Fn::CATEGORY_FUNC)
        .card("Each nominal account should lie in the range of exactly one category.")
        .keeps({buffer(id::CategoryTable, records::kCategoryCount * sizeof(records::CategoryRecord)),
                storedText(id::Name, kCommandLength)})
        .row({column({group("Group", column(groups)), button(id::RenameGroup, "&Rename Group")}),
              list.single().lines(15)})
        .buttons({editButton().isDefault(),
                  button(id::TestCategories, "&Print").card("Prints the layout, to check the categories by."),
                  button(id::ListChart, "&List Accounts").card("Prints the chart of accounts.")},
                 {saveButton(id::Post), close()});
}

// The title may be kNameLength long, which is also the width of the group's radio button in
// categories(). Change the two together, or a long title may not fit there.
Dialog categoryTitle() {
    return Dialog(dlg::CategoryTitle, "Rename Group")
        .handlers(Fn::CATEGORYTITLE_INIT, Fn::CATEGORYTITLE_COMMAND)
        .card("The heading that the financial statements give this group.")
        .form({{"&Title", text(id::Name, kNameLength)}})
        .buttons({ok(), cancel()});
}

// A dialog written above must be listed here too, as nothing outside this file can name its
// function.
const Describe kDialogs{financials, categories, categoryTitle};

}  // namespace
}  // namespace app::res
