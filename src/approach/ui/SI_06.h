#pragma once
// The income-approach screen "収益還元法": the lot list beside the direct-method and indirect-method cases, the
// income chain, the capitalization rate and the income value (section 1) and the reason why no income value
// can be found (section 2) of the lot shown. Every input is bound to the screen's ApproachScreen record, which
// Load_SI_06, Save_SI_06, Keisan_SI_06 and the case fetches fill and read.
#include <QVariantList>
#include <map>
#include <vector>

#include "common/ReportingErrors.h"
#include "approach/ui/ApproachFrame.h"
#include "cases/CardBuffer.h"
#include "cases/CaseMasterCommon.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class SI_06 : public ApproachFrame {
    Q_OBJECT
public:
    // Who filled the pick list.
    enum class ListOwner { None, LocationCode, DirectCases, IndirectCases };

    explicit SI_06(QWidget *parent = nullptr);
    ~SI_06() override;

    // The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row. Without
    // arguments (a case master coming back) the screen's own lot key copy is opened.
    Q_INVOKABLE void Disp(const QVariantList &args);
    using ApproachFrame::Disp;

    void DoToolCommand(const QString &id) override;
    void SSCommand1Click(int index) override;
    // MenuTab(1) is this screen: it selects the first section; the others leave for their screens.
    void MenuTabClick(int index);
    void SSCommand2Click(int index);

    // Cases.
    void LOAD_SI_S01();
    void LOAD_SI_S02();
    void pr_fmListBox_ListEnter(const QString &item);
    void ClearCaseData(int which); // 2 direct, 3 indirect
    void SetNewOpenBtnEnable();
    void DispLabelShuekiBun();
    void OpenCaseMaster(int button); // 7, 8, 9

    // Method options and marks.
    void OptionClick(int index);
    void Check1Click();
    void Check2Released() override;

    // Input.
    void SI_SetFocus(const QString &control, int index, int keyCode) override;
    static QString mst_name(int index);
    static int SI_ListInNo(int index);
    void NumberFocused(int index) override;
    void NumberEnter(int index) override;
    void NumberPlusKey(int index) override;
    void TextFocused(int index) override;
    void TextLostFocus(int index) override;
    void TargetEnter(int index) override; // ImNumber2
    void ReasonChanged();
    void ZpfFont_Cenge(const QString &option) override;

    // Bulk commands over the marked lots.
    void ClearMarkedLots();
    void AdoptDirectForMarkedLots();
    void MarkLotsNotComputable();

    ListOwner listOwner() const { return m_listOwner; }
    int registrationBox() const { return m_registration; }

    // Controls by the screen's names (gaps null).
    std::vector<QLineEdit *> ImText1;    // 0..3; 4 is the reason box below
    QPlainTextEdit *Reason = nullptr;    // ImText1(4)
    std::vector<QLineEdit *> ImNumber1;  // 0..35
    std::vector<QLineEdit *> ImNumber2;  // 0..2
    std::vector<QRadioButton *> Option1; // 0..3
    QCheckBox *Check1 = nullptr;         // Check1(0), the area mark
    std::map<int, QPushButton *> SSCommand2;
    QLabel *Label2_0 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *LabelMoji = nullptr;
    std::map<int, QLabel *> MsgPanel; // 0..2
    QWidget *SSPanel1 = nullptr;

protected:
    bool numberPageKey(int index, int key) override;
    bool loadRecord() override;
    bool saveRecord() override;
    void clearRecord(int keepKey) override;
    void SetCaseEntryEnabled(bool enabled) override;
    void ApplySettingsToScreen() override;
    void initDisplay() override;
    void hidePickList() override;
    void syncFromRecord() override;

private:
    bool loadCaseList(ListOwner owner, const QString &file, const QString &header, const QString &values,
                      const QString &first, const QString &trailer, const QString &kind);
    void buildInputs();
    void buildReason();
    QLineEdit *textBox(QWidget *parent, int index);
    QHBoxLayout *caseKeyRow(QWidget *panel, int text, int number);
    void focusBox(bool number, int index);
    void recompute();
    void afterRecordChange();
    void selectMethod(int index);
    void recolourOptions();
    void showCaseList(bool direct);
    void areaDifferenceCorrection();
    void clearScreen();
    void reactivate(int row);

    ListOwner m_listOwner = ListOwner::None;
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    int m_registration = -1;
    QString m_masterFile;
    QString m_remembered; // the text of the number input on entry
};

// The key of a direct-method case linked to the lot (宅地番号 and page 1 values 4 and 5 of the card); false when
// none or when the file is missing. A file that cannot be read is thrown as DbError.
bool FindDirectCaseForLot(const QString &lotNo, double lotNo1, double lotNo2, QString &kanri1, double &kanri2);

void RegisterSI_06();

} // namespace doza
