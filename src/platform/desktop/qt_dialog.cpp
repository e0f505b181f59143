#include "platform/desktop/qt_dialog.h"

#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "platform/desktop/help.h"
#include "platform/desktop/help_window.h"
#include "platform/desktop/seam.h"
#include "platform/window/core/window_record.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform {
namespace {

// Gives the dialog F1, and keeps it from holding up the help window.
void shareWithHelp(QDialog& dialog) {
    dialog.winId();
    if (HelpWindow* help = HelpWindow::existing()) help->belongTo(&dialog);
    QObject::connect(new QShortcut(Qt::Key_F1, &dialog), &QShortcut::activated, [&dialog] {
        HelpWindow::get().belongTo(&dialog);
        showHelp(help::kDesktopDialogs);
    });
}

}  // namespace

DesktopSeam& desktopSeam() {
    static DesktopSeam seam;
    return seam;
}

bool runOver(HWND owner, QDialog& dialog) {
    // As plain as the buttons of the program's own dialogs.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) button->setIcon({});

    // The layer's own queue stands still meanwhile.
    UpdateWindow(GetActiveWindow());
    SetCursor(LoadCursor(IDC_ARROW));
    while (GetWindowStyle(owner) & WS_CHILD) owner = GetParent(owner);
    const HWND under = IsWindowVisible(owner) ? owner : GetActiveWindow();
    if (const core::WindowPtr over = core::find(under)) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(over->frame->windowHandle());
    }
    shareWithHelp(dialog);
    // Like every modal dialog, it takes the input from the window under it, which is told so: what stands over that
    // window, such as a hint card, then gets out of the way.
    const bool wasDisabled = EnableWindow(under, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!wasDisabled) EnableWindow(under, true);
    if (HelpWindow* help = HelpWindow::existing()) help->belongTo(nullptr);
    return accepted;
}

QDialogButtonBox* okAndCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace platform
