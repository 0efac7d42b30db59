#pragma once
// The bulk import of one comparison table (all its use districts or one) and the factor-item sets of the same
// name from a source folder into a target folder, optionally under a new name: the wizard's state without its
// window (sources, listings, page checks) and the run that copies one unit at a time through the stores in
// batch mode.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "appraisal/tables/BulkFileEntry.h"
#include "factors/FactorItemSet.h"
#include "grid/GridModel.h"

class QTemporaryDir;

namespace doza {

// The wizard's options (their indexes are the values stored in the settings).
enum BulkImportOption : int {
    kBulkFromKihon = 0,   // 基本マスタから読込
    kBulkToKihon = 1,     // データを基本マスタへ転送
    kBulkOtherFile = 2,   // 別のファイルから読込
    kBulkKouji = 3,       // the sibling appraisal system's 地価公示 jobs
    kBulkCousa = 4,       // its 地価調査 jobs
    kBulkPrevEdition = 8, // a work file of the previous edition
};

// The pages STEP 1 to STEP 5 (0 to 4).
inline constexpr int kBulkPages = 5;

// A SQL condition with its values bound as parameters.
struct BulkFilter {
    QString where; // empty: no condition
    QVariantList params;
};

class BulkImport {
public:
    BulkImport();
    ~BulkImport();
    BulkImport(const BulkImport &) = delete;
    BulkImport &operator=(const BulkImport &) = delete;

    // --- state ---
    int mode = -1; // -1 the bulk import, 0 to 4 one data kind
    int option = -1;
    QString sourceFolder; // with a trailing separator; empty until set
    QString targetFolder;
    QString fullPath; // lblFullPath: the source folder, or the database last listed
    bool listed = false;
    bool cancel = false;
    bool kinds[kBulkKinds] = {true, true, true, false, true};
    QString tableName;   // ImText1(3) 比準表名
    QString useDistrict; // ImText1(2) 用途区分
    QString newName;     // ImText1(0) the new 比準表名
    QString roDezavaPath;
    QString vovovPath;
    QString pelmarPath;
    std::vector<BulkFileEntry> files;
    int fileIndex = 0;
    // The use-district master: its items in 行番号 order and the number of each.
    QStringList useDistrictChoices;
    std::map<QString, double> useDistrictNumbers;
    // STEP 3 list vaSpread1(1): column 1 the tick ("1"), 2 用途区域, 3 比準表名/書式名, 4 条件, 5 項目名,
    // 6 用途区域番号, 7 条件番号; row 1 onwards.
    GridModel list;
    // The use-district grid of STEP 4 for the sibling appraisal system's jobs: column 1 the job's use district
    // (鑑定の用途区分), column 2 this system's use district it is imported under (blank: not imported).
    GridModel districtGrid;

    // --- what the window shows of a run ---
    std::function<void(const QString &)> onStatus;
    std::function<void(int value, int maximum)> onProgress;
    std::function<void()> onProcessEvents;

    bool IsSingleKind() const { return mode >= 0 && mode < kBulkKinds; }
    static QString KindCaption(int kind);
    static QString OptionCaption(int option);

    // --- opening and closing ---
    // Stores the mode (outside 0 to 4 the bulk import), reads the folder settings of the program folder and
    // the use-district master, creates the missing databases of the current folder and chooses the first
    // offered option.
    void Open(int wizMode);
    // Writes the choices to the current folder's "Vovov.ini" and the folder inputs to the program folder's.
    void Close();
    bool CurrentIsKihon() const;
    bool OptionOffered(int opt) const;
    // Whether the previous edition's folder names a work-data folder of that edition (参照 check).
    static bool IsPrevEditionFolder(const QString &folder);

    // --- STEP 1 ---
    void ChooseOption(int opt);
    void ChooseFile(int index);
    void SetFolders();
    void FillSourceFileList();
    QString CatalogPath() const;

    // --- drop lists and listings ---
    QString SourceTablesPath() const;
    QString SourceItemSetsPath(int kind) const;
    QStringList TableNameChoices() const; // ImText1(3)
    QStringList KuikiChoices();           // ImText1(2): FillKuikiList (empties the use-district grid)
    QStringList NewNameChoices() const;   // ImText1(0)
    BulkFilter BuildFilter(int kind) const;
    // Fill the list; false (after the message) when the source database is missing.
    bool ListSourceTables(const BulkFilter &filter);
    bool ListSourceItemSets(int kind, const BulkFilter &filter);
    // 全表示: the folders again and, in the single-kind mode, the whole source listed.
    void ListAll();
    void TickAll(bool on);
    bool RowTicked(int row) const;

    // --- checks: the message of the first failing rule for the page being left, empty when it passes ---
    QString CheckPage(int page) const;

    // --- the run ---
    enum class RunEnd { Completed, Cancelled, Abandoned };
    RunEnd RunImport();

    // The use district under which a source use district is stored, and the table name of the target.
    QString MapUseDistrict(const QString &text) const;
    QString NewTableName(const QString &own) const;

    // --- the sibling appraisal system's jobs (options 3 and 4) ---
    bool IsJobOption() const { return option == kBulkKouji || option == kBulkCousa; }
    // The job's HI_HJN.MDB itself (only read, through a converted copy).
    QString JobTablesPath() const;
    // Fills the use-district grid with the job's use districts of the chosen table (leaving STEP 3).
    void FillUseDistrictMap();
    bool IsMappedUseDistrict(const QString &text) const;
    // Builds the item sets of one of SI_YOU_1.MDB to SI_YOU_4.MDB of the current folder from the installed
    // templates for the assigned use districts.
    void BuildItemSetsFromTemplates(const QString &fileName);

private:
    QString checkStep(int page) const;
    QString checkStepFile(int page) const;
    QString checkFolders() const;
    bool guarded(const std::function<void()> &step);
    bool checkCancel();
    void status(const QString &text);
    void progress(int value, int maximum);
    double useDistrictNumber(const QString &text) const;
    void copyTables();
    void copySetsOfKind(int kind);
    void copyItemSets(int kind);
    void readUseDistrictMaster();
    void createMissingDatabases();
    void stageSource();
    QString currentIni() const;

    // The job's databases converted to this system's layout, made when first needed for a source folder.
    QString jobStage() const;
    // A file of the previous edition's folder as it is read: a converted copy when it is an Access file (the
    // original when that cannot be converted), else the file itself.
    QString prevEditionFile(const QString &path) const;

    QString m_runSource; // the source of the run (a read copy for the previous edition)
    std::unique_ptr<QTemporaryDir> m_stage;
    mutable std::unique_ptr<QTemporaryDir> m_jobStage;
    mutable QString m_jobStagedFor;
    mutable std::unique_ptr<QTemporaryDir> m_prevStage;
};

} // namespace doza
