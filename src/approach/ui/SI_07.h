#pragma once
// The cost-approach screen "原価法": the lot list beside the adopted development case, its breakdown into raw
// land, works and incidental costs, the effective-land ratio, area difference, maturity correction and the
// cost price, with the method and the reason text of the lot shown. Every input is bound to the screen's
// ApproachScreen record, which Load_SI_07, Save_SI_07, Keisan_SI_07 and GetCase_SI_07 fill and read.
#include <QVariantList>
#include <map>
#include <vector>

#include "approach/ui/ApproachFrame.h"
#include "cases/CardBuffer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace doza {

// One line of the development-case pick list and the case key read back from it (byte positions in code
// page 932).
QString DevelopmentCaseListLine(const QString &caseNo, double value4, double value5, const QString &kanri1,
                                double kanri2, const QString &location);
void DevelopmentCaseKeyOfLine(const QString &line, QString &kanri1, double &kanri2);

// The reason box's limits by font and report style.
struct CostReasonLimits {
    int bytesPerLine;
    int lines;
    int maxLength;
    const char *label;
    int widthTwips;
    int heightTwips;
    int fontSize;
};
CostReasonLimits CostReasonLimitsFor(int reportFormat, bool largeFont);

// The input the Enter key moves to from an ImNumber1 ("ImNumber1") or ImText1 ("ImText1") input; the same
// control and index when the focus stays.
CardAddress CostEnterNext(const QString &control, int index);

class SI_07 : public ApproachFrame {
    Q_OBJECT
public:
    enum class PickMode { None, DevelopmentCase };

    explicit SI_07(QWidget *parent = nullptr);
    ~SI_07() override;

    // The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row. Without
    // arguments (the case master coming back) the screen's own lot key copy is opened.
    Q_INVOKABLE void Disp(const QVariantList &args);
    using ApproachFrame::Disp;
    void Disp_Init(int);

    // The toolbar dispatcher; buttons call it with "ID_前の宅地" and "ID_次の宅地".
    void DoToolCommand(const QString &id) override;
    // MenuTab(2) is this screen's own tab; the others leave for their screen.
    void MenuTabClick(int index);
    void SSCommand2Click(int index);

    // Input.
    void SI_SetFocus(const QString &control, int index, int keyCode) override;
    void NumberFocused(int index) override;
    void NumberEnter(int index) override;
    void NumberPlusKey(int index) override;
    void TextFocused(int index) override;
    void TargetEnter(int index) override; // ImNumber2
    void NumberLeftTyped(const CardAddress &input) override;
    void OptionClick(int index);
    void Check1Click();
    void Check2Released() override;
    void ReasonChanged();
    void ZpfFont_Cenge(const QString &option) override;
    QVariant SI_ListInNo(int index) const;
    QString mst_name(int index) const;

    // The development case.
    void LOAD_SI_Z01();
    void pr_fmListBox_ListEnter(const QString &item);
    void ClearDevelopmentCase();
    void OpenCaseMaster();

    // Commands over the marked lots.
    bool AnyLotMarked() const;
    void ClearMarkedLots();
    void BulkNotApplicable();

    PickMode pickMode() const { return m_pickMode; }
    const CostReasonLimits &reasonLimits() const { return m_limits; }

    // Controls by the screen's names.
    std::vector<QLineEdit *> ImText1;    // 0, 1 (2 is the reason box below)
    QPlainTextEdit *Reason = nullptr;    // ImText1(2)
    std::vector<QLineEdit *> ImNumber1;  // 0..20
    std::vector<QLineEdit *> ImNumber2;  // 0..1
    std::vector<QRadioButton *> Option1; // 0..3
    QCheckBox *Check1 = nullptr;         // Check1(0)
    std::map<int, QPushButton *> SSCommand2;
    QLabel *LabelMoji = nullptr;
    QLabel *MsgPanel0 = nullptr;
    QLabel *MsgPanel1 = nullptr;

protected:
    bool loadRecord() override;
    bool saveRecord() override;
    void clearRecord(int keepKey) override;
    void SetCaseEntryEnabled(bool enabled) override;
    void ApplySettingsToScreen() override;
    void initDisplay() override;
    void afterOpen() override;
    void hidePickList() override;
    void syncFromRecord() override;
    bool event(QEvent *event) override;

private:
    void buildInputs();
    void buildReason();
    QPushButton *commandButton(QWidget *parent, int index, const QString &caption, const QString &tip);
    void focusBox(const CardAddress &a);
    void recompute();
    void colourOptions();
    void areaDifferenceCorrection();
    void showCaseList();
    void relockChildLot();

    PickMode m_pickMode = PickMode::None;
    CostReasonLimits m_limits{};
    double m_focusValue = 0;
};

void RegisterSI_07();

} // namespace doza
