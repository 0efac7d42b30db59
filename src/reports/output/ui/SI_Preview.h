#pragma once
// The preview window "印刷イメージ": the pages of a preview job, paged through and zoomed, and printed
// whole or by the shown page in a number of copies. It keeps its zoom mode, zoom and copies in "Vovov.ini"
// of the program folder, section "SI_Preview".
#include "reports/output/PrintJob.h"
#include "reports/output/ui/PreviewView.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace doza {

// Makes the printer document the preview prints into (one per copy).
using PrinterSinkMaker = std::function<std::unique_ptr<PageSink>()>;

class SI_Preview : public QDialog {
    Q_OBJECT
public:
    explicit SI_Preview(QWidget *parent = nullptr);

    // The window of a preview job over the owner. One window serves job after job, since building its
    // controls costs more than drawing the first page; nullptr while it is up (a job started from it then
    // opens a window of its own).
    static SI_Preview *ForJob(QWidget *owner);
    // The job is over: the window lets its pages go and leaves the loaded forms until its next job.
    void EndJob();

    // The ended document and where its prints go.
    void setPages(std::vector<ReportPage> pages);
    void setPrinterSinkMaker(PrinterSinkMaker maker) { m_printerSink = std::move(maker); }

    // Shows page 1 and sets the page buttons for the document.
    void Refresh_Botton();
    // Restores the window and its saved state and shows it modally.
    void Disp();

    QWidget *picTitle;
    QPushButton *CsCmdPrintAll;    // "全て印刷(&P)"
    QPushButton *CsCmdPrintSingle; // "表示ﾍﾟｰｼﾞのみ印刷(&P)"
    QSpinBox *ImNumber1;           // copies ("部数")
    QComboBox *cmbZoomMode;
    QComboBox *cmbZoom;
    QPushButton *cmdClose;
    QPushButton *cmdPageSetup; // hidden
    PreviewView *VsP;
    QWidget *Picture1;
    QToolButton *Command4; // first page
    QToolButton *Command3; // previous
    QToolButton *Command2; // next
    QToolButton *Command1; // last
    QLabel *lblPage;
    QLabel *lblMaxPage;
    QLabel *LblPaperInfo; // hidden

    static const QString kFormName;

public Q_SLOTS:
    void done(int result) override;

private:
    void showPaperInfo();
    void updatePageLabel();
    void stepButtons();
    void onFirst();
    void onPrevious();
    void onNext();
    void onLast();
    void onZoomMode(int index);
    void onZoomText(const QString &text);
    void onViewZoom(double percent);
    int copies() const;
    void printAll();
    void printShown();
    // Prints pages from..to (1-based) once per copy; stops at the first document that fails.
    void printPages(int from, int to);

    PrinterSinkMaker m_printerSink;
};

} // namespace doza
