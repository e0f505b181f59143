// A customer's receipt or a payment to a supplier. The grid shows the account's outstanding items, to be settled.
#pragma once

#include <functional>

#include "app/ledgers/dialogs/batch/bank_heading.h"
#include "app/ledgers/dialogs/batch/batch_window.h"
#include "app/ledgers/rules/allocation/allocation_posting.h"

namespace app {

class AllocationBatch : public BatchWindow {
public:
    using BatchWindow::BatchWindow;
    using Step = std::function<Outcome(Allocation& allocation, std::size_t line)>;

    void retotal() override;

    // Takes a step on the grid's current line, and shows what came of it. False, after a warning, when it is refused.
    bool change(const Step& step);
    // The same, and then on to the next line.
    void changeAndMoveOn(const Step& step);

    bool checkAmount();

protected:
    bool preselect() override;
    void start() override;
    std::optional<int> accountField() const override;
    void accountChosen() override;
    Outcome post(records::DateNumber date) override;
    void otherCommand(const Event& event) override;
    void cursorMoved() override;

private:
    records::LedgerSide side() const;
    Allocation& allocation() const;
    void LoadOutstandingLines(const std::string& account);
    void offerRemittance() const;
    PaymentHeading heading(records::DateNumber date) const;
    std::optional<int> askOnAccountTaxCode() const;

    const BankHeading bank_{dialog_};
};

}  // namespace app
