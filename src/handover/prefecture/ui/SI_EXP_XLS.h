#pragma once
// The prefectural output screen: one page with the output folder, the tick buttons and the list of the work
// file's lots (modes 0 and 2) or of its time-correction-rate rows (mode 1); the start button hands the ticked
// rows to the writer of the mode. Modal. The folder is kept in the program's Vovov.ini for all three modes.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "grid/GridModel.h"
#include "handover/prefecture/PrefExport.h"
#include "lots/LotKey.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class Database;
class Recordset;
class SpreadWidget;

// 0 price-list workbook, 1 time-correction-rate workbook, 2 標準宅地.txt.
QString PrefExportCaption(int mode);
QString PrefExportFolderLine(int mode);

class SI_EXP_XLS : public QDialog {
    Q_OBJECT
public:
    explicit SI_EXP_XLS(QWidget *parent = nullptr);
    ~SI_EXP_XLS() override;

    // Remembers the mode, sets the screen up and shows it modally.
    Q_INVOKABLE void Disp(int mode);
    // What Disp does before it shows the screen.
    void InitExportScreen(int mode);

    int mode() const { return m_mode; }
    GridModel &grid() { return m_grid; }
    int municipalityNo() const { return m_shikuNo; }
    QString municipalityCode() const { return m_shikuCode; }
    // The lot keys of the ticked rows, top to bottom.
    std::vector<LotKey> TickedLotKeys() const;

    void CmdOk_Click();
    void Command1_Click();
    void CmdCheck_Click(int index);
    void Spd_DblClick(int col, int row);
    bool Spd_MouseUp(Qt::KeyboardModifiers modifiers);

    // The writers of the three modes, handed the ticked rows and the folder.
    void ExportPriceList();
    void ExportTimeRateList();
    void ExportTakuchiText();
    // The text with the fill appended until it is longer than `length`, then its first `length` characters.
    static QString PadRight(const QString &text, int length, const QString &fill);

    void LoadSaveExcelFolder();
    void SaveSaveExcelFolder();

    QFrame *PanWiz0 = nullptr;
    std::map<int, QLabel *> Label1; // 7 the folder line
    QLineEdit *imTxt0 = nullptr;
    QPushButton *Command1_0 = nullptr;
    std::array<QPushButton *, 3> CmdCheck{};
    SpreadWidget *Spd = nullptr;
    QFrame *PanCtl = nullptr;
    QPushButton *CmdOk = nullptr;
    QPushButton *CmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void SetExportCaptions();
    void InitLotGrid();
    void InitRateGrid();
    void ListRegisterLots();
    void ListRateLots();
    bool loadMunicipality();
    void listRows(const std::function<QString(int shikuNo)> &dbName,
                  const std::function<void(const QString &, Database &)> &make, const QString &sql,
                  const std::function<void(Recordset &)> &fill);
    PrefExportRequest request() const;
    void finish();

    int m_mode = 0;
    int m_shikuNo = 0;
    QString m_shikuCode;
    GridModel m_grid;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
    bool m_finished = false;
};

void RegisterSI_EXP_XLS();

} // namespace doza
