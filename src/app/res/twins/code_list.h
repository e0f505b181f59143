// The pair of dialogs that serves each numbered list of names: the list, and one entry of it.
#pragma once

#include "app/res/vocabulary.h"

namespace app::res {

constexpr int kCodeNameLength = 25;

inline dentry::builder::Dialog codeList(int number, std::string_view title,
                                        const std::vector<dentry::builder::Column>& further = {}) {
    std::vector<dentry::builder::Column> columns{{"No.", dentry::builder::integer(id::Number, 4)},
                                                 {"Name", dentry::builder::text(id::Name, kNameLength).grows()}};
    columns.insert(columns.end(), further.begin(), further.end());
    return dentry::builder::Dialog(number, title)
        .handlers(Fn::COMMON_INIT, Fn::COMMON_COMMAND)
        .add(withHiddenList(dentry::builder::listView(id::List, Fn::GETCOMMONITEM, columns).single().lines(14)))
        .buttons({editButton()}, {dentry::builder::ok(), dentry::builder::cancel()});
}

inline dentry::builder::Dialog codeEntry(int number, std::string_view title,
                                         std::vector<dentry::builder::Items> further = {}) {
    further.insert(further.begin(), {"&Name", dentry::builder::text(id::Name, kCodeNameLength)});
    return dentry::builder::Dialog(number, title)
        .handlers(Fn::COMMONEDIT_INIT, Fn::COMMONEDIT_COMMAND)
        .card("The change is stored when you confirm the list.")
        .form(further)
        .buttons({dentry::builder::ok(), dentry::builder::cancel()});
}

}  // namespace app::res
