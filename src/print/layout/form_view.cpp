// Sheets of forms: several records one below another, as on pre-printed paper.
#include <algorithm>

#include "platform/base/paths.h"
#include "print/layout/sheet_view.h"

using namespace platform;

namespace print {
namespace {

// Divides the sheet inside the page margins into equal forms, one below another, with one record
// in each. Slots count from 0 at the top.
class TPrnForm : public TPrnSheet {
public:
    // There is at least one form, because formHeight divides by this number.
    TPrnForm(const LayoutRequest& request, int formsPerPage, int formType)
        : TPrnSheet(request, fileName(request.layoutPath), layout::SpoolKind::Form),
          formsPerPage_(std::max(formsPerPage, 1)),
          formType_(formType),
          page_(unprintableMargins()) {}

private:
    // Only the margins go back to their starting values; the number of forms stays as it is.
    void resetGeometry() override {
        page_ = unprintableMargins();
        form_ = {};
    }

    int recordsPerPage() const override { return formsPerPage_; }

    // Gives pointers to the live fields, each with its unit: Across for horizontal measures, Down
    // for vertical ones.
    StoredGeometry storedGeometry() override {
        using enum StoredNumber::Unit;
        return {.key = "PageLayout",
                .type = formType_,
                .numbers = {{&page_.left, Across},
                            {&page_.right, Across},
                            {&page_.top, Down},
                            {&page_.bottom, Down},
                            {&form_.left, Across},
                            {&form_.right, Across},
                            {&form_.top, Down},
                            {&form_.bottom, Down},
                            {&inCm_, Plain},
                            {&formsPerPage_, Count}}};
    }

    bool askGeometry() override {
        enum Id { PageLeft = 103, PageRight = 105, PageTop = 107, PageBottom = 109 };
        enum FormId { Left = 115, Right = 117, Top = 119, Bottom = 121, Forms = 123 };
        const Margins standard = unprintableMargins();
        const LayoutGroup page{"&Margins",
                               {{PageLeft, "Left:", &page_.left, standard.left},
                                {PageRight, "Right:", &page_.right, standard.right},
                                {PageTop, "Top:", &page_.top, standard.top, LayoutField::Kind::Height},
                                {PageBottom, "Bottom:", &page_.bottom, standard.bottom, LayoutField::Kind::Height}}};
        const LayoutGroup forms{"Forms",
                                {{Left, "Left Margin:", &form_.left},
                                 {Right, "Right Margin:", &form_.right},
                                 {Top, "Top Margin:", &form_.top, 0, LayoutField::Kind::Height},
                                 {Bottom, "Bottom Margin:", &form_.bottom, 0, LayoutField::Kind::Height},
                                 {Forms, "Number of Forms:", &formsPerPage_, 1, LayoutField::Kind::Count}}};
        if (!askWith({page, forms})) return false;
        // The left and top margins are offsets to where a record is placed, so negative entries
        // become 0.
        for (int* margin : {&page_.left, &page_.top, &form_.left, &form_.top}) *margin = std::max(*margin, 0);
        return true;
    }

    // With a page 3300 high, margins of 60 above and below and 3 forms, each is (3300 - 120) / 3 =
    // 1060 high. A remainder from the division stays unused below the last form.
    int formHeight() const { return (GetPhysicalPageHeight() - page_.top - page_.bottom) / formsPerPage_; }

    // The width loses the margins of both page and form. The height loses only the form's, because
    // formHeight has already taken off the page's.
    layout::LayoutPageBox recordBox() const override {
        return {form_.left, form_.top, GetPhysicalPageWidth() - page_.left - page_.right - form_.left - form_.right,
                formHeight() - form_.top - form_.bottom};
    }

    // With a top page margin of 60, forms 1060 high and a top form margin of 20, slot 2 starts at
    // 60 + 2120 + 20 = 2200.
    POINT placeOf(int slot) const override {
        return {page_.left + form_.left, page_.top + slot * formHeight() + form_.top};
    }

    // Starting at 1 puts lines only between forms: 3 forms get 2 lines, and a single form gets
    // none.
    void drawGuides(HDC paper) const override {
        for (int form = 1; form < formsPerPage_; ++form) {
            const int y = page_.top + form * formHeight();
            drawDottedLine(paper, {1, y}, {GetPhysicalPageWidth(), y});
        }
    }

    int formsPerPage_;
    int formType_;
    // Measured from the edges of the paper, around the whole stack of forms.
    Margins page_;
    Margins form_;  // inside each form
};

}  // namespace

Result PRINTFORM(const LayoutRequest& request, int formsPerPage, int formType) {
    return runLayoutView<TPrnForm>(request, request.output, formsPerPage, formType);
}

}  // namespace print
