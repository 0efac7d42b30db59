#pragma once
// The appraised-price list dialog "【メモ価格印刷】": the client layout, what is printed, the numbering, titles,
// price point, block name, submission date, print options and the use districts' print names, over the ticked
// lots of the memo-price screen that opened it.
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "grid/GridModel.h"
#include "reports/pricelists/AppraisedPriceList.h"
#include "reports/ui/PrintDialogParts.h"
#include "settings/ChoiceMasters.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace doza {

class ClsIME;
class FloatingListGuard;
class SpreadWidget;

class SI_prn_03 : public UnloadOnceDialog, private ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_prn_03(QWidget *parent = nullptr);
    ~SI_prn_03() override;

    // (caller, municipality number, name, lot number, number 1, number 2): the memo-price screen passes itself;
    // the key values are not read. Shown modally.
    Q_INVOKABLE void Disp(QObject *caller, double cityNo = 0, const QString &city = QString(),
                          const QString &lotNo = QString(), double lotNo1 = 0, double lotNo2 = 0);
    // What Disp does before the dialog is shown.
    void Prepare(QWidget *caller);

    // ID_戻る, ID_印刷設定, ID_印刷, ID_プレビュー, ID_PDF出力, ID_プリンターの設定.
    void Tool_Command(const QString &id);
    void PRN_MAIN(int mode);
    void Disp_Init();
    QAction *tool(const QString &id) const;

    // Enter in a code field, the pick list's double click, a code field getting the focus.
    void CodeEntered(int index);
    void ListChosen(int row);
    void CodeFocused(int index);

    AppraisedPriceListOptions &options() { return m_options; }
    AppraisedPriceListRun &run() { return m_run; }
    const PriceListTitle &title() const { return m_title; }

    std::array<QRadioButton *, kPriceListLayoutButtons> Option1{};
    std::array<QRadioButton *, 3> Option2{};
    std::array<QRadioButton *, 3> Option3{};
    std::array<QCheckBox *, 10> Check1{};
    std::array<QLineEdit *, 7> ImNumber1{};
    std::array<QLineEdit *, 6> ImText1{};
    QLabel *lblBlock = nullptr; // "ブロック・団体名"
    QWidget *SSPanelDate = nullptr;
    QWidget *SSPanelTochigi = nullptr;
    QLabel *SSPanelNendo = nullptr; // "←年注意"
    GridModel cities;               // vaSpread1
    GridModel work;                 // vaSpread2
    GridModel useNames;             // vaSpread3
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    SitePrintProgress &progress() override { return m_progress; }
    // The options read from the controls and saved, and the input method let go.
    void unload() override;

private:
    void build();
    void controlsToOptions();
    void optionsToControls();
    void paintChoices();
    void yearCheck();
    void showProgress();
    QString masterPath(int index) const;
    QLineEdit *nameField(int index) const;

    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void ShowEmptyHint(const QString &hint) override;
    void SetListBackColor(QRgb color) override;

    AppraisedPriceListOptions m_options;
    PriceListTitle m_title;
    SitePrintProgress m_progress;
    AppraisedPriceListRun m_run{m_options, work, m_progress};
    QPointer<QWidget> m_caller;
    std::unique_ptr<ClsIME> m_ime;
    std::array<QString, 7> m_tags; // the code fields' values when they got the focus
    int m_listOwner = -1;
    QString m_listPath;
    FloatingListGuard *m_listGuard = nullptr;
};

void RegisterSI_prn_03();

} // namespace doza
