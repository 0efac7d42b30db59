#pragma once
// 現況図オプション印刷: prints the picture pages of the sites ticked in the picture entry screen's list.
#include <QPointer>
#include <array>

#include "reports/appraisal/PictureOptionPrint.h"
#include "reports/appraisal/ui/SitePrintDialog.h"

class QCheckBox;

namespace doza {

class SI_prn_02_2 : public SitePrintDialog {
    Q_OBJECT
public:
    explicit SI_prn_02_2(QWidget *parent = nullptr);
    ~SI_prn_02_2() override;

    // The picture entry screen passes itself and an empty key.
    void Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                 double dLoadName4, double dLoadName5) override;

    // nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set).
    void PRN_MAIN(int nPrintKbn) override;
    PictureOptionPrintRun &run() { return m_run; }
    SitePrintProgress &progress() override { return m_run; }

    QCheckBox *Check12 = nullptr;             // 両面印刷
    QCheckBox *Check1 = nullptr;              // 市区町村名＋所在地
    std::array<QPushButton *, 4> CSCmdBtn1{}; // 印刷開始, プレビュー, キャンセル, PDF出力

protected:
    void unload() override;

private:
    void paintOptions();

    PictureOptionPrintRun m_run;
    QPointer<QObject> m_caller;
    bool m_unloaded = false;
};

} // namespace doza
