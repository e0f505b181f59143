// The Print and Print Setup dialogs. They are our own because the PDF printer is one of the list like any other.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "platform/desktop/qt_dialog.h"
#include "platform/desktop/seam.h"
#include "platform/draw/qt_bridge.h"

namespace platform {
namespace {

struct Paper {
    const char* name;
    QSize size;  // tenths of a millimetre
};

// Upright sizes, width first. Landscape is told by the orientation alone and never swaps them. The
// first entry also stands in for a size that is not listed.
constexpr Paper kPapers[] = {{"A4", {2100, 2970}},     {"A3", {2970, 4200}},    {"A5", {1480, 2100}},
                             {"Letter", {2159, 2794}}, {"Legal", {2159, 3556}}, {"Executive", {1842, 2667}}};

constexpr int kMostCopies = 99;

// Builds its rows from the request and writes nothing back until storeAnswer(), which PrintDlg()
// calls only after OK. The request is held by reference and must outlive the dialog.
class PrintDialog : public QDialog {
public:
    explicit PrintDialog(PRINTDLG& request) : request_(request), form_(new QFormLayout(this)) {
        constexpr int kWidth = 380, kMargin = 14, kGap = 8;
        setWindowTitle(request.setupOnly ? "Print Setup" : "Print");
        setMinimumWidth(kWidth);
        form_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        form_->setSpacing(kGap);
        addPrinter();
        addPaper();
        // Under Print Setup these rows are not made, and copies_, range_, from_ and to_ stay null.
        if (!request.setupOnly) addPages();
        form_->addRow(okAndCancel(*this));
        // Connected last, because the slot uses sides_ and copies_, which are made after the
        // printer's box.
        connect(printer_, &QComboBox::currentIndexChanged, this, [this] { greyWhatAFileLacks(); });
        // Called once by hand: the printer chosen at the start has sent no signal to this slot.
        greyWhatAFileLacks();
    }

    void storeAnswer() {
        // The box lists the printers in the order of printers_, so one index serves both.
        request_.printer = printers_.at(printer_->currentIndex());
        DEVMODE& settings = request_.settings;
        settings.dmPaperWidth = paper_->currentData().toSize().width();
        settings.dmPaperLength = paper_->currentData().toSize().height();
        // The rows follow the order of the constants, so the row number is added to the first of
        // them: row 1, "Landscape", gives DMORIENT_PORTRAIT + 1. The sides work alike, and
        // reordering the labels would change what is stored.
        settings.dmOrientation = Orientation{DMORIENT_PORTRAIT + orientation_->currentIndex()};
        settings.dmDuplex = Duplex{DMDUP_SIMPLEX + sides_->currentIndex()};
        settings.dmColor = colour_->isChecked();
        // The widgets read below do not exist under Print Setup.
        if (request_.setupOnly) return;
        settings.dmCopies = copies_->value();
        request_.pageRange = range_->isChecked();
        // Both numbers are stored even when "All" is chosen; pageRange tells whether they count.
        request_.fromPage = from_->value();
        request_.toPage = to_->value();
    }

private:
    QComboBox* addChoice(const char* label, const QStringList& choices, int chosen) {
        auto* box = new QComboBox;
        box->addItems(choices);
        // A choice outside the list goes to the nearest row: an index of -1, for a name not found,
        // selects row 0.
        box->setCurrentIndex(std::clamp(chosen, 0, box->count() - 1));
        form_->addRow(label, box);
        return box;
    }

    static QSpinBox* number(int value, int most) {
        auto* box = new QSpinBox;
        // The range comes before the value, since a new spin box stops at 99 and would cut 250
        // down to that. A value outside 1 to `most` is brought to the nearer end.
        box->setRange(1, most);
        box->setValue(value);
        return box;
    }

    void addPrinter() {
        QStringList names;
        for (const DEVNAMES& printer : printers_) names << toQString(printer.device);
        printer_ = addChoice("&Printer:", names, static_cast<int>(names.indexOf(toQString(request_.printer.device))));
    }

    void addPaper() {
        const DEVMODE& settings = request_.settings;
        paper_ = new QComboBox;
        for (const Paper& paper : kPapers) paper_->addItem(paper.name, paper.size);
        // findData() gives -1 for a size not in the table, which is raised to 0. The dialog then
        // shows A4, and OK stores A4.
        paper_->setCurrentIndex(std::max(paper_->findData(QSize(settings.dmPaperWidth, settings.dmPaperLength)), 0));
        form_->addRow("Paper si&ze:", paper_);
        orientation_ =
            addChoice("&Orientation:", {"Portrait", "Landscape"}, settings.dmOrientation - DMORIENT_PORTRAIT);
        sides_ = addChoice("&Sides:", {"One-sided", "Two-sided, long edge", "Two-sided, short edge"},
                           settings.dmDuplex - DMDUP_SIMPLEX);
        colour_ = new QCheckBox("Print in co&lour");
        colour_->setChecked(settings.dmColor);
        form_->addRow(QString(), colour_);
    }

    void addPages() {
        auto* all = new QRadioButton("&All");
        range_ = new QRadioButton("&From");
        from_ = number(request_.fromPage, request_.maxPage);
        to_ = number(request_.toPage, request_.maxPage);
        // The last page cannot be below the first: with 5 and 2 given, the second becomes 5. This
        // happens before the connections below, so it does not choose the range.
        to_->setMinimum(from_->value());
        auto* row = new QHBoxLayout;
        // Once in the form both radio buttons have the dialog as parent, which is what makes them
        // exclude each other.
        for (QWidget* part : std::initializer_list<QWidget*>{all, range_, from_, new QLabel("to"), to_}) {
            row->addWidget(part);
        }
        form_->addRow("Pages:", row);
        (request_.pageRange ? range_ : all)->setChecked(true);
        connect(from_, &QSpinBox::valueChanged, to_, &QSpinBox::setMinimum);
        for (QSpinBox* end : {from_, to_}) {
            // Changing either number chooses "From" by itself. It is connected after the numbers
            // are filled in, or opening the dialog could switch away from "All".
            connect(end, &QSpinBox::valueChanged, this, [this] { range_->setChecked(true); });
        }
        // A number of copies is for one job: carried over, it would surprise the next.
        copies_ = number(1, kMostCopies);
        form_->addRow("&Copies:", copies_);
    }

    void greyWhatAFileLacks() {
        const bool onPaper = printers_.at(printer_->currentIndex()).device != kPdfPrinter;
        // Greying leaves the values alone, and storeAnswer() reads them as they stand.
        sides_->setEnabled(onPaper);
        if (copies_) copies_->setEnabled(onPaper);
    }

    PRINTDLG& request_;
    // Asked for once, so that the row numbers keep matching while the dialog is open.
    const std::vector<DEVNAMES> printers_ = installedPrinters();
    QFormLayout* form_;
    QComboBox* printer_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QComboBox* sides_ = nullptr;
    QCheckBox* colour_ = nullptr;
    QRadioButton* range_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QSpinBox* copies_ = nullptr;
};

}  // namespace

bool PrintDlg(PRINTDLG& request) {
    if (std::ranges::count(installedPrinters(), request.printer.device, &DEVNAMES::device) == 0) {
        request.printer = defaultPrinter();
    }
    // A function set here answers in the dialog's place, and no window opens.
    if (const auto answer = desktopSeam().print) return answer(request);
    PrintDialog dialog(request);
    if (!runOver(request.owner, dialog)) return false;
    dialog.storeAnswer();
    return true;
}

}  // namespace platform
