#pragma once
// The determination screen "標準価格・鑑定評価額の決定": the lot list beside the market text, the standard
// price with its route-price ratio and reasoning, the individuality rate, the appraised price and total, the
// individuality breakdown (with the Tokyo Bureau frame) and the lot's price line. The inputs are bound to the
// frame's control record, which is kept in step with the decision record (DecisionEntry) that loads, saves and
// computes the lot.
#include <QVariantList>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "approach/ui/ApproachFrame.h"
#include "determination/DecisionScreen.h"
#include "determination/IndividualityOpener.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;

namespace doza {

struct DecisionEntry;

class SI_09 : public ApproachFrame, public IndividualityOpener {
    Q_OBJECT
public:
    // The open pick list: none, 201 the conditions of vaSpread2, 401 / 402 the group / item of vaSpread4.
    enum PickId { kPickNone = 0, kPickCondition = 201, kPickGroup = 401, kPickItem = 402 };

    explicit SI_09(QWidget *parent = nullptr);
    ~SI_09() override;

    // The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row.
    Q_INVOKABLE void Disp(const QVariantList &args);
    using ApproachFrame::Disp;
    void Disp_Init(int);
    void Disp_KeisanSet();
    void Disp_StyleSet();
    void Disp_OyakoLock(bool enable);

    DecisionEntry &entry();

    // Commands.
    void DoToolCommand(const QString &id) override;
    void MenuTabClick(int index);
    void SSCommand2Click(int index);
    void Command1Click(int index); // the Tokyo breakdown text buttons
    void RosenkaClick();           // "国税庁路線価"
    void LandPriceMapClick();      // "全国地価マップ"
    void ZpfFont_Cenge(const QString &value) override;
    void CalcPrices(); // CalcRoutePriceRatio on the shown lot

    // Commands over the marked lots.
    void ClearMarkedLots();
    void BatchRecalc();
    void BatchBreakdownText();
    void Memo_Import();

    // The breakdown grid.
    void BreakdownCellChanged(int col, int row);
    void BreakdownButton(int col, int row);
    void BreakdownCellEntered(int col, int row);
    void TokyoRowsChanged();
    void TokyoFactorsChanged();
    void Copy_Vovov(int col);
    void DISP_HJN();
    void List_Disp_Kakuti(int col, int row);
    void List_Disp(int col, int row);
    void pr_fmListBox_ListEnter(const QString &line);
    int pickId() const { return m_pickId; }

    QString mst_name(int index) const;
    QVariant SI_ListInNo(int index) const;

    // The individuality-rate screen on the lot shown.
    void OpenIndividualityScreen();
    QString OpenerName() const override { return QStringLiteral("SI_09"); }
    void TakeIndividualityRate(double rate) override;

    // Input.
    void SI_SetFocus(const QString &control, int index, int keyCode) override;
    void NumberFocused(int index) override;
    void NumberEnter(int index) override;
    void NumberPlusKey(int index) override;
    void NumberLostFocus(int index) override;
    void TextFocused(int index) override;
    void TextLostFocus(int index) override;
    void TargetEnter(int) override {}
    void Check2Released() override;
    void TextChanged(int set);

    const DecisionTextLimits &limits(int set) const { return m_limits[size_t(set)]; }
    bool symbolsEnabled() const;

    // Controls by the screen's names.
    std::map<int, QLineEdit *> ImNumber1;
    std::map<int, QWidget *> ImText1; // 0 a line; 1 to 5 text boxes; 100 the lot's location (a label)
    std::map<int, QPlainTextEdit *> Texts;
    std::map<int, QPushButton *> SSCommand2, Command1;
    std::map<int, QLabel *> Label_KAKAKU, LabelMoji, MsgPanel, Label_OyakoBun, Label2, Label5;
    QLabel *LabelYouin = nullptr;
    QLabel *Label_stCalcType1 = nullptr;
    QLabel *LabelKumamoto = nullptr;
    QPushButton *sscRosankaMap = nullptr;
    QPushButton *SSCommand3 = nullptr;
    QGroupBox *FrameShuzei = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    SpreadWidget *vaSpread4 = nullptr;

protected:
    bool loadRecord() override;
    bool saveRecord() override;
    void clearRecord(int keepKey) override;
    void SetCaseEntryEnabled(bool enabled) override { Disp_OyakoLock(enabled); }
    void ApplySettingsToScreen() override;
    void initDisplay() override;
    void afterOpen() override;
    void hidePickList() override;
    void syncFromRecord() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMetaObject::Connection m_focusWatch;
    void buildSection1();
    void buildSection2();
    void buildSection3();
    void buildBreakdown();
    QPlainTextEdit *textArea(QWidget *parent, int index);
    QPushButton *command2(QWidget *parent, int index, const QString &caption, const QString &tip);
    // Runs f on the decision record with the controls' values and writes the result back.
    void onEntry(const std::function<void(DecisionEntry &)> &f);
    void setBreakdownLayout();
    void setSymbolsEnabled(bool on);
    void insertSymbol(const QString &symbol);
    // The note of a refusal just shown, which the window taking the focus back from a closing menu hides at
    // once, comes again after it.
    void noteAgainAfterMenu(QPlainTextEdit *box);
    void focusControl(const QString &control, int index);
    // Saves the shown lot as leaving it does; false when nothing was saved (a lot not read, a failed save).
    bool saveShownLot();
    template <class Prepare, class Step>
    void runMarkedBatch(const QString &question, const QString &done, const QString &none, Prepare &&prepare,
                        Step &&step);
    void breakdownText(); // Uchiwake_Set with its message
    void showPickList(SpreadWidget *grid, int col, int row, const QStringList &lines, int widthTwips, int heightTwips,
                      int id);

    std::array<DecisionTextLimits, kDecisionTextSets> m_limits{};
    int m_pickId = kPickNone;
    int m_symbolTarget = -1; // the text that takes price symbols, while it has the focus
    bool m_largeFont = false;
};

void RegisterSI_09();

} // namespace doza
