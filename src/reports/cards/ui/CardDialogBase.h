#pragma once
// What the case-card print dialogs share: the case caption, the frames of their pages, and 閉じる by the close
// mode of Disp (1 unloads the dialog, any other keeps its options and hides it).
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "reports/ui/PrintDialogParts.h"

class QBoxLayout;
class QCheckBox;
class QRadioButton;

namespace doza {

class CardBuffer;

// Label1 of a dialog opened from its case screen: "管理１－管理２ 　(" the second key's text, `join`, its
// number ")", from the card's key inputs.
QString CardCaseCaption(const CardBuffer &card, const QString &textArray, const QString &numberArray,
                        const QString &join);

// A page of the card in a group box: its group "<name>_0" 印刷する, "<name>_1" 印刷しない, then its checks.
struct CardPageFrame {
    const char *caption;
    std::vector<QRadioButton *> *group;
    const char *name;
    std::initializer_list<std::pair<int, const char *>> checks;
};
// The dialog's way of making an option group into a row, and a check "SSCheck<index>".
using MakeCardOptions = std::function<std::vector<QRadioButton *>(QWidget *box, const QString &name, QBoxLayout *row)>;
using MakeCardCheck = std::function<QCheckBox *(QWidget *box, int index, const char *caption)>;
// One group box a frame, in order, added to `into`.
void AddCardPageFrames(QWidget *parent, QBoxLayout *into, std::span<const CardPageFrame> frames,
                       const MakeCardOptions &options, const MakeCardCheck &check);

class CardDialogBase : public UnloadOnceDialog {
    Q_OBJECT
protected:
    using UnloadOnceDialog::UnloadOnceDialog;
    // Controls to the options record, the record to the INI.
    virtual void keepOptions() = 0;

    // The buttons that print nothing: 1 キャンセル closes the dialog, 4 閉じる goes by the close mode; any other
    // does nothing.
    void closeCommand(int index);

    int m_modal = 0; // Disp's close mode
};

} // namespace doza
