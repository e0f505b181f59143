// The pair of dialogs that serves each numbered list of names: the list, and one entry of it.
#pragma once

#include "app/res/vocabulary.h"

namespace app::res {

constexpr int kCodeNameLength = 25;

inline Dialog codeList(int number, std::string_view title, const std::vector<Column>& further = {}) {
    std::vector<Column> columns{{"No.", integer(id::Number, 4)}, {"Name", text(id::Name, kNameLength).grows()}};
    columns.insert(columns.end(), further.begin(), further.end());
    return Dialog(number, title)
        .handlers(Fn::COMMON_INIT, Fn::COMMON_COMMAND)
        .add(withHiddenList(listView(id::List, Fn::GETCOMMONITEM, columns).single().lines(14)))
        .buttons({editButton()}, {ok(), cancel()});
}

inline Dialog codeEntry(int number, std::string_view title, std::vector<Items> further = {}) {
    further.insert(further.begin(), {"&Name", text(id::Name, kCodeNameLength)});
    return Dialog(number, title)
        .handlers(Fn::COMMONEDIT_INIT, Fn::COMMONEDIT_COMMAND)
        .card("The change is stored when you confirm the list.")
        .form(further)
        .buttons({ok(), cancel()});
}

}  // namespace app::res
