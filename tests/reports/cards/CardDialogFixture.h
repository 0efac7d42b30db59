#pragma once
// What the print dialog tests of the case cards share: the file dialogs answered from memory and the calling case
// data list.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"

namespace doza::test {

// A save dialog gets `path` (cancelled while it is empty); any other file dialog is cancelled. `asked` counts them.
struct PdfSaveAnswer {
    void install() {
        previous = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            ++asked;
            if (r.kind != FileDialogRequest::SaveFile || path.isEmpty())
                return std::nullopt;
            return path;
        });
    }
    void remove() { SetFileDialogHandler(previous); }

    QString path;
    int asked = 0;
    FileDialogHandler previous;
};

// The case data list form "KAN_JireiIchiran" with its grid "vaSpread1", held by `holder`; its grid.
inline GridModel &MakeCaseListForm(std::unique_ptr<QWidget> &holder) {
    holder = std::make_unique<QWidget>();
    holder->setObjectName(QStringLiteral("KAN_JireiIchiran"));
    auto *view = new SpreadWidget(holder.get());
    view->setObjectName(QStringLiteral("vaSpread1"));
    return *view->grid();
}

} // namespace doza::test
