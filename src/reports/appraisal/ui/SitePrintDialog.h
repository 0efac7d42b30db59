#pragma once
// The frame the site print dialogs share: the tool bar (戻る, 印刷設定 under the dialog's form name, プリンター
// の設定), the caption, the dialog's own options, a row of command buttons whose first four are 印刷開始,
// プレビュー, キャンセル and PDF出力, the status line and the meter that follow the run.
#include <QDialog>
#include <QList>
#include <map>

class QAction;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;

namespace doza {

class GridModel;
struct SitePrintProgress;

class SitePrintDialog : public QDialog {
    Q_OBJECT
public:
    // (caller, 市区町村№, 市区町村, 標準宅地番号, 番号１, 番号２): prepares the dialog for them and shows it modally.
    Q_INVOKABLE void Disp(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                          double dLoadName4, double dLoadName5);
    // Everything Disp does before it shows the dialog.
    virtual void Prepare(QObject *caller, double dLoadName1, const QString &szLoadName2, const QString &szLoadName3,
                         double dLoadName4, double dLoadName5) = 0;
    // nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set); a dialog may know more.
    virtual void PRN_MAIN(int nPrintKbn) = 0;
    void Tool_Command(const QString &id);
    QAction *tool(const QString &id) const;

    QToolBar *toolBar = nullptr;
    QLabel *statusLine = nullptr;
    QProgressBar *meter = nullptr;

protected:
    // formName: the name its print settings are kept under.
    SitePrintDialog(const QString &formName, const QString &title, QWidget *parent);

    // The run the dialog shows.
    virtual SitePrintProgress &progress() = 0;

    QVBoxLayout *mainLayout() const { return m_layout; }
    // Adds the command buttons, the status line and the meter below the options.
    QList<QPushButton *> addCommandRow(const QList<QString> &captions);
    // 0 prints and closes, 1 previews, 2 closes, 3 asks the PDF file, prints to it and closes; nothing while a
    // run goes.
    virtual void command(int index);
    // Saves what the dialog keeps once, when it goes.
    virtual void unload() = 0;
    void showProgress();
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

    // A chosen option stands out in white on red; an unchosen check box reads dark blue, an option black.
    static void paintChoice(QWidget *control, bool chosen, bool isCheck);
    // The list grid the caller holds under the name, or none.
    static GridModel *callerList(QObject *caller, const QString &gridName);

private:
    void printPdf();

    QString m_formName;
    QVBoxLayout *m_layout = nullptr;
    std::map<QString, QAction *> m_tools;
};

} // namespace doza
