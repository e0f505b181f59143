/*
 * Opens a report and previews, prints or saves it. Before anything is shown, repaginate() measures
 * the fonts and columns on the printer and makes a new paginator; showPage() takes a page from it,
 * and DrawPage() paints that page. A change of font, margins, printer or file leads back to
 * repaginate(), because line heights and column places depend on them. When the printer or file
 * changes, the old settings are saved first, then the defaults are set and the new settings loaded
 * over them.
 */
#include "print/report/report_view.h"

#include <algorithm>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "print/core/services.h"
#include "print/display/file_view.h"
#include "print/report/font_choices.h"

using namespace platform;

namespace print {
namespace {

// Counted from 0, so this is the third menu of the bar.
constexpr int kOptionsMenu = 2;

TEXTMETRIC metricsOf(HDC printer, const FontSetting& setting) {
    // Declared before `selected`, so it is destroyed after it: the font is no longer in use on the
    // printer when it is deleted.
    const Owned font(CreateFontIndirect(setting.font));
    const Selected selected(printer, font);
    return GetTextMetrics(printer);
}

}  // namespace

Result PRINTREPORT(HWND owner, std::string_view reportFile, OutputMode mode, std::string_view application) {
    auto report = std::make_unique<ShownReport>(reportFile);
    if (!startLibrary()) return Result::NoResources;
    // The file view gets the report before read() is called here; only the paged view needs that
    // step first.
    if (mode == OutputMode::FileView)
        return std::make_shared<TPrnDisplay>(owner, application, std::move(report))->Run();
    if (const Status status = report->read(); !status) return ErrorBox(owner, status);
    return std::make_shared<TPrnReport>(owner, application, std::move(report))->run(mode);
}

// The base class is initialised before report_, so `report` still owns the file when its name is
// asked for.
TPrnReport::TPrnReport(HWND owner, std::string_view application, std::unique_ptr<ShownReport> report)
    : TPrnView(owner, application, report->file().name()), report_(std::move(report)) {
    style_.totalRuleWidth = GetPrivateProfileInt(application, "TotalTopHeight", 1);
    // Gives every font and margin a value even when run() loads no settings.
    resetSettings();
}

// The page heading centres the company's lines and then the report's own title, above the column headings.
std::string TPrnReport::documentTitle() {
    constexpr int kRecordsToLook = 64;
    ReportFile& file = report_->file();
    ReportFile::Offset at = file.bodyStart();
    ReportRecord record;
    std::string title;
    // Looks at no more than 64 records, so a long report costs no more than a short one.
    for (int looked = 0; looked < kRecordsToLook && !file.atEnd(at) && file.read(at, record); ++looked) {
        // The title can only stand in the opening run of header lines, so the first other record
        // ends the search.
        if (!record.isHeading() || fontClassOf(record.kind) != FontClass::Header) break;
        const std::string_view line = trimmed(record.text());
        // Each centred line replaces the one before, which leaves the last. The text is copied
        // into `title`, as `line` only points into the record that the next read fills again.
        if (record.alignment() == Alignment::Centre && !line.empty()) title = line;
    }
    return title;
}

Result TPrnReport::run(OutputMode mode) {
    // Saving to a file works with the default fonts and margins, whatever the user has stored.
    if (mode != OutputMode::SaveToFile) LoadReportSettings();
    if (const Result result = repaginate(); result != Result::Ok) return result;
    if (mode != OutputMode::Printer && mode != OutputMode::SaveToFile) return Show();

    if (!IsPrinter()) {
        sayNoPrinter(dialogOwner());
    } else if (mode == OutputMode::Printer) {
        OnCommand(cmd::Print);
        SaveSettings();
    } else {
        SaveReportAs();
    }
    return Result::Ok;
}

bool TPrnReport::LoadDocument() {
    addPageLayoutCommand();
    const HMENU options = GetSubMenu(GetMenu(frameWindow()), kOptionsMenu);
    AppendMenu(options, {});
    for (const FontChoice& choice : kFontChoices) {
        AppendMenu(options, {choice.menuText, choice.command});
        addToolbarButton(choice.command, format("%s,%s", choice.name, choice.picture));
    }
    // run() has laid out the first page before it calls Show(), so its number is already known.
    showPageNumber(page_.number, page_.isLast);
    return true;
}

void TPrnReport::SaveSettings() {
    SaveReportSettings();
    TPrnView::SaveSettings();
}

Result TPrnReport::repaginate(int pageNumber) {
    PageMetrics metrics{.printableHeight = GetPageHeight(),
                        .logoHeight = [this](std::string_view path) { return style_.logos.sizeOn(dc(), path).cy; }};
    for (int i = 0; i < kFontClassCount; ++i) {
        const TEXTMETRIC font = metricsOf(dc(), style_.fonts[i]);
        // A font 40 high with 5 of external leading gives lines of 45.
        metrics.lineHeights[i] = font.tmHeight + font.tmExternalLeading;
    }

    ReportFile& file = report_->file();
    // Columns counted in characters use the wider average of the two fonts, so that neither
    // headings nor text get too little room. Position 10 with an average of 50 lies at 500.
    const int character = std::max(metricsOf(dc(), style_.font(FontClass::Title)).tmAveCharWidth,
                                   metricsOf(dc(), style_.font(FontClass::Text)).tmAveCharWidth);
    const auto xOf = [&](int position) {
        if (!file.columnsInMm()) return position * character;
        // Millimetres count from the edge of the paper and columns from the left margin: 254 mm at
        // 600 units per inch is 6000, less a margin of 300 gives 5700.
        return static_cast<int>(unitsFromMillimetres(position, GetDeviceCaps(dc(), LOGPIXELSX))) - margins_.left;
    };
    style_.printableWidth = GetPageWidth();
    style_.columns.clear();
    for (const ReportColumn& column : file.columns()) style_.columns.push_back({xOf(column.position), column.flags});

    // Page breaks found with the old line heights are worthless now, so the paginator is replaced
    // and not adjusted.
    paginator_.emplace(file, std::move(metrics));
    return showPage(pageNumber);
}

Result TPrnReport::showPage(int number) {
    const WaitCursor wait;
    const Status status = paginator_->BuildPage(number, page_);
    // Shows the number of the page that was built, which can be lower than the one asked for at
    // the end of a report.
    showPageNumber(page_.number, page_.isLast);
    repaintPage();
    return report(status);
}

// Every page before it has to be laid out, which takes a while in a report of thousands.
void TPrnReport::showLastPage() {
    constexpr int kPagesAtOnce = 500;
    // The search works on a copy, so the page in view stays as it is if the search fails or is
    // cancelled.
    Page reached = page_;
    const auto goOn = [&] { return paginator_->BuildPage(reached.number + kPagesAtOnce, reached); };
    const auto goToTheEnd = [&](const Progress& progress) -> Status {
        while (!reached.isLast) {
            if (!progress(report_->file().percentAt(reached.start))) return {Result::Cancelled};
            if (Status status = goOn(); !status) return status;
        }
        return {};
    };
    // The first 500 pages are tried without a progress window, which therefore appears only for
    // longer reports. From page 0 of 1200, the steps reach 500, then 1000, then the last page,
    // 1199.
    if (report(goOn()) != Result::Ok) return;
    if (reached.isLast || runMetered(dialogOwner(), "Last Page", "Laying out the pages", goToTheEnd) == Result::Ok)
        showPage(reached.number);
}

void TPrnReport::OnCommand(int id) {
    // Font commands are found in the table, so a font added there needs no case below.
    const FontChoice* choice = std::ranges::find(kFontChoices, id, &FontChoice::command);
    if (choice != std::end(kFontChoices)) return ChooseReportFont(choice->font);
    switch (id) {
        case cmd::FirstPage: showPage(0); break;
        case cmd::PreviousPage: showPage(page_.number - 1); break;
        case cmd::NextPage: showPage(page_.number + 1); break;
        case cmd::LastPage: showLastPage(); break;
        case cmd::Open: open(); break;
        case cmd::Save:
            if (!report_->saveUnderOwnName(dialogOwner())) SaveReportAs();
            break;
        case cmd::SaveAs: SaveReportAs(); break;
        case cmd::PageLayout: choosePageLayout(); break;
        default: TPrnView::OnCommand(id);
    }
}

void TPrnReport::open() {
    Result result = report_->openAnother(dialogOwner(), appName());
    if (result == Result::Cancelled) return;
    if (result == Result::Ok) {
        // The fonts and margins in memory still belong to the former report, so they must be
        // stored before setReportName() changes the name.
        SaveReportSettings();
        setReportName(report_->file().name());
        showTitle();
        resetSettings();
        LoadReportSettings();
        // Drops the page built from the former file before the new one is laid out.
        page_ = {};
        resetScrolling();
        result = repaginate();
    }
    // After any failure but a cancelled choice there is no report left to show, so the view
    // closes.
    if (result != Result::Ok) OnCommand(cmd::Exit);
}

void TPrnReport::DrawPage(HDC screen) {
    // The screen is painted with the printer's context and metrics, which makes the preview break
    // lines and pages as the printout does.
    drawReportPage(screen, dc(), page_, paginator_->metrics(), style_);
}

void TPrnReport::OnDoubleClick(POINT at) {
    // Only the height of the click counts: it picks the line, and the line's font class decides
    // which font is changed.
    if (const auto font = fontAt(page_, paginator_->metrics(), at.y)) ChooseReportFont(*font);
}

// The previewed page is not touched: printing builds pages of its own.
Result TPrnReport::PrintPages(HWND progressDialog, HDC printer, int fromPage, int toPage) {
    Page page;
    for (int number = std::max(fromPage, 1); IsPageInRange(number, fromPage, toPage); ++number) {
        if (const Status status = paginator_->BuildPage(number - 1, page); !status) {
            return ErrorBox(progressDialog, status);
        }
        // Beyond the end, the last page comes back. Asked for page 5 of a report of 3,
        // `page.number` is 2, and 3 < 5 stops the loop without printing that page again.
        if (page.number + 1 < number) break;
        showPrintProgress(progressDialog, format("Page: %d", number), report_->file().percentAt(page.start));
        if (!StartPage(printer)) return Result::WriteFailed;
        drawReportPage(printer, printer, page, paginator_->metrics(), style_);
        // A cancel can make EndPage fail as well, so it is told apart from a real write error.
        if (!EndPage(printer)) return cancelled() ? Result::Cancelled : Result::WriteFailed;
        if (page.isLast) break;
    }
    return Result::Ok;
}

// Each printer has its own fonts and margins for the report, and the report starts again at its first page. (An
// orientation is known from the paper's size, so a change of it is a change of size, and the settings are loaded.)
bool TPrnReport::ChoosePrinter() {
    // Saved before the dialog, while the settings still go to the present printer. If the dialog
    // is cancelled, nothing in memory has changed.
    SaveReportSettings();
    if (!TPrnView::ChoosePrinter()) return false;
    resetSettings();
    LoadReportSettings();
    return repaginate() == Result::Ok;
}

// Takes the same steps as ChoosePrinter() without a dialog. The base class's call must stay
// between saving and loading, so that each goes to the right printer.
void TPrnReport::PrinterChanged() {
    SaveReportSettings();
    TPrnView::PrinterChanged();
    resetSettings();
    LoadReportSettings();
    repaginate();
}

}  // namespace print
