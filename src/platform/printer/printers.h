// The printers, their settings, and sending pages to one.
//
// Besides the system's queues there is always a printer that writes a PDF file. All print at 300 dots to the inch.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

constexpr std::string_view kPdfPrinter = "PDF";
constexpr int kPrinterDotsPerInch = 300;

// A printer has one name, which serves as both driver and device.
struct DEVNAMES {
    std::string driver;
    std::string device;
    std::string port;
    bool isDefault = false;

    bool operator==(const DEVNAMES&) const = default;
};

enum Orientation : int { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
enum Duplex : int { DMDUP_SIMPLEX = 1, DMDUP_VERTICAL, DMDUP_HORIZONTAL };

struct DEVMODE {
    Orientation dmOrientation = DMORIENT_PORTRAIT;
    int dmPaperWidth = 2100;  // tenths of a millimetre, upright; A4 unless changed
    int dmPaperLength = 2970;
    int dmCopies = 1;
    bool dmColor = true;
    Duplex dmDuplex = DMDUP_SIMPLEX;

    bool operator==(const DEVMODE&) const = default;
};

// The system's queues, then the PDF printer.
std::vector<DEVNAMES> installedPrinters();
// The system's default queue, or else the PDF printer.
DEVNAMES defaultPrinter();

// A context that measures for the printer, and draws between StartPage and EndPage. Its (0, 0) is the corner of the
// printable area: see GetDeviceCaps. No handle when there is no such printer. Ended by DeleteDC.
HDC CreateDC(const DEVNAMES& printer, const DEVMODE& settings = {});

enum class JobStart { Started, Cancelled, Failed };

// The PDF printer asks here for its file name, in a dialog of `owner` that opens in `folder`, or else in the folder
// it last printed to.
[[nodiscard]] JobStart StartDoc(HDC dc, std::string_view documentName, HWND owner = {}, std::string_view folder = {});
[[nodiscard]] bool StartPage(HDC dc);
// False also when the abort procedure asks to stop.
[[nodiscard]] bool EndPage(HDC dc);
[[nodiscard]] bool EndDoc(HDC dc);
// The file that the PDF printer wrote the job just ended to; empty for a queue, or when nothing was written.
std::string printedFile(HDC dc);
// Nothing of the job is printed, and an existing PDF file stays as it was.
void AbortDoc(HDC dc);

// `goOn` is called after each page and by QueryAbort.
void SetAbortProc(HDC dc, std::function<bool()> goOn);
// True when printing may go on.
bool QueryAbort(HDC dc);

}  // namespace platform
