// Which repairs are offered, in which order, and which must wait for another.

#include "app/maintenance/rules/repair/repairs.h"
#include "app/res/texts/medic.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;

class Interview {
public:
    Interview(Books& books, Findings& findings, RepairUser& user)
        : books_(books), findings_(findings), flags_(findings.flags), user_(user) {}

    bool run() {
        if (flags_[DataCorrupt]) {
            user_.tell(msg::MustRestore.text);
            flags_ = {};
            return false;
        }
        checkAgain_ = offer(ControlFileDamaged, msg::AskReconstructControl, DataFile::Control);
        askAboutPostings();
        askAboutFiles();
        offer(TaxCodesInvalid, msg::AskCorrectTaxCodes);
        askAboutStockFigures();
        offer(DepartmentsInvalid, msg::AskCorrectDepartments);
        offer(CurrenciesInvalid, msg::AskCorrectCurrencies);
        offer(StockCategoriesInvalid, msg::AskCorrectStockCategories);
        for (const FixedFile& fixed : kFixedFiles) offer(fixed.tooLong, msg::AskReduceFile, fixed.file);
        return checkAgain_;
    }

private:
    // True when the repair was called for and is accepted. Some questions name a file.
    bool offer(Flag flag, Msg question, DataFile file = {}) {
        flags_.set(flag, flags_[flag] && user_.ask(platform::format(question.text, pathOf(books_, file).c_str())));
        return flags_[flag];
    }

    void withdraw(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) flags_.set(flag, false);
    }

    void putOff(Msg notice) {
        user_.tell(notice.text);
        checkAgain_ = true;
    }

    // Chains are rebuilt from the ledgers, and balances from the chains, so each needs the one before to be sound.
    void askAboutPostings() {
        if (flags_[LedgerFilesMissing] || flags_[LedgerFilesDamaged])
            return withdraw({PostingFileMissing, PostingLinksDamaged, BalancesWrong, TrialBalanceWrong});

        if (flags_[PostingFileMissing]) withdraw({PostingLinksDamaged});
        checkAgain_ |= offer(PostingFileMissing, msg::AskNewPostingFile, DataFile::Postings);
        checkAgain_ |= offer(PostingLinksDamaged, msg::AskRelink);

        // Only a relink the user accepted puts the balances off: declined, the chains stand as they are, and the
        // balances can be corrected from them now.
        if (flags_[BalancesWrong] && (flags_[PostingFileMissing] || flags_[PostingLinksDamaged])) {
            putOff(msg::BalancesAfterLinks);
            withdraw({BalancesWrong});
        }
        offer(BalancesWrong, msg::AskCorrectBalances);

        if (!flags_[TrialBalanceWrong]) return;
        if (flags_[PostingLinksDamaged])
            putOff(msg::TrialBalanceAfterLinks);
        else if (flags_[BalancesWrong])
            putOff(msg::TrialBalanceAfterBalances);
        else
            user_.tell(msg::RestoreForTrialBalance.text);
    }

    void askAboutFiles() {
        checkAgain_ |= offer(StockFilesMissing, msg::AskReconstructStock);
        offer(StockFilesDamaged, msg::AskRebuildStock);
        checkAgain_ |= offer(DocumentFilesMissing, msg::AskReconstructDocuments);
        offer(DocumentFilesDamaged, msg::AskRebuildDocuments);

        // Each of these three does all that the next would.
        if (flags_[ControlFileDamaged]) withdraw({LedgerFilesMissing});
        checkAgain_ |= offer(LedgerFilesMissing, msg::AskReconstructLedgers);
        if (flags_[LedgerFilesMissing]) withdraw({LedgerFilesDamaged});
        checkAgain_ |= offer(LedgerFilesDamaged, msg::AskRebuildLedgers);
    }

    void askAboutStockFigures() {
        if (flags_[StockFilesDamaged] || flags_[StockFilesMissing])
            return withdraw({StockUsedWrong, StockAllocationWrong});
        offer(StockUsedWrong, msg::AskCorrectStockUsed);

        const StockTotals& ordered = findings_.byOrders;
        if (flags_[StockAllocationWrong] &&
            (utils::isPositive(ordered.allocated) || utils::isPositive(ordered.onOrder))) {
            user_.tell(msg::StockStillAllocated.text);
            withdraw({StockAllocationWrong});
        }
        offer(StockAllocationWrong, msg::AskResetAllocation);
    }

    Books& books_;
    const Findings& findings_;
    ProblemFlags& flags_;
    RepairUser& user_;
    bool checkAgain_ = false;
};

}  // namespace

bool AskRepairQuestions(Books& books, Findings& findings, RepairUser& user) {
    return Interview(books, findings, user).run();
}

}  // namespace app::medic
