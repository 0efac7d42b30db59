#pragma once
// "標準宅地調書文字列置換": replaces one text item's values across the register, opened modally from the
// register screen. The form binds its controls to StringReplace.
#include <QDialog>
#include <array>

#include "lots/StringReplace.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class GridModel;
class SpreadWidget;

// The controls the string-replacement screens share: a toolbar whose 戻る (ID_戻る) closes the form, then, below
// the screen's own controls, the item choice "項 目 名" with its list button, the note, the grid, the status line,
// the meter and the button "変換開始".
struct ReplacementControls {
    QComboBox *combo = nullptr;
    std::array<QPushButton *, 2> buttons{}; // 0 the list button, 1 変換開始
    SpreadWidget *spread = nullptr;
    QLabel *status = nullptr;
    QProgressBar *meter = nullptr;
};
void AddReplacementToolbar(QDialog *form, QVBoxLayout *top);
ReplacementControls AddReplacementControls(QDialog *form, QVBoxLayout *top, GridModel *grid,
                                           const QString &listCaption);
// Shows the status text and the meter and repaints them at once.
void ShowReplacementProgress(const ReplacementControls &c, const QString &text, int max, int value);

class SI_02_Conv : public QDialog {
    Q_OBJECT
public:
    explicit SI_02_Conv(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();
    void Set_Combo();
    StringReplace &replace() { return m_replace; }

    QComboBox *Combo1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // 0 呼出, 1 変換開始
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

private:
    void showProgress();
    StringReplace m_replace;
    ReplacementControls m_controls;
};

void RegisterSI_02_Conv();

} // namespace doza
