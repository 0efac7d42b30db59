#pragma once
// What the four case list print dialogs share (【印刷】 … 一覧印刷): the menu, the title, the paper choice and check
// boxes their row of ListFrameTraits names, the four buttons and the status line with the meter, the options
// read when the dialog opens and saved when it unloads, and the run over the ticked rows of the calling form's
// list grid "vaSpread1" (the case data list).
#include <functional>
#include <map>
#include <memory>

#include "reports/cards/lists/CaseListFrame.h"
#include "reports/ui/PrintDialogParts.h"

class QRadioButton;
class QVBoxLayout;

namespace doza {

class CaseListPrintDialog : public PrintRunDialog {
    Q_OBJECT
public:
    ~CaseListPrintDialog() override;

    // 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力.
    void command(int index);
    // menu01_01: 1 印刷設定, 3 プリンターの設定, 5 終了 (the short menu: 1 印刷設定, 3 終了).
    void menuCommand(int index);

    CaseListRun &run() { return *m_run; }

    std::map<int, QRadioButton *> SSOptPaperSize;

protected:
    CaseListPrintDialog(std::unique_ptr<CaseListRun> run, QWidget *caller, QWidget *parent);
    // Lays out the common controls; `extra` (may be empty) adds a dialog's own options below the title.
    void build(const std::function<void(QVBoxLayout *)> &extra = {});
    // An option button of a group, recoloured as the dialog's row says.
    QRadioButton *addOption(QWidget *box, const QString &name, int index, const QString &caption);
    // The options of the controls into the run.
    virtual void readControls();

    SitePrintProgress &progress() override { return m_run->progress; }
    void unload() override;

private:
    std::unique_ptr<CaseListRun> m_run;
};

} // namespace doza
