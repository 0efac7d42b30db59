#pragma once
// 現況図オプション印刷: prints the picture pages of the sites ticked in the picture entry screen's list.
#include <QDialog>
#include <QPointer>
#include <array>
#include <map>

#include "reports/appraisal/PictureOptionPrint.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace doza {

class SI_prn_02_2 : public QDialog {
    Q_OBJECT
public:
    explicit SI_prn_02_2(QWidget *parent = nullptr);
    ~SI_prn_02_2() override;

    // (caller, 市区町村№, 市区町村, 標準宅地番号, 番号１, 番号２): the picture entry screen passes itself and an empty
    // key. Shows the dialog modally.
    Q_INVOKABLE void Disp(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                          double dLoadName4, double dLoadName5);
    void Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                 double dLoadName4, double dLoadName5);

    // nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set).
    void PRN_MAIN(int nPrintKbn);
    void Tool_Command(const QString &id);
    QAction *tool(const QString &id) const;
    PictureOptionPrintRun &run() { return m_run; }

    QCheckBox *Check12 = nullptr;             // 両面印刷
    QCheckBox *Check1 = nullptr;              // 市区町村名＋所在地
    std::array<QPushButton *, 4> CSCmdBtn1{}; // 印刷開始, プレビュー, キャンセル, PDF出力
    QToolBar *toolBar = nullptr;
    QLabel *statusLine = nullptr;
    QProgressBar *meter = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void command(int index);
    void paintOptions();
    void showProgress();
    void unload();

    PictureOptionPrintRun m_run;
    QPointer<QObject> m_caller;
    std::map<QString, QAction *> m_tools;
    bool m_unloaded = false;
};

} // namespace doza
