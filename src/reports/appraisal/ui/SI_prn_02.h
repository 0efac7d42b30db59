#pragma once
// 標準宅地調書印刷: prints the record page of the register screen's site, or of the sites ticked in the register
// list, each followed by its location map and picture pages when asked.
#include <QPointer>
#include <array>

#include "reports/appraisal/LotRecordPrint.h"
#include "reports/appraisal/ui/SitePrintDialog.h"

class QCheckBox;
class QRadioButton;

namespace doza {

class SI_prn_02 : public SitePrintDialog {
    Q_OBJECT
public:
    explicit SI_prn_02(QWidget *parent = nullptr);
    ~SI_prn_02() override;

    // The register screen passes its site, the register list itself and 0, "", "", 0, 0.
    void Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                 double dLoadName4, double dLoadName5) override;

    // nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set), 3 workbook (folder taken).
    void PRN_MAIN(int nPrintKbn) override;
    LotRecordPrintRun &run() { return m_run; }
    SitePrintProgress &progress() override { return m_run; }

    std::array<QRadioButton *, 3> SSOption1{}; // ページ番号: 印刷しない, 整理番号, 略称
    QCheckBox *Check4 = nullptr;               // 標準宅地位置図を印刷する
    QCheckBox *Check3 = nullptr;               // H14熊本仕様
    QCheckBox *Check1 = nullptr;               // 市区町村名＋所在地
    QLabel *Label_SONOTA_OPT_0 = nullptr;
    QLabel *Label_SONOTA_Check114 = nullptr;
    std::array<QPushButton *, 5> CSCmdBtn1{}; // 印刷開始, プレビュー, キャンセル, PDF出力, Exce出力

protected:
    void command(int index) override;
    void unload() override;

private:
    void printExcel();
    void controlsToOptions();
    void optionsToControls();
    void paintOptions();

    LotRecordPrintRun m_run;
    QPointer<QObject> m_caller;
    bool m_prepared = false;
    bool m_unloaded = false;
};

} // namespace doza
