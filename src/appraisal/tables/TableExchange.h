#pragma once
// The exchange wizard's work outside its window: comparison tables (kind 0) or factor-item sets of one kind
// (1 to 4) copied between the basic master folder, the open work file and another work file, unit by unit
// through the kind's working record and its store in batch mode, so that the store's key rules and overwrite
// question apply. The form binds its pages to this state and calls these steps.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace doza {

class HijunTable;

// The operations of STEP 2 (SSOption1).
enum ExchangeOperation : int {
    kExchangeNone = -1,
    kExchangeFromKihon = 0,     // 基本マスタから読込
    kExchangeToKihon = 1,       // データを基本マスタへ転送
    kExchangeFromOtherFile = 2, // 別のファイルから読込
};

// "比準表", "地域格差", "個性率", "比準項目(旧)", "比準項目" (the captions of the kinds).
QString ExchangeKindCaption(int kind);

// One row of the STEP 3 list (vaSpread1).
struct ExchangeUnit {
    bool marked = true;
    QString youtoKuiki; // 用途区域
    QString name;       // 比準表名 (kind 0) or 書式名
    QString joken;      // 条件 (kind 0)
    QString komoku;     // 項目名 (kind 0)
    double youtoKuikiNo = 0;
    double jokenNo = 0;
};

// One row of the STEP 4 name map (vaSpread2).
struct ExchangeNameRow {
    bool marked = false;
    QString source; // 取込元
    QString target; // 取込先
};

// An entry of the work-file list (Combo1(1)).
struct ExchangeWorkFile {
    QString text;
    long number = 0;
};

// A page check that failed: the page to show and its message.
struct ExchangeCheck {
    int page;
    QString message;
};

enum class ExchangeEnd {
    Completed, // "完了しました。"
    Cancelled, // "処理を中止しました。"
    Abandoned, // the retry box was answered with Cancel; no further message
};

class TableExchange {
public:
    // kind 0 copies through `editor` (the calling comparison-table editor's record; a record of its own when
    // null), kinds 1 to 4 through the kind's working record. The stores run in batch mode for the life of
    // the object.
    explicit TableExchange(int kind, HijunTable *editor = nullptr);
    ~TableExchange();
    TableExchange(const TableExchange &) = delete;
    TableExchange &operator=(const TableExchange &) = delete;

    int kind() const { return m_kind; }
    int operation() const { return m_operation; }
    const QString &sourceFolder() const { return m_source; }
    const QString &targetFolder() const { return m_target; }
    bool listed() const { return m_listed; }
    // The database last listed (lblFullPath).
    const QString &listedPath() const { return m_listedPath; }

    // A work file is open: the current folder is not the basic master folder. Operations 0 and 1 need one.
    bool WorkFileOpen() const;
    bool OperationEnabled(int operation) const;
    // The operation chosen on opening: 0 with a work file open, 2 otherwise.
    int DefaultOperation() const;

    // The option click: forgets the listing and computes the folders. The caller shows and fills the
    // work-file list for operation 2.
    void SelectOperation(int operation);
    // The work-file list: the prompt entry (number 0) first, then every catalogue row with a title or a year.
    // A missing catalogue is reported and gives the prompt entry only.
    std::vector<ExchangeWorkFile> FillWorkFileList() const;
    // The entry of that number chosen (0: the prompt entry). Any real entry forgets the listing.
    void ChooseWorkFile(long number);
    long chosenWorkFile() const { return m_workFileNo; }
    void SetFolders();

    // STEP 3 filter inputs ImText1(2) 用途区分 and ImText1(3) 比準表名.
    QString kuikiFilter;
    QString nameFilter;

    // 抽出 (filtered) and the unfiltered listing of 全表示 and of the first entry to STEP 3.
    void ListSource(bool filtered);
    // 全表示: the folders computed again, then the unfiltered listing when the source is known.
    void ShowAll();
    // Entering STEP 3 lists the whole source unless it has been listed.
    void EnterListPage();

    std::vector<ExchangeUnit> units;
    void MarkAllUnits(bool marked);
    void SetUnitMarked(int index, bool marked);

    std::vector<ExchangeNameRow> nameMap;
    // The distinct table names of the target folder's SI_HJN.MDB, offered in every 取込先 cell.
    QStringList targetChoices;
    void BuildNameMap();
    QString MapTargetName(const QString &name) const;
    void MarkAllNames(bool marked);
    // 取込先と同じ; false (after the message) when no map row is marked.
    bool CopySameName();

    // Drop-list choices of STEP 3: 用途区域 of the source's SI_HJN.MDB (restricted to the name input), and
    // the source's names of the kind.
    QStringList KuikiChoices() const;
    QStringList NameChoices() const;

    // The checks of every page at 開始; the first failing page, if any.
    std::optional<ExchangeCheck> CheckPages() const;

    // What the run reports while it works; all optional.
    std::function<void(const QString &)> onStatus;
    std::function<void(int value, int maximum)> onMeter;
    // Called before each unit: the window processes its events here, so 中止 can set the cancel flag.
    std::function<void()> onPending;

    bool cancelRequested = false;
    // 開始 after the checks passed: the run over the marked units. The caller checks first.
    ExchangeEnd RunExchange();

    // Closing: the batch mode ends and the choices go to [SI_WizHijun] of the current folder's Vovov.ini.
    void Close();

private:
    QString sourceDb() const;
    QString targetDb() const;
    QString dbIn(const QString &folder) const;
    // A run step repeated while the retry box says OK; false when it was answered with Cancel.
    bool step(const std::function<void()> &work);
    // The 中止 question before each unit; true when the loop ends.
    bool stopHere();
    void copyTables();
    void copyItemSets();
    void meter(int value, int maximum) const;
    void status(const QString &text) const;

    int m_kind;
    HijunTable *m_editor;
    std::unique_ptr<HijunTable> m_ownTable;
    int m_operation = kExchangeNone;
    long m_workFileNo = 0;
    QString m_source;
    QString m_target;
    QString m_listedPath;
    bool m_listed = false;
    bool m_closed = false;
};

} // namespace doza
