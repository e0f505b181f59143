#include "print/core/printer_choice.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "print/core/setting_texts.h"
#include "print/format/report_format.h"

using namespace platform;

namespace print {
namespace {

using records::bytesOf;
using records::Text;
using records::Unused;

constexpr std::string_view kPrinterKey = "DefaultPrinter";

// PRINTER.DTA is this version word and then records, each a head and the printer's settings.
constexpr Word kVersion = 1;

struct RecordHead {
    Text<33> application;
    Text<33> report;
    Text<32> device;
    Word length;

    bool sameKey(const RecordHead& other) const {
        return equalIgnoringCase(application, other.application) && equalIgnoringCase(report, other.report) &&
               equalIgnoringCase(device, other.device);
    }
};
static_assert(sizeof(RecordHead) == 100);

struct StoredMode {
    static constexpr std::uint16_t kMonochrome = 1, kColour = 2;

    Text<32> device;
    Unused<4> versions{};
    Word size = sizeof(StoredMode);
    Word driverExtra;
    Unused<4> fields{};
    Word orientation;
    Unused<2> paperCode{};
    Word paperLength;
    Word paperWidth;
    Unused<2> scale{};
    Word copies;
    Unused<4> sourceAndQuality{};
    Word colour;
    Word duplex;
    Unused<4> resolution{};
};
static_assert(sizeof(StoredMode) == 68 && offsetof(StoredMode, orientation) == 44);

struct PrinterRecord {
    RecordHead head;
    std::string mode;
};

std::string storePath() {
    return joinPath(programFolder(), "PRINTER.DTA");
}

template <class T>
T storedAt(std::string_view bytes) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
    return value;
}

// As many as are whole.
std::vector<PrinterRecord> readStore() {
    const std::string contents = readFile(storePath()).value_or("");
    std::vector<PrinterRecord> store;
    if (!contents.starts_with(bytesOf(kVersion))) return store;
    for (std::string_view rest = std::string_view(contents).substr(sizeof kVersion);
         rest.size() >= sizeof(RecordHead);) {
        const auto head = storedAt<RecordHead>(rest);
        rest.remove_prefix(sizeof head);
        if (rest.size() < head.length) break;
        store.push_back({head, std::string(rest.substr(0, head.length))});
        rest.remove_prefix(head.length);
    }
    return store;
}

RecordHead headFor(std::string_view application, std::string_view report, const DEVNAMES& printer) {
    RecordHead head{.length = sizeof(StoredMode)};
    head.application.setUnpadded(application);
    head.report.setUnpadded(report);
    head.device.setUnpadded(printer.device);
    return head;
}

StoredMode storedForm(const PRINTDLG& choice) {
    const DEVMODE& settings = choice.settings;
    const auto word = [](int value) { return Word(static_cast<std::uint16_t>(value)); };
    StoredMode mode{.orientation = word(settings.dmOrientation),
                    .paperLength = word(settings.dmPaperLength),
                    .paperWidth = word(settings.dmPaperWidth),
                    .copies = word(settings.dmCopies),
                    .colour = settings.dmColor ? StoredMode::kColour : StoredMode::kMonochrome,
                    .duplex = word(settings.dmDuplex)};
    mode.device.setUnpadded(choice.printer.device);
    return mode;
}

void LoadStoredDevMode(std::string_view application, std::string_view report, PRINTDLG& choice) {
    const RecordHead wanted = headFor(application, report, choice.printer);
    for (const PrinterRecord& record : readStore()) {
        if (!record.head.sameKey(wanted) || record.mode.size() < sizeof(StoredMode)) continue;
        const auto mode = storedAt<StoredMode>(record.mode);
        choice.settings = {
            .dmOrientation = mode.orientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT,
            .dmPaperWidth = mode.paperWidth,
            .dmPaperLength = mode.paperLength,
            .dmCopies = mode.copies,
            .dmColor = mode.colour != StoredMode::kMonochrome,
            .dmDuplex = Duplex{mode.duplex.get()}};
    }
}

std::optional<DEVNAMES> LoadDefaultPrinter(std::string_view application, std::string_view report) {
    if (GetPrivateProfileInt(application, "UseDefaultPrinter", 1) == 0) return std::nullopt;
    const std::vector<DEVNAMES> installed = installedPrinters();
    for (const std::string& section : {std::string(application).append(report), std::string(application)}) {
        const std::optional<DEVNAMES> stored = parsePrinterSetting(GetPrivateProfileString(section, kPrinterKey, ""));
        if (!stored) continue;
        const auto found = std::ranges::find(installed, stored->device, &DEVNAMES::device);
        if (found != installed.end()) return *found;
    }
    return std::nullopt;
}

}  // namespace

PRINTDLG InitPrinter(std::string_view application, std::string_view report) {
    const std::optional<DEVNAMES> stored = LoadDefaultPrinter(application, report);
    PRINTDLG choice{.printer = stored ? *stored : defaultPrinter()};
    if (GetPrivateProfileInt(application, "UseDefaultDMS", 1) == 1) LoadStoredDevMode(application, report, choice);
    return choice;
}

HDC CreatePrinterDC(const PRINTDLG& choice) {
    return CreateDC(choice.printer, choice.settings);
}

void StorePrinter(std::string_view application, std::string_view report, const PRINTDLG& choice) {
    WritePrivateProfileString(std::string(application).append(report), kPrinterKey,
                              formatPrinterSetting(choice.printer));

    const RecordHead head = headFor(application, report, choice.printer);
    std::string contents(bytesOf(kVersion));
    for (const PrinterRecord& record : readStore()) {
        if (!record.head.sameKey(head)) contents.append(bytesOf(record.head)).append(record.mode);
    }
    contents.append(bytesOf(head)).append(bytesOf(storedForm(choice)));
    std::ignore = makeFolders(programFolder()) && replaceFile(storePath(), contents);
}

}  // namespace print
