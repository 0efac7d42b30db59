#pragma once
// "土地総額計算表": the land total-price sheet of the transaction card. Modal; OK writes its totals and dates
// into the card, キャンセル only hides it. Unloading keeps the inputs for the case and the rounding choice.
#include <QDialog>
#include <array>

#include "cases/transaction/EntryRules.h"
#include "cases/transaction/LandTotalSheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace doza {

class FloatingListGuard;

class CardBuffer;

class SI_T01_SOU : public QDialog {
    Q_OBJECT
public:
    explicit SI_T01_SOU(QWidget *parent = nullptr);

    // The card's command: loads the sheet, restores the case's inputs, fills it from the card, shows it and
    // unloads it. OK runs the card's change rules through the hooks.
    static void Open(CardBuffer &card, QWidget *parent = nullptr, const T01EntryHooks &hooks = {});

    void Data_Get(const CardBuffer &card);
    // Fills the sheet from the card and shows it modally; returns once it is hidden.
    void Disp(CardBuffer &card);
    // What unloading does: stores the inputs under the card's case and writes the rounding choice.
    void Unload();

    LandTotalSheet &sheet() { return m_sheet; }

    std::array<QLineEdit *, LandTotalSheet::kCount> ImNumber1{};
    std::array<QLineEdit *, 2> ImText1{};
    QComboBox *Combo1 = nullptr;
    QListWidget *List1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // "ＯＫ", "キャンセル"
    QLabel *lblBuiltAfterDeal = nullptr;       // shown while E lies after D
    QLabel *lblDealMissing = nullptr;          // shown while D names no date

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Every way out: the inputs are stored when the sheet unloads.
    void done(int result) override;

private:
    void buildControls();
    void showSheet();
    void showComputed();
    void numberEdited(int index);
    void recompute();
    void enterPressed(QWidget *from);
    void eraFocused(int which);
    void eraChosen(QListWidgetItem *item);
    // D holding a start of an era's name: its era before put back, with the message.
    void settleDealEra();
    void confirm();

    LandTotalSheet m_sheet;
    CardBuffer *m_card = nullptr;
    T01EntryHooks m_hooks;
    int m_eraInput = 0; // the era input the list serves
    bool m_filling = false;
    FloatingListGuard *m_listGuard = nullptr;
};

} // namespace doza
