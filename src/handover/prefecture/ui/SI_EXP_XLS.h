#pragma once
// The prefectural output screen: one page with the output folder, the tick buttons and the list of the work
// file's lots (modes 0 and 2) or of its time-correction-rate rows (mode 1); the start button hands the ticked
// rows to the writer of the mode. Modal. The folder is kept in the program's Vovov.ini for all three modes, only
// by a successful browse.
#include <QString>
#include <functional>
#include <vector>

#include "handover/prefecture/PrefExport.h"
#include "handover/prefecture/ui/PrefGridForm.h"
#include "lots/LotKey.h"

class QFrame;

namespace doza {

class Database;
class Recordset;

// 0 price-list workbook, 1 time-correction-rate workbook, 2 標準宅地.txt.
QString PrefExportCaption(int mode);
QString PrefExportFolderLine(int mode);

class SI_EXP_XLS : public PrefGridForm {
    Q_OBJECT
public:
    explicit SI_EXP_XLS(QWidget *parent = nullptr);
    ~SI_EXP_XLS() override;

    // Remembers the mode, sets the screen up and shows it modally.
    Q_INVOKABLE void Disp(int mode);
    // What Disp does before it shows the screen.
    void InitExportScreen(int mode);

    int municipalityNo() const { return m_shikuNo; }
    QString municipalityCode() const { return m_shikuCode; }
    // The lot keys of the ticked rows, top to bottom.
    std::vector<LotKey> TickedLotKeys() const;

    void CmdOk_Click();
    void Command1_Click();

    // The writers of the three modes, handed the ticked rows and the folder.
    void ExportPriceList();
    void ExportTimeRateList();
    void ExportTakuchiText();
    // The text with the fill appended until it is longer than `length`, then its first `length` characters.
    static QString PadRight(const QString &text, int length, const QString &fill);

    void LoadSaveExcelFolder();
    void SaveSaveExcelFolder();

    QFrame *PanWiz0 = nullptr;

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

    int m_shikuNo = 0;
    QString m_shikuCode;
};

void RegisterSI_EXP_XLS();

} // namespace doza
