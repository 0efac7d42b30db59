#pragma once
// The frame the other vendors' import screens share: a lot grid with a tick column, the source choice, the
// tick buttons, the listing and an import run over the ticked lots with a status line and a meter.
// Modeless; closing it forgets the register screen's remembered lot and shows the main menu again. A close
// asked for during a run stops the run after the lot in hand, then closes.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>

#include "controls/FocusOrder.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;

namespace doza {

class SpreadWidget;

// The chooser's filters, 1 to 4 ("description|pattern|..."); others give the empty text.
QString ImportFileFilter(int filterNo);
// The open dialog "ﾌｧｲﾙの参照" with the filter: the chosen path when it names an existing file, else empty.
QString ChooseImportFile(QWidget *owner, int filterNo);

struct ImportFrameOptions {
    QString formName;          // SI_OPT_5001, ...
    QString title;             // Label3 and the window's caption
    QString expectedFiles;     // Label4; none when empty
    QStringList notes;         // the note lines of SSPanel2
    QString sourcePrompt;      // Label2's first caption; no Label2 when empty
    int fileFilter = 0;        // disp_file's filter (1 to 4)
    QString missingCaption;    // Label2 when the chosen file does not exist
    bool listOnChoice = false; // 参照 empties the grid and lists the chosen file at once
    bool keyWithShiku = false; // the run reads 市区町村 from the grid too
    bool redrawOffDuringRun = false;
    bool activateVisitedRow = false;
    bool checkBeforeRows = false; // the screen's checks come before the grid's rows and ticks are looked at
    bool announceCount = false; // "n件のデータを取り込みました！" after a run that took a lot
};

class ImportFrame : public QWidget {
    Q_OBJECT
public:
    explicit ImportFrame(ImportFrameOptions options, QWidget *parent = nullptr);
    ~ImportFrame() override;

    // Shows the screen with an empty grid.
    Q_INVOKABLE virtual void Disp();

    GridModel &lots() { return m_lots; }
    const ImportFrameOptions &options() const { return m_options; }
    // 0 表示, 1 全ON, 2 全OFF, 3 取込開始, 5 参照.
    void CSCmdBtn1_Click(int index);
    void ToolbarCommand(const QString &id);
    // A double click on a cell of the lot grid: a tick flips once, measured from its value before the click.
    void vaSpread1_DblClick(int col, int row);
    // The ticked rows, kept in TickedCount.
    int MAIN_BAN();
    // The import run over the ticked rows.
    void MAIN_CNV();
    // Lets the user choose the source file (filter and follow-up from the options).
    void disp_file();

    bool running() const { return m_running; }
    bool stopRequested() const { return m_stop; }

    int TickedCount = 0;
    QToolBar *SSActiveToolBars1 = nullptr;
    QWidget *SSTitlePanel = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QWidget *SSPanel1 = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QListWidget *List1 = nullptr;
    QWidget *SSPanel2 = nullptr;
    QLabel *Label2 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    QWidget *SSPanel4 = nullptr;
    QLineEdit *Text1 = nullptr; // status line
    QProgressBar *CSMeter1 = nullptr;

protected:
    // 表示: lists the source into the grid.
    virtual void DISP_DATA() = 0;
    // 参照: by default the grid emptied when the options list on choice, then disp_file.
    virtual void ChooseSource();
    // The screen's checks before a run; false ends it (the screen has told why).
    virtual bool CheckBeforeRun() { return true; }
    // The per-lot steps of one ticked row. A failure thrown ends the run; the row keeps its tick.
    virtual void ImportLot(int row, const LotKey &key) = 0;
    // Called by ImportLot when nothing of the lot was written: the row keeps its tick and is not counted, and the
    // reason is told after the run (an empty reason: the steps have told the user already).
    void leaveOut(const QString &reason);
    // After a run that was not stopped, with the number of lots taken.
    virtual void AfterRun(int) {}
    // The screen's own steps when it closes, before the remembered lot is forgotten.
    virtual void Unloading() {}
    // A stop raised by the screen's own steps: the run ends after the lot in hand.
    void requestStop() { m_stop = true; }
    // The layout of the note panel, for a screen's own rows.
    QVBoxLayout *notePanel() const { return m_noteLayout; }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setStatus(const QString &text);

    ImportFrameOptions m_options;
    GridModel m_lots;
    ClsIME m_ime;
    QVBoxLayout *m_noteLayout = nullptr;
    bool m_running = false;
    bool m_stop = false;
    bool m_closeAfterRun = false;
    bool m_closing = false;
    bool m_leftOut = false;
    QString m_leftOutReason;
    // The tick cell and its value when the mouse went down, before the grid's own click changed it.
    int m_pressCol = -1;
    int m_pressRow = -1;
    QString m_pressValue;
};

} // namespace doza
