#pragma once
// The case data list without its screen: the kind and case file it is set to, its list and extraction sheets,
// the fill in force (last button, last search code), the card that opened it, and the routines every batch
// command shares (the tick column, CheckCancel, SaveCallerCard, RefreshListRow, RerunLastSearch,
// FindCardCaseRow). The screen KAN_JireiIchiran shows one of these; the cards use dataList() to lay out,
// search and sort their own sheets without showing it.
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "cases/datalist/ListKinds.h"

namespace doza {

class GridModel;
struct CaseKey;
struct PointKey;

// The key of a list row: for cases 管理１ (column 2) and 管理２ (column 3); for points 番号 (column 2),
// 番号１ (column 3), 番号２ (column 4) and 番号№ (column 5).
struct ListRowKey {
    QString text;
    double n1 = 0;
    double n2 = 0;
    double cityNo = 0;
    bool IsEmpty() const { return text.trimmed().isEmpty() && n1 == 0 && n2 == 0 && cityNo == 0; }
    bool operator==(const ListRowKey &) const = default;
};
ListRowKey ToListKey(const CaseKey &key);
ListRowKey ToListKey(const PointKey &key);
CaseKey ToCaseKey(const ListRowKey &key);
PointKey ToPointKey(const ListRowKey &key);

// What the list needs of the card that opened it (SI_T01, SI_S01, SI_S02, SI_S05, SI_Z01, SI_KJN).
class DataListCaller {
public:
    virtual ~DataListCaller() = default;
    virtual QString callerForm() const = 0;
    // The key the card shows (its key inputs); empty when none.
    virtual ListRowKey shownKey() const = 0;
    // LoadData: the key into the card's key inputs, state 0, the card's loader and its calculation.
    virtual void showCase(const ListRowKey &key) = 0;
    // The shown case was changed behind the card: state 1, reload, state 0.
    virtual void reloadShown() = 0;
    // SaveCallerCard: the card saves the case it shows (nothing without a key). false when that failed (the card
    // has said so) and the case keeps what the card shows only on the card.
    virtual bool saveShown() = 0;
    // The shown case was deleted: the card is emptied.
    virtual void clearShown() = 0;
    // false for SI_S02: no search hand-over and no ZpfSearchReDisp.
    virtual bool takesSearch() const { return true; }
    // The hand-over: the key box text, the display order and the extraction sheet.
    virtual void takeSearch(const QString &keyBox, const QString &order, const GridModel &extraction) {
        (void)keyBox, (void)order, (void)extraction;
    }
    // ZpfSearchReDisp(false): the card repeats [<kind>_検索] 検索方法 on its own sheets.
    virtual void reSearch() {}
};

// The progress panel of loops over the list rows. The default does nothing and is never cancelled.
class ListProgress {
public:
    virtual ~ListProgress() = default;
    virtual void begin(const QString &text, int rows) { (void)text, (void)rows; }
    // CheckCancel: lets window events run; true (after the question) when the loop must stop.
    virtual bool checkCancel() { return false; }
    virtual void step(int row) { (void)row; }
    virtual void setDetail(const QString &text) { (void)text; } // lblMsg(1)
    // "処理を中止しました。" when stopped, else the loop's end message (information icon); hides the panel.
    virtual void end(const QString &message) { (void)message; }
};

// What the calling card shows after a batch run: the case it showed before (reloaded when the run changed it), or,
// for the commands that work through the card, the last case the run changed (as saved, card state 0).
enum class CardAfterRun { ShownBefore, LastChanged };

// How a batch row went; the tally of a batch run.
enum class RowOutcome { Changed, Skipped, Failed };
struct BatchTally {
    int changed = 0;
    int skipped = 0;
    int failed = 0;
    bool stopped = false;
};

class DataListState {
public:
    DataListState();
    ~DataListState();

    // pu_ReDisp_Ini: the case file and the kind's tables, without touching a screen.
    void pu_ReDisp_Ini(const QString &file, const QString &kindName);

    QString kindName;               // JKubun
    QString file;                   // JFileName
    const ListKind *kind = nullptr; // nullptr for an unknown name
    QString header, values, codes, correction;
    int firstExtractionCol = 1, lastExtractionCol = 5;

    GridModel &list() const { return *m_list; }             // vaSpread1
    GridModel &extraction() const { return *m_extraction; } // vaSpread2

    QString keyBox;     // ImText1(0)
    QString order;      // Combo1
    int lastButton = 0; // 0 呼出, 1 全呼出, 2 抽出開始
    bool callUpDone = false;
    int lastSearchCode = -1;          // 0..7, -1 none
    bool copySearch = false;          // bCopySpd
    DataListCaller *caller = nullptr; // MaeFormObj
    ListProgress *progress = nullptr; // the screen's panel; nullptr: silent
    int pickCell = 0;                 // row × 100 + column of the extraction cell the pick list serves

    // Rows 1..count whose 印 is ticked.
    std::vector<int> tickedRows() const;
    ListRowKey rowKey(int row) const;
    // FindCardCaseRow: the row of `sheet` that holds the case the caller shows; 1 when none.
    int FindCardCaseRow(const GridModel &sheet) const;

    bool CheckCancel();
    // false when the card could not store its case: nothing that reloads or rewrites cases may run then.
    bool SaveCallerCard();
    // Rewrites the row from the case file and reloads the caller when it shows that case.
    void RefreshListRow(int row, const ListRowKey &key);
    // Fills the list again by the last search code and has the card re-search (not SI_S02).
    void RerunLastSearch();
    // LoadData: hands the row's case to the caller (row 0: the active row, or after a call-up row 1).
    void LoadData(int row);
    // The search hand-over to the caller (bCopySpd): key box, order, extraction sheet, 検索方法, reSearch.
    void HandSearchOver();

    // A batch over the ticked rows with the progress panel: `each` runs once per ticked row (each row its
    // own unit of work) until CheckCancel stops it; the caller's case is saved first and reloaded when it was
    // changed. A save that fails stops the batch before its first row (stopped, nothing run). The end message gets the tally appended when something was skipped or failed.
    // The message of a batch stopped because the caller's case could not be stored.
    QString ShownNotSavedMessage() const;
    BatchTally RunTickedRows(const QString &text, const QString &endMessage,
                             const std::function<RowOutcome(int row, const ListRowKey &key)> &each,
                             CardAfterRun after = CardAfterRun::ShownBefore);

private:
    std::unique_ptr<GridModel> m_list, m_extraction;
};

// The toolbar commands that other modules supply (the batch operations): Tool_Menu makes its checks and saves
// the caller's case as the command's rules say, then runs the command registered under the tool ID.
using ListCommand = std::function<void(DataListState &state)>;
void RegisterListCommand(const QString &toolId, ListCommand command);
// nullptr when no command is registered under the ID (its tool stays disabled).
const ListCommand *FindListCommand(const QString &toolId);

// The list the cards use without the screen (the screen shows it while it is open).
DataListState &dataList();
void ResetDataList(); // tests

} // namespace doza
