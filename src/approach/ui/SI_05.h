#pragma once
// The sales-comparison screen "取引事例比較法": the lot list beside the five case slots, corrections, prices and
// weights (section 1) and the reason text (section 2) of the lot shown. Every input is bound to the screen's
// ApproachScreen record, which Load_SI_05, Save_SI_05, Keisan_SI_05 and the case fetch fill and read.
#include <QVariantList>
#include <array>
#include <map>
#include <vector>

#include "approach/ui/ApproachFrame.h"
#include "common/ReportingErrors.h"
#include "cases/CardBuffer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace doza {

class KAN_JireiSelect;

class SI_05 : public ApproachFrame {
    Q_OBJECT
public:
    explicit SI_05(QWidget *parent = nullptr);
    ~SI_05() override;

    // The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row. Without
    // arguments (a case master coming back) the screen's own lot key copy is opened.
    Q_INVOKABLE void Disp(const QVariantList &args);
    using ApproachFrame::Disp;

    // The toolbar dispatcher; buttons call it with "ID_前の宅地" and "ID_次の宅地".
    void DoToolCommand(const QString &id) override;
    void SSCommand2Click(int index);

    // Input.
    void SI_SetFocus(const QString &control, int index, int keyCode) override;
    void NumberFocused(int index) override;
    void NumberEnter(int index) override;
    void NumberPlusKey(int index) override;
    void TextFocused(int index) override;
    void TextLostFocus(int index) override;
    void TargetEnter(int index) override; // ImNumber2
    void pr_fmListBox_ListEnter(const QString &item);
    void Check1Click(int index);
    void ChkClick(int index);
    void Check2Released() override;
    void ReasonChanged();
    void ZpfFont_Cenge(const QString &option) override;

    // Case slots.
    void SelectCases();
    void TakeOverSelectedCases();
    void ClearSlot(int slot, bool ask = true);
    void OpenCaseMaster(int slot);
    void ClearAllCases();
    void ClearCasesOfMarkedLots();
    void ImportMemoPrices();
    void Jirei_Irekae_SI_05();

    int listOwner() const { return m_listOwner; }
    int registrationBox() const { return m_registration; }
    KAN_JireiSelect *caseSelect() const { return m_select; }

    // Controls by the screen's names (gaps null).
    std::vector<QLineEdit *> ImText1;   // 10 is the reason box below
    QPlainTextEdit *Reason = nullptr;   // ImText1(10)
    std::vector<QLineEdit *> ImNumber1; // 0..78
    std::vector<QLineEdit *> ImNumber2; // 0..5
    std::vector<QCheckBox *> Check1;    // 0..9
    std::vector<QCheckBox *> Chk;       // 0..19
    std::map<int, QPushButton *> SSCommand2;
    QPushButton *MapButton = nullptr;
    std::map<int, QLabel *> Label1, Label2;
    QLabel *LabelMoji = nullptr;
    QLabel *MsgPanel0 = nullptr;

protected:
    void NumberLostFocus(int index) override;
    bool numberPageKey(int index, int key) override;
    bool loadRecord() override;
    bool saveRecord() override;
    void clearRecord(int keepKey) override;
    void SetCaseEntryEnabled(bool enabled) override;
    void ApplySettingsToScreen() override;
    void initDisplay() override;
    void afterOpen() override;
    void unloadDialogs() override;
    bool cleansWorkFolderOnClose() const override { return true; }
    void hidePickList() override;
    void syncFromRecord() override;

private:
    void buildInputs();
    void buildReason();
    void focusBox(bool number, int index);
    void recompute();
    void relabelFourthCase();
    void insertPriceSymbol(const QString &id);
    void clearHoseiCase(int hoseiCase);
    // One slot's case taken from the case file (the takeover of a selection and a key typed into the slot):
    // the slot cleared first when the case differs from its present one.
    void fetchCaseIntoSlot(int slot, const QString &kanri1, double kanri2);
    // Enter in a slot's 番号 box: a case key typed there is taken into the slot, an emptied one clears it; a key
    // that cannot be taken is named and the slot's own case put back. False when the key was refused.
    bool enterTypedCase(int slot);
    // The slots' cases as last fetched, loaded or cleared: what a typed key is compared with.
    void rememberSlotKeys();
    void areaDifferenceCorrection();

    int m_listOwner = -1;
    int m_registration = -1;
    bool m_listIsLocation = false;
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    QString m_masterFile;
    bool m_askSlotClear = true;
    std::array<std::pair<QString, double>, 5> m_slotKeys;
    KAN_JireiSelect *m_select = nullptr;
    QWidget *m_focusedInput = nullptr; // the input that had the focus before a tool was clicked
};

void RegisterSI_05();

} // namespace doza
