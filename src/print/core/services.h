// What every kind of view needs: telling the user of failure, asking for files, and saving under a percentage bar.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/types.h"
#include "print/format/result.h"

namespace print {

// Shows the status's message, if it has one, and gives its result. Without an owner, over the active window.
Result ErrorBox(platform::HWND owner, const Status& status);

// Readies the library for an export's work: its classes, hooks and small font. False after telling the user why not.
[[nodiscard]] bool startLibrary();

// False after telling the user that there are not.
[[nodiscard]] bool EnoughResources();

// For output that needs a printer when there is none.
void sayNoPrinter(platform::HWND owner);

// In the order of the Save As dialog's list.
enum class SaveFormat { Report = 1, Write, Text, Csv };

struct SaveTarget {
    std::string path;
    SaveFormat format = SaveFormat::Report;
};

// Both start in the folder used last. The formats offered are those up to `last`.
std::optional<SaveTarget> askSaveTarget(platform::HWND owner, std::string_view application, SaveFormat last,
                                        std::string_view proposedPath = {});
std::optional<std::string> askFileToOpen(platform::HWND owner, std::string_view application);

// The folder that a report, a layout or a PDF was saved to last, which the next of them is proposed.
std::string lastSaveFolder(std::string_view application);
void keepSaveFolder(std::string_view application, std::string_view file);

// Runs work under a percentage bar, and reports how it ended. The work calls its argument with the percentage done,
// and stops when that answers false.
using MeteredWork = std::function<Status(const std::function<bool(int percent)>&)>;
Result runMetered(platform::HWND owner, std::string_view caption, std::string_view text, const MeteredWork& work);
Result saveMetered(platform::HWND owner, std::string_view target, const MeteredWork& work);

// The destination is replaced whole or not at all, and may not be the source.
Result CopyReportFile(platform::HWND owner, std::string_view source, std::string_view destination);

enum class ViewKind { PrintView, FileView };
void ShowAboutBox(platform::HWND owner, ViewKind kind);

void showCalculator();

}  // namespace print
