/*
 * Builds journal postings in memory and supplies shared outcomes for refusals and write failures.
 * narrative fills in what two journals have in common, journal adds the side and the amount, and
 * postJournals sends the pair to the books.
 */
#include "app/period/rules/adjustments.h"

#include <cmath>

#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {

PostingRecord narrative(DateNumber date, std::string_view reference, std::string_view details) {
    PostingRecord posting{.details = Name(details), .date = date, .taxCode = kOutsideVatTaxCode};
    posting.reference = reference;
    posting.account = posting.paymentReference = "";
    posting.chequeNumber = "";
    return posting;
}

PostingRecord journal(PostingRecord narrative, std::string_view nominal, double amount) {
    narrative.type = amount > 0 ? TransactionType::JD : TransactionType::JC;
    narrative.nominal = nominal;
    narrative.net = std::abs(amount);
    return narrative;
}

bool postJournals(Books& books, const PostingRecord& narrative, std::string_view first, std::string_view second,
                  double amount) {
    // With 50 the first account is debited 50 and the second credited 50; with -50 the sides swap.
    // If the second journal fails, the first is not undone here.
    return utils::isZero(amount) || (books.PostInYear(journal(narrative, first, amount)) &&
                                     books.PostInYear(journal(narrative, second, -amount)));
}

void markPaid(PostingRecord& posting, DateNumber date) {
    posting.paid = true;
    // The amount paid is taken from the posting's gross, so its amounts must be set before this
    // call.
    posting.amountPaid = utils::grossOf(posting);
    posting.datePaid = date;
}

Outcome checkInYear(const Books& books, DateNumber today) {
    return today <= 0 || utils::ISDATEOUTSIDEFYEAR(books.company, today) ? refused(msg::SystemDateOutsideYear) : done();
}

Outcome noControlAccount() {
    return refused(msg::ControlSetupCorrupt, msg::RunInstall.text);
}

Outcome fileFailure(const recfile::FileControlBlock& file) {
    return failed(msg::UnableToWriteFile, platform::textFromPath(file.path));
}

}  // namespace app::period
