/*
 * Paints a job's pages into a PDF through Qt, then either keeps that file or hands it to the `lp`
 * command. CreateDC hangs a Printer on a new device context, and the job functions look it up
 * there and forward to it. The order is StartDoc, then StartPage and EndPage around the drawing of
 * each page, then EndDoc or AbortDoc. The Printer owns at most one job at a time, and the state of
 * that job decides whether there is a painter to draw with.
 */
#include "platform/printer/printers.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>

#include "platform/base/paths.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

constexpr int kTenthMillimetresPerInch = 254;

// What no printer is asked to print on: 0.3 inch at the sides, 0.4 at top and bottom.
constexpr QMargins kUnprintable{90, 120, 90, 120};

DEVNAMES namesOf(const QString& queue) {
    const std::string name = fromQString(queue);
    return {name, name, "queue", queue == QPrinterInfo::defaultPrinterName()};
}

// The default only when the system names no default queue.
DEVNAMES pdfPrinter() {
    const std::string name(kPdfPrinter);
    return {name, name, "file", QPrinterInfo::defaultPrinterName().isEmpty()};
}

// In tenths of a millimetre, upright. Stored settings may hold anything.
QSize paperOf(const DEVMODE& settings) {
    constexpr int kSmallest = 500, kLargest = 12000;
    // A size is sensible when clamping leaves it unchanged, so both sides must lie between 50 mm
    // and 1.2 m. Otherwise the default A4 is used, which passes the same test, so the recursion
    // ends after one step.
    const QSize paper(settings.dmPaperWidth, settings.dmPaperLength);
    const bool sensible = paper == paper.expandedTo({kSmallest, kSmallest}).boundedTo({kLargest, kLargest});
    return sensible ? paper : paperOf({});
}

DeviceFacts factsOf(const DEVMODE& settings) {
    const QSize paper = paperOf(settings);
    // A4 is 2100 by 2970 tenths of a millimetre: 2100 * 300 / 254 gives about 2480 dots, and 2970
    // gives about 3508.
    QSize sheet(MulDiv(paper.width(), kPrinterDotsPerInch, kTenthMillimetresPerInch),
                MulDiv(paper.height(), kPrinterDotsPerInch, kTenthMillimetresPerInch));
    // The paper is stored upright, so the sides are swapped only here. The unprintable margins are
    // taken off afterwards and do not turn with the sheet.
    if (settings.dmOrientation == DMORIENT_LANDSCAPE) sheet.transpose();
    return {kPrinterDotsPerInch, sheet, QRect({0, 0}, sheet) - kUnprintable,
            settings.dmColor ? screenFacts().colours : 2};
}

// Every job is a PDF document. A queue is handed it only once it is whole, so an aborted job prints nothing.
class Printer final : public PageDevice {
public:
    Printer(std::string name, const DEVMODE& settings) : name_(std::move(name)), settings_(settings) {}

    // Null between pages as well as without a job, since the pages of a job are open only from
    // startPage to endPage.
    QPainter* painter() override { return job_ && job_->onPage ? &job_->painter : nullptr; }

    // The new job becomes `job_` only once its painter has begun, so a cancelled or failed start
    // leaves `job_` as it was. `written_` is cleared first, so it never names the file of an
    // earlier job.
    JobStart start(std::string_view title, HWND owner, std::string_view folder) {
        auto job = std::make_unique<Job>();
        written_.clear();
        if (name_ == kPdfPrinter) {
            const std::optional<std::string> path = askForFile(title, owner, folder);
            if (!path) return JobStart::Cancelled;
            job->path = *path;
            // QSaveFile writes to a temporary file and replaces the chosen one only on commit.
            job->file = std::make_unique<QSaveFile>(QFile::decodeName(path->c_str()));
        } else {
            job->file = std::make_unique<QTemporaryFile>();
        }
        if (!job->file->open(QIODevice::WriteOnly)) return JobStart::Failed;

        QPdfWriter& writer = job->writer.emplace(job->file.get());
        writer.setTitle(toQString(title));
        writer.setCreator("Tolbane");
        writer.setResolution(kPrinterDotsPerInch);
        const bool wide = settings_.dmOrientation == DMORIENT_LANDSCAPE;
        // The page size is given upright and turned by the orientation. Without margins the
        // painter covers the whole sheet, which is the sheet that factsOf measures.
        writer.setPageLayout({pageSize(), wide ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
        if (!job->painter.begin(&writer)) return JobStart::Failed;
        job_ = std::move(job);
        return JobStart::Started;
    }

    bool startPage() {
        // Beginning the painter has already opened the first page, so newPage is called from the
        // second one on.
        if (!job_ || (job_->pages++ > 0 && !job_->writer->newPage())) return false;
        job_->onPage = true;
        return true;
    }

    // The exchange closes the page whatever the result. False when no page was open, or when
    // writing to the file has failed, as on a full disk.
    bool endPage() { return job_ && std::exchange(job_->onPage, false) && job_->file->error() == QFile::NoError; }

    // Takes the job out of `job_` first, so it is over and its file object destroyed whichever way
    // this returns. The painter must end before the commit or the flush, because that completes
    // the PDF. A job without pages succeeds but leaves no file and sends nothing to the queue.
    bool finish() {
        const std::unique_ptr<Job> job = std::move(job_);
        if (!job || !job->painter.end()) return false;
        if (job->pages == 0) return true;
        if (auto* pdf = qobject_cast<QSaveFile*>(job->file.get())) {
            if (!pdf->commit()) return false;
            written_ = job->path;
            return true;
        }
        // `lp` opens the file by name, so buffered bytes must reach it first. The temporary file
        // lasts until `job` goes out of scope, after submit has waited for `lp`.
        return job->file->flush() && job->file->error() == QFile::NoError && submit(*job);
    }

    void abort() { job_.reset(); }

    const std::string& written() const { return written_; }

    std::function<bool()> goOn;

private:
    // The order of the members matters: they are destroyed from the last to the first, so the
    // painter goes before the writer it paints on, and the writer before its file.
    struct Job {
        std::string path;  // of the PDF printer's file
        std::unique_ptr<QFileDevice> file;
        std::optional<QPdfWriter> writer;
        QPainter painter;
        int pages = 0;
        bool onPage = false;
    };

    // From tenths to whole millimetres: 2100 by 2970 becomes 210 by 297, which QPageSize
    // recognises as A4. Its key then serves as the media name for `lp`.
    QPageSize pageSize() const { return QPageSize(QSizeF(paperOf(settings_)) / 10, QPageSize::Millimeter); }

    // Proposes the document's name, in the folder last printed to.
    static std::optional<std::string> askForFile(std::string_view title, HWND owner, std::string_view folder) {
        static std::string lastFolder;
        // Keeps what follows the last " - " and drops the extension: "Editor - letter.txt"
        // proposes "letter.pdf". A title without " - " is used whole.
        const QString name = QFileInfo(toQString(title).section(" - ", -1)).completeBaseName();
        OPENFILENAME request{.owner = owner,
                             .title = "Print to PDF",
                             .filter = "PDF Document (*.pdf)|*.pdf|",
                             .file = QFile::encodeName(name + ".pdf").toStdString(),
                             .initialFolder = folder.empty() ? lastFolder : std::string(folder),
                             .defaultExtension = "pdf"};
        if (!GetSaveFileName(request)) return std::nullopt;
        lastFolder = parentFolder(request.file);
        return request.file;
    }

    // Waits for `lp` to end, for at most the 30 seconds that waitForFinished allows by default. A
    // program that cannot start, runs longer, crashes or returns another code than 0 counts as
    // failure.
    bool submit(const Job& job) const {
        const char* sides = settings_.dmDuplex == DMDUP_VERTICAL     ? "sides=two-sided-long-edge"
                            : settings_.dmDuplex == DMDUP_HORIZONTAL ? "sides=two-sided-short-edge"
                                                                     : "sides=one-sided";
        const QString colour = settings_.dmColor ? "print-color-mode=auto" : "print-color-mode=monochrome";
        QProcess spooler;
        // The arguments go to `lp` without a shell, so spaces and quotes in a title need no
        // escaping. Scaling is off because the PDF already has the size of the sheet.
        spooler.start(
            "lp", {"-d", toQString(name_), "-t", job.writer->title(), "-n",
                   QString::number(std::max(settings_.dmCopies, 1)), "-o", "media=" + pageSize().key(), "-o",
                   "print-scaling=none", "-o", "collate=true", "-o", sides, "-o", colour, "--", job.file->fileName()});
        return spooler.waitForFinished() && spooler.exitStatus() == QProcess::NormalExit && spooler.exitCode() == 0;
    }

    std::string name_;
    DEVMODE settings_;
    std::unique_ptr<Job> job_;
    std::string written_;
};

// Null for a context without a page device. The cast is unchecked, so it holds only while a
// Printer is the one kind of PageDevice that a context can carry.
Printer* printerOf(HDC dc) {
    return static_cast<Printer*>(contextOf(dc).page.get());
}

}  // namespace

// A system queue that is itself called "PDF" is left out, as Printer tells the file printer by
// that name alone. The list is never empty, which defaultPrinter relies on.
std::vector<DEVNAMES> installedPrinters() {
    std::vector<DEVNAMES> printers;
    for (const QString& queue : QPrinterInfo::availablePrinterNames()) {
        if (fromQString(queue) != kPdfPrinter) printers.push_back(namesOf(queue));
    }
    printers.push_back(pdfPrinter());
    return printers;
}

DEVNAMES defaultPrinter() {
    const std::vector<DEVNAMES> printers = installedPrinters();
    const auto found = std::ranges::find_if(printers, &DEVNAMES::isDefault);
    // No entry is marked when the system's default is not in the list; the last one is the PDF
    // printer.
    return found != printers.end() ? *found : printers.back();
}

HDC CreateDC(const DEVNAMES& printer, const DEVMODE& settings) {
    // Only the device name is compared, so stored names with another port or default mark still
    // find their printer.
    if (std::ranges::count(installedPrinters(), printer.device, &DEVNAMES::device) == 0) return {};
    auto context = newContext(factsOf(settings));
    context->page = std::make_unique<Printer>(printer.device, settings);
    return Contexts::instance().add(std::move(context));
}

JobStart StartDoc(HDC dc, std::string_view documentName, HWND owner, std::string_view folder) {
    // The question for a file name handles messages, and one of them may delete the context.
    const auto keptAlive = Contexts::instance().find(dc);
    Printer* printer = printerOf(dc);
    return printer ? printer->start(documentName, owner, folder) : JobStart::Failed;
}

bool StartPage(HDC dc) {
    Printer* printer = printerOf(dc);
    return printer && printer->startPage();
}

bool EndPage(HDC dc) {
    Printer* printer = printerOf(dc);
    // The abort procedure is asked only after the page has ended well.
    return printer && printer->endPage() && QueryAbort(dc);
}

bool EndDoc(HDC dc) {
    Printer* printer = printerOf(dc);
    return printer && printer->finish();
}

std::string printedFile(HDC dc) {
    const Printer* printer = printerOf(dc);
    return printer ? printer->written() : std::string();
}

void AbortDoc(HDC dc) {
    if (Printer* printer = printerOf(dc)) printer->abort();
}

void SetAbortProc(HDC dc, std::function<bool()> goOn) {
    if (Printer* printer = printerOf(dc)) printer->goOn = std::move(goOn);
}

bool QueryAbort(HDC dc) {
    const Printer* printer = printerOf(dc);
    // A copy, so the function stays alive while it runs even if it sets another procedure or
    // deletes the context. Without one, printing goes on.
    const std::function<bool()> goOn = printer ? printer->goOn : nullptr;
    return !goOn || goOn();
}

}  // namespace platform
