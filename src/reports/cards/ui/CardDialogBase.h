#pragma once
// What the case-card print dialogs share: the case caption, the frames of their pages, and how they close: not
// while their run prints, unloading once on close or done, and 閉じる by the close mode of Disp (1 unloads the
// dialog, any other keeps its options and hides it).
#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QCloseEvent;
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

class CardDialogBase : public QDialog {
public:
    using QDialog::QDialog;

protected:
    virtual bool printing() const = 0;
    // Options to the record and the INI, the caller's focus back, the form unregistered.
    virtual void unload() = 0;
    // Controls to the options record, the record to the INI.
    virtual void keepOptions() = 0;

    // The button 閉じる.
    void closeButton();
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

    int m_modal = 0; // Disp's close mode

private:
    void unloadOnce();

    bool m_unloaded = false;
};

} // namespace doza
