/*
 * Turns a field's number into the address of its value. The field map gives the record that holds
 * the field and its offset there; the record's start is then looked up, either in a buffer of the
 * dialog or in the application's own data.
 */
#include "app/shell/dialogs/record_fields.h"

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/rules/field_map.h"
#include "dentry/fields.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The buffers belong to one dialog, so two open dialogs can each edit a record of the same kind.
// The last four homes are shared by the whole application and ignore the dialog; any home not
// listed falls to the memory pool.
void* recordOf(HWND dialog, FieldHome home) {
    using dentry::GETDLGPTR;
    switch (home) {
        case FieldHome::Customer: return GETDLGPTR(dialog, id::CustomerBuffer);
        case FieldHome::Supplier: return GETDLGPTR(dialog, id::SupplierBuffer);
        case FieldHome::Nominal: return GETDLGPTR(dialog, id::NominalBuffer);
        case FieldHome::Bank: return GETDLGPTR(dialog, id::BankBuffer);
        case FieldHome::Product: return GETDLGPTR(dialog, id::ProductBuffer);
        case FieldHome::Posting: return GETDLGPTR(dialog, id::PostingBuffer);
        case FieldHome::Document: return GETDLGPTR(dialog, id::DocumentBuffer);
        case FieldHome::Item: return GETDLGPTR(dialog, id::ItemBuffer);
        case FieldHome::Movement: return GETDLGPTR(dialog, id::MovementBuffer);
        case FieldHome::ShortWork: return GETDLGPTR(dialog, id::ShortWorkBuffer);
        case FieldHome::LongWork: return GETDLGPTR(dialog, id::LongWorkBuffer);
        case FieldHome::Company: return &books().company;
        case FieldHome::Criteria: return &application().criteria;
        case FieldHome::ReportChoices: return &application().reportChoices;
        case FieldHome::Merge: return &application().mergeCells;
    }
    return dentry::SZMEMORYPOOL();
}

}  // namespace

void* MAKERECPTR(HWND dialog, Field field) {
    // The offset counts bytes, hence the cast: offset 12 in a bank record is 12 bytes past the
    // start of the bank buffer. The result carries no type, so the caller must know the field's.
    if (const auto place = placeOf(field)) return static_cast<char*>(recordOf(dialog, place->home)) + place->offset;
    WarningBox({}, msg::UnknownField, formatted(msg::UnknownFieldDetail, static_cast<int>(field)));
    return nullptr;
}

}  // namespace app
