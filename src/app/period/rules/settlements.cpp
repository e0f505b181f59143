/*
 * Settles chosen postings by marking them in the postings file and posting entries that balance
 * this in the accounts and the bank. The public functions make a Failure and a Settler for the
 * side, or two for a contra, and pass a lambda to settle, which looks up the control accounts and
 * runs it as one transaction. A Settler reads postings into Items, changes those copies and writes
 * them back through store. Steps answer true or false and are joined with &&, so a failure stops
 * what follows, and the reason comes from the Failure or the books.
 */
#include "app/period/rules/settlements.h"

#include <algorithm>

#include "app/period/rules/adjustments.h"
#include "app/res/texts/period.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

constexpr std::string_view kContra = "CONTRA";
constexpr std::string_view kVoidCheque = msg::VoidChequeDetails.text;

// A posting's number with a working copy of its record. Changes to the copy reach the file when
// store is called.
struct Item {
    RecordNo number;
    PostingRecord posting;
};

// Why an operation stopped, when a file did not let it; a posting that was refused has its own reason.
class Failure {
public:
    // Keeps the first reason, and answers whether the step went well.
    bool noted(const Outcome& step) {
        // first_ starts as a success, so this holds until one failure has been kept. A later one
        // may only be a consequence of it.
        if (!step && first_) first_ = step;
        return bool(step);
    }

    // With nothing noted, what stopped the work was a refused posting: the calls that post test
    // their result without noting it here.
    [[nodiscard]] Outcome reason(const Books& books) const { return first_ ? books.postingFailure() : first_; }

private:
    Outcome first_;
};

// One side's part of an operation.
class Settler {
public:
    // The side fixes the ledger and the transaction types, so the methods serve customers and
    // suppliers alike. The books and the Failure are held by reference and must outlive the
    // Settler.
    Settler(Books& books, LedgerSide side, DateNumber today, Failure& failure)
        : books_(books), side_(side), types_(traitsOf(side)), today_(today), failure_(failure) {}

    // Reads the chosen postings afresh and keeps those that still qualify. An empty list is a
    // success with nothing to do; nullopt means that a read failed and its reason is noted.
    std::optional<std::vector<Item>> read(ItemKind kind, const Chosen& chosen) {
        std::vector<Item> items;
        for (const RecordNo number : chosen) {
            const auto posting = books_.posting(number);
            if (!posting) {
                failure_.noted(readFailure(books_, DataFile::Postings));
                return std::nullopt;
            }
            if (qualifies(kind, side_, *posting)) items.push_back({number, *posting});
        }
        return items;
    }

    // The whole list is read before the first item is settled, so what is posted for one item can
    // leave the copies of later ones behind the file; store allows for that.
    bool forEach(ItemKind kind, const Chosen& chosen, auto&& settle) {
        auto items = read(kind, chosen);
        return items && std::ranges::all_of(*items, settle);
    }

    // Spreads the amount over the invoices in the order given, then posts one payment for all of
    // it. With 120 for invoices of 100 and 200, the first is paid in full and the second gets 20,
    // leaving 180 owed. The list must not be empty, since the payment takes its account from the
    // first invoice; postContra calls this with a positive amount no greater than the list's
    // total.
    bool contra(std::vector<Item>& invoices, double amount, const Code& bank) {
        double left = amount;
        for (Item& item : invoices) {
            PostingRecord& invoice = item.posting;
            const double part = std::min(left, outstandingOf(invoice));
            // Invoices reached after the amount is used up keep their own reference and payment
            // date.
            if (!isPositive(part)) continue;
            accumulate(left, -part);
            accumulate(invoice.amountPaid, part);
            invoice.paid = isZero(outstandingOf(invoice));
            invoice.datePaid = today_;
            invoice.reference = invoice.paymentReference = kContra;
            if (!store(item)) return false;
        }

        const char* details =
            side_ == LedgerSide::Customer ? msg::ContraReceiptDetails.text : msg::ContraPaymentDetails.text;
        PostingRecord payment = narrative(today_, kContra, details);
        payment.account = invoices.front().posting.account;
        // Both sides of a contra post the same amount to the same bank, one as a receipt and one
        // as a payment, so its balance ends where it began.
        payment = outsideVat(payment, types_.payment, bank, amount);
        markPaid(payment, today_);
        return bool(books_.PostInYear(payment));
    }

    // The credit note undoes the sale. An invoice to Mispostings then takes up what had paid it, and journals move
    // that from there: the money received out of the bank, and any discount allowed back to its discount account.
    bool refund(Item& item, const Code& mispostings, const Code& bank) {
        // A reference, not a copy: the mark set on item.posting below is therefore also in the
        // credit note and the allocation made from invoice.
        const PostingRecord& invoice = item.posting;
        const double paid = invoice.amountPaid;
        auto discounts = discountsOn(invoice);
        if (!discounts) return false;
        item.posting.paymentReference = kRefunded;

        PostingRecord credit = invoice;
        credit.type = types_.credit;
        credit.details = msg::RefundDetails.text;
        credit.date = today_;
        // This is for the amount paid and carries no VAT, whereas the credit note above keeps the
        // net, tax and tax code of the invoice.
        PostingRecord allocation = outsideVat(invoice, types_.invoice, mispostings, paid);
        allocation.details = msg::RefundAllocationDetails.text;

        const std::string details =
            side_ == LedgerSide::Customer ? msg::CustomerRefundsDetails.text : msg::SupplierRefundsDetails.text;
        const PostingRecord words = narrative(today_, kRefunded, details + invoice.account.str());
        // With 120 paid, 10 of it by discount, reverse moves 10 to the discount's nominal account
        // and leaves 110 to come out of the bank. The minimum keeps the discounts from taking back
        // more than was paid.
        double received = paid;
        const auto reverse = [&](Item& discount) {
            const double part = std::min(grossOf(discount.posting), received);
            accumulate(received, -part);
            discount.posting.paymentReference = kRefunded;
            return store(discount) &&
                   (!isPositive(part) || takeFromBank(words, mispostings, discount.posting.nominal, part));
        };
        // The allocation raised the turnover by the amount paid although nothing was sold, so that
        // much is taken off again.
        return store(item) && postSettled(credit, kRefunded) && postSettled(allocation, kRefunded) &&
               moveTurnover(invoice.account, -paid) && std::ranges::all_of(*discounts, reverse) &&
               (!isPositive(received) || takeFromBank(words, mispostings, bank, received));
    }

    // The invoice that replaces the cheque is outstanding by as much as the cheque had paid off. The invoices that
    // the cheque paid are owed again through it, so their money is no longer held and cannot be refunded.
    bool returnCheque(Item& item, const Code& mispostings) {
        PostingRecord& cheque = item.posting;
        // The invoices are found by the cheque's payment reference, so this must come before
        // kCancelled overwrites it.
        if (cheque.paid && !cancelPaidBy(cheque)) return false;
        const double gross = grossOf(cheque);
        // Read before markPaid closes the cheque. If 30 of a cheque for 100 is unallocated, the
        // new invoice is for 100 with 30 paid, so 70 is owed. For a fully allocated cheque this is
        // 0, and the whole 100 is owed.
        const double unallocated = cheque.paid ? 0 : outstandingOf(cheque);
        if (!cheque.paid) markPaid(cheque, cheque.date);
        cheque.details = kVoidCheque;
        cheque.reference = cheque.paymentReference = kCancelled;

        PostingRecord invoice = outsideVat(cheque, types_.invoice, mispostings, gross);
        invoice.department = 0;
        invoice.amountPaid = unallocated;
        // Number 0 covers two failures: the cheque was not stored, and then nothing is posted, or
        // the posting was refused.
        const RecordNo number = store(item) ? books_.PostInYear(invoice).number : 0;
        const auto partPaid = [&](PostingRecord& posted) {
            posted.datePaid = today_;
            posted.paymentReference = kCancelled;
            posted.paid = !isPositive(outstandingOf(posted));
        };

        PostingRecord words =
            narrative(today_, "VOID  ", std::string(msg::VoidChequeAccountDetails.text) + cheque.account.str());
        words.chequeNumber = cheque.chequeNumber;
        return number != 0 && (!isPositive(unallocated) || amendPosting(books_, number, partPaid)) &&
               moveTurnover(cheque.account, -gross) && takeFromBank(words, mispostings, cheque.nominal, gross);
    }

    // Closes a posting, and adds to `debt` what the account owed on it.
    bool SettlePosting(Item& item, double& debt) {
        // The value is taken while the posting is still open, before markPaid closes it.
        accumulate(debt, itemValue(ItemKind::WholeDebt, item.posting));
        if (item.posting.type == types_.invoice) item.posting.paymentReference = kWrittenOff;
        markPaid(item.posting, today_);
        return store(item);
    }

    // Posts one credit note for the debt that SettlePosting gathered, so it must follow those
    // calls. A debt of zero or less posts nothing and counts as success. The turnover that the
    // credit note took off is added back.
    bool PostWriteOffCreditNote(const Code& account, int department, double debt, const Code& badDebts) {
        if (!isPositive(debt)) return true;
        PostingRecord credit = narrative(today_, kWrittenOff, msg::BadDebtDetails.text);
        credit.account = account;
        credit.department = department;
        return postSettled(outsideVat(credit, types_.credit, badDebts, debt), kWrittenOff) &&
               moveTurnover(account, debt);
    }

private:
    // The account's postings of one type that `matches` accepts, oldest first.
    std::optional<std::vector<Item>> postingsOf(const Code& reference, TransactionType type, auto&& matches) {
        CustomerSupplierRecord account;
        if (const recfile::Found found = FINDACCOUNT(books_.files, types_.ledger, reference.str(), account); !found) {
            failure_.noted(notFound(found, reference));
            return std::nullopt;
        }
        std::vector<Item> found;
        const recfile::WalkEnd end =
            post::walkPostings(books_.files, account, [&](RecordNo number, const PostingRecord& p) {
                if (p.type == type && p.account == reference && matches(p)) found.push_back({number, p});
            });
        // A broken walk discards what was found, since working on part of the matches would leave
        // the others unmarked.
        if (recfile::isBroken(end)) {
            failure_.noted(readFailure(books_, DataFile::Postings));
            return std::nullopt;
        }
        return found;
    }

    // A discount posting names the invoice that it was allowed on by the invoice's reference.
    std::optional<std::vector<Item>> discountsOn(const PostingRecord& invoice) {
        // A discount already marked kRefunded is passed over so that it is not reversed twice, and
        // one dated before the invoice cannot have been allowed on it.
        return postingsOf(invoice.account, types_.discount, [&](const PostingRecord& discount) {
            return discount.reference == invoice.reference && discount.paymentReference != kRefunded &&
                   discount.date.get() >= invoice.date.get();
        });
    }

    // A receipt or payment leaves its reference and date on the invoices that it pays.
    bool cancelPaidBy(const PostingRecord& cheque) {
        auto paid = postingsOf(cheque.account, types_.invoice, [&](const PostingRecord& invoice) {
            return isPositive(invoice.amountPaid) && invoice.paymentReference == cheque.paymentReference &&
                   invoice.datePaid.get() == cheque.datePaid.get() && invoice.paymentReference != kRefunded;
        });
        return paid && std::ranges::all_of(*paid, [&](Item& invoice) {
                   invoice.posting.paymentReference = kCancelled;
                   return store(invoice);
               });
    }

    // What was posted for the items before this one may have lengthened its chains since it was read.
    bool store(Item item) {
        // The item is taken by value, so the links copied here do not reach the caller's copy.
        // Writing back the older links would cut off postings chained on in the meantime.
        return failure_.noted(amendPosting(books_, item.number, [&](PostingRecord& onDisk) {
            item.posting.nextOfAccount = onDisk.nextOfAccount;
            item.posting.nextOfNominal = onDisk.nextOfNominal;
            onDisk = item.posting;
        }));
    }

    Outcome notFound(const recfile::Found& found, const Code& reference) {
        if (found.failed) return readFailure(books_, recfile::GETINDEXFILENUMBER(types_.ledger));
        return refused(msg::CantFindAccount, reference.str());
    }

    // Works on a copy: the type, nominal account, amounts, tax code and date are replaced, while
    // account, reference, details and department stay as given.
    PostingRecord outsideVat(PostingRecord posting, TransactionType type, const Code& nominal, double amount) const {
        posting.type = type;
        posting.nominal = nominal;
        posting.net = amount;
        posting.tax = 0;
        posting.taxCode = kOutsideVatTaxCode;
        posting.date = today_;
        return posting;
    }

    // Posting leaves invoices and credit notes unpaid, so they are marked afterwards.
    bool postSettled(const PostingRecord& posting, std::string_view mark) {
        const RecordNo number = books_.PostInYear(posting).number;
        return number != 0 && failure_.noted(amendPosting(books_, number, [&](PostingRecord& posted) {
            markPaid(posted, today_);
            posted.paymentReference = mark;
        }));
    }

    // For a supplier, the money comes back into the bank.
    bool takeFromBank(const PostingRecord& words, const Code& mispostings, const Code& bank, double amount) {
        // The sign is what the side's own payment does to the bank, so one expression serves both
        // sides.
        return postJournals(books_, words, mispostings, bank, effectOf(types_.payment).bank * amount);
    }

    // Takes back what posting did to the turnover, for an invoice or credit note that is not trade.
    bool moveTurnover(const Code& reference, double amount) {
        CustomerSupplierRecord account;
        const recfile::Found found = FINDACCOUNT(books_.files, types_.ledger, reference, account);
        accumulate(account.turnoverYear, amount);
        accumulate(account.turnoverMonth, amount);
        const DataFile file = recfile::GETDATAFILENUMBER(types_.ledger);
        // If the account was not found, the sums above changed a local record that is dropped here
        // unwritten.
        if (!found) return failure_.noted(notFound(found, reference));
        return failure_.noted(WRITEREC(books_[file], found.record, account) ? done() : writeFailure(books_, file));
    }

    Books& books_;
    const LedgerSide side_;
    const SideTraits types_;
    const DateNumber today_;
    // Shared by both Settlers of a contra, so the first failure on either side is the one
    // reported.
    Failure& failure_;
};

// Runs `work` with the codes of the control accounts that it needs. It answers whether all was posted; if not,
// `failure` or the last posting says why.
template <class Work, class... Slots>
Outcome settle(Books& books, const Failure& failure, Work&& work, Slots... slots) {
    // The slots must be in the order of work's parameters, as the codes are passed by position. A
    // missing account ends the run before work has posted anything.
    return wholeOrNothing(books, [&] {
        const auto withAccounts = [&](const auto&... accounts) {
            if (!(accounts && ...)) return noControlAccount();
            return work(accounts->code...) ? done() : failure.reason(books);
        };
        // The lookup results live until this call returns, which covers the whole of work, so it
        // can take the codes by reference.
        return withAccounts(books.controlAccount(slots)...);
    });
}

double unpaidTotal(const std::vector<Item>& items) {
    double total = 0;
    for (const Item& item : items) accumulate(total, outstandingOf(item.posting));
    return total;
}

}  // namespace

Outcome postContra(Books& books, const Chosen& sales, const Chosen& purchases, DateNumber today) {
    Failure failure;
    Settler customer(books, LedgerSide::Customer, today, failure);
    Settler supplier(books, LedgerSide::Supplier, today, failure);
    const auto work = [&](const Code& bank) {
        // Both sides are read and totalled before either is changed, so that one amount serves
        // both. Sales of 300 against purchases of 120 give 120. If either total is zero, the
        // contra succeeds with nothing posted.
        auto owedToUs = customer.read(ItemKind::Contra, sales);
        auto owedByUs = supplier.read(ItemKind::Contra, purchases);
        if (!owedToUs || !owedByUs) return false;
        const double amount = std::min(unpaidTotal(*owedToUs), unpaidTotal(*owedByUs));
        return !isPositive(amount) ||
               (customer.contra(*owedToUs, amount, bank) && supplier.contra(*owedByUs, amount, bank));
    };
    return settle(books, failure, work, ControlSlot::DefaultBank);
}

Outcome RefundInvoices(Books& books, LedgerSide side, const Chosen& invoices, DateNumber today) {
    Failure failure;
    Settler settler(books, side, today, failure);
    const auto work = [&](const Code& mispostings, const Code& bank) {
        return settler.forEach(ItemKind::Refund, invoices,
                               [&](Item& item) { return settler.refund(item, mispostings, bank); });
    };
    return settle(books, failure, work, ControlSlot::Mispostings, ControlSlot::DefaultBank);
}

Outcome ReturnCheques(Books& books, LedgerSide side, const Chosen& cheques, DateNumber today) {
    Failure failure;
    Settler settler(books, side, today, failure);
    const auto work = [&](const Code& mispostings) {
        return settler.forEach(ItemKind::Return, cheques,
                               [&](Item& item) { return settler.returnCheque(item, mispostings); });
    };
    return settle(books, failure, work, ControlSlot::Mispostings);
}

Outcome WriteOffTransactions(Books& books, LedgerSide side, const Chosen& invoices, DateNumber today,
                             Progress& progress) {
    Failure failure;
    Settler settler(books, side, today, failure);
    const auto work = [&](const Code& badDebts) {
        const auto writeOff = [&](Item& item) {
            // Starts at zero for each invoice, so that each gets a credit note for its own debt
            // and department.
            double debt = 0;
            return settler.SettlePosting(item, debt) &&
                   settler.PostWriteOffCreditNote(item.posting.account, item.posting.department, debt, badDebts);
        };
        // There may be a great many, so they are read one at a time.
        return std::ranges::all_of(invoices, [&](const RecordNo& number) {
            // number refers into invoices, so the difference of the addresses is its position in
            // the list.
            progress.step(&number - invoices.data(), std::ssize(invoices));
            return settler.forEach(ItemKind::SmallDebt, {number}, writeOff);
        });
    };
    return settle(books, failure, work, ControlSlot::BadDebts);
}

Outcome WriteOffAccount(Books& books, LedgerSide side, std::string_view reference, DateNumber today) {
    Failure failure;
    Settler settler(books, side, today, failure);
    const auto work = [&](const Code& badDebts) {
        const Items open = itemsOfAccount(books, ItemKind::WholeDebt, side, reference);
        // With nothing owed nothing is posted: this is a success if the listing went well, and
        // otherwise its failure is noted.
        if (!isPositive(open.total)) return failure.noted(open.outcome);

        // Gathers the debt of all the items; the && below finishes them before the single credit
        // note is posted, to department 0.
        double debt = 0;
        return settler.forEach(ItemKind::WholeDebt, open.numbers, [&](Item& item) {
            return settler.SettlePosting(item, debt);
        }) && settler.PostWriteOffCreditNote(Code(reference), 0, debt, badDebts);
    };
    return settle(books, failure, work, ControlSlot::BadDebts);
}

}  // namespace app::period
