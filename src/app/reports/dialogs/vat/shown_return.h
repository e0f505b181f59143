// What the VAT return window keeps, and the dialogs that it opens read.
#pragma once

#include "app/reports/rules/vat/vat_return.h"
#include "app/shell/dialogs/application.h"

namespace app::vat {

struct ShownReturn {
    VatReturn calculated;  // empty until a calculation is complete
    Cell cell;             // what the user has asked to look into
};

inline ShownReturn& shownReturn() {
    return findDialog(dlg::VatReturn).state<ShownReturn>();
}

}  // namespace app::vat
