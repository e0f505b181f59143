#include "platform/desktop/qt_dialog.h"

#include <QWindow>

#include "platform/desktop/seam.h"
#include "platform/window/core/window_record.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform {

DesktopSeam& desktopSeam() {
    static DesktopSeam seam;
    return seam;
}

bool runOver(HWND, QDialog& dialog) {
    // The layer's own queue stands still meanwhile.
    UpdateWindow(GetActiveWindow());
    SetCursor(LoadCursor(IDC_ARROW));
    if (const core::WindowPtr over = core::find(GetActiveWindow())) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(over->frame->windowHandle());
    }
    return dialog.exec() == QDialog::Accepted;
}

QDialogButtonBox* okAndCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace platform
