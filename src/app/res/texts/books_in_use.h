// What the user is told about the books being in use by another copy, or about a change that was cut off.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

// Supplies the wording for books that another copy holds and for changes that did not finish, each
// entry tying a number to a fixed text. The texts on changes differ in the state they report:
// undone, or left as it was found. The later entries each give a reason for needing the books
// alone, and are read together with the sentence that asks for the other copies to be closed.
constexpr Msg CutOffUndone{9420,
                           "The last change to these books was cut off before it was finished, and has been undone."};
constexpr Msg BooksBusy{9421, "Another copy of Tolbane is busy with these books. Please try again in a moment."};
// Unlike CutOffUndone, this leaves the cut-off change as far as it got, hence the check it asks
// for.
constexpr Msg CutOffDamaged{9422,
                            "A change to these books was cut off, and the note of how to undo it is damaged, so "
                            "nothing was changed. Please run Data Medic's check."};
constexpr Msg ChangeNotStored{9423, "The change could not be stored safely on the disk, so it has been undone."};
constexpr Msg BooksHeldElsewhere{9424,
                                 "Another copy of Tolbane has these books to itself for a month end, a year end or "
                                 "maintenance. Please try again when it has finished."};
// Its "them" needs books named in the sentence before it, as in "Month end needs these books to
// itself. Please close them in the other copies". A new reason must therefore mention the books
// too.
constexpr Msg CloseOtherCopies{9425,
                               "Please close them in the other copies of Tolbane that have them open, then try again."};

// What needs the books to itself; CloseOtherCopies follows each.
constexpr Msg MonthEndAlone{9426, "Month end needs these books to itself."};
constexpr Msg YearEndAlone{9427, "Year end needs these books to itself."};
constexpr Msg ClearingAlone{9428, "Clearing the audit trail needs these books to itself."};
constexpr Msg DataMedicAlone{9429, "Data Medic needs these books to itself to put them right."};
constexpr Msg CompressingAlone{9430, "Compressing the data files needs these books to itself."};
constexpr Msg RestoringAlone{9431, "Restoring a backup needs these books to itself."};
constexpr Msg ConsolidatingAlone{9432, "Consolidation needs the books it adds up into to itself."};
constexpr Msg DeletingAlone{9433, "Deleting a company needs its books to itself."};

}  // namespace app::msg
