#pragma once
// The destination row of the wizards that copy their files to a folder or drive: the box (ImTxtDrive), 参照
// (Command1) and the button that shows the folder's contents (cmdExp_0). The box starts with the folder of the
// last run (Drive.txt) and leaves its text there when the wizard closes.
#include <QString>
#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace doza {

struct DestinationRow {
    QLineEdit *box = nullptr;
    QPushButton *browse = nullptr;
    QPushButton *show = nullptr;
};

struct DestinationRowParts {
    // The label between the box and 参照 (Label1_0); none when empty.
    QString note;
    QString showCaption;
    // 参照 on a box that names no folder opens a fresh browser (BrowseFromTyped), not one at the box's text.
    bool freshWhenMissing = false;
};

// Adds the row to `page`, its widgets the wizard's; the show button calls `show`.
DestinationRow AddDestinationRow(QWidget *wizard, QBoxLayout *page, const DestinationRowParts &parts,
                                 const std::function<void()> &show);
// The folder of the last run into the box, when one is kept.
void ShowLastDestination(QLineEdit *box);
void KeepDestination(const QLineEdit *box);
// The step's check: false after its message when the box is empty (only blanks too, with blanksAreEmpty) or
// names no folder.
bool CheckDestination(const QLineEdit *box, bool blanksAreEmpty);

} // namespace doza
