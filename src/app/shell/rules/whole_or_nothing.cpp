/*
 * Begins and commits the action that binds a set of changes to the books, and turns its refusals
 * into outcomes that the caller can show.
 */
#include "app/shell/rules/whole_or_nothing.h"

using namespace records;

namespace app {

Outcome refusalOf(const recfile::Action& action) {
    switch (action.refusal()) {
        case recfile::Action::Refusal::None: return done();
        case recfile::Action::Refusal::Busy: return refused(msg::BooksBusy);
        case recfile::Action::Refusal::Damaged: return failed(msg::CutOffDamaged);
        case recfile::Action::Refusal::Failed: break;
    }
    return failed(msg::FilesBusy);
}

BooksAction::BooksAction(Books& books) : action_(books.files), begun_(refusalOf(action_)) {
    // The records are read only once the action has begun. If either read fails, begun_ becomes a
    // failure, which commit() then returns without committing.
    if (begun_ && (!books.loadCompany() || !books.loadControl())) begun_ = failed(msg::FilesBusy);
}

Outcome BooksAction::commit() {
    if (!begun_) return begun_;
    return action_.commit() ? done() : failed(msg::ChangeNotStored);
}

BooksAlone::BooksAlone(Books& books, Msg alone) : alone_(books.dataFolder()) {
    if (!alone_) begun_ = refused(alone, msg::CloseOtherCopies.text);
}

}  // namespace app
