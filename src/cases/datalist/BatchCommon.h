#pragma once
// What the batch commands of the case data list share: the card of the list's kind, one case changed directly
// in its tables as one unit, one case changed through its card, and the list filled again afterwards.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cases/datalist/DataListState.h"

namespace doza {

class CaseCardSession;
class CardBuffer;
class Database;
class Recordset;

namespace batch {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kWorking = QStringLiteral("ただいま処理中です．．．");
inline const QString kConverted = QStringLiteral("変換終了しました。");
inline const QString kNotTicked = QStringLiteral("処理を実行したい事例に印をつけてください！");

// The card session of a case kind (取引宅地, 直接法, 間接法, 賃貸, 造成); nullptr for points and 取引林地.
CaseCardSession *SessionOfKind(const QString &kindName);

// The form name of the card that opened the list; empty without one.
QString CallerForm(const DataListState &state);

// The list's case file exists (a command ends without a message when it does not).
bool ListFileExists(const DataListState &state);

// Opens the list's file and runs `edit` inside one transaction: Changed after the commit, Skipped when `edit`
// returns false (the case is not stored; nothing is written), Failed when the opener or the engine refused
// (rolled back).
RowOutcome EditOneCase(const DataListState &state, const std::function<bool(Database &)> &edit);

// The list's batch walk (RunTickedRows) with every visited ticked row unticked afterwards, changed or not.
using RowWork = std::function<RowOutcome(int row, const ListRowKey &key)>;
BatchTally WalkTicked(DataListState &state, const QString &panelText, const QString &endMessage, const RowWork &each,
                      CardAfterRun after = CardAfterRun::ShownBefore);

// The direct edit of every ticked row with a key, each case its own unit (EditOneCase), through the list's
// batch walk. Nothing when the list's file is missing (false).
using DirectEdit = std::function<bool(Database &db, const ListRowKey &key)>;
bool RunDirectEdits(DataListState &state, const QString &endMessage, const DirectEdit &edit,
                    const QString &panelText = kWorking);

// Seeks the row's case (on a point list the point) on IDX1 of the kind's header table; true when found, with
// the record set on its row.
bool SeekHeader(Database &db, const ListKind &kind, const ListRowKey &key, Recordset &header);

// 値 of the value or code row (管理１, 管理２, 頁番号, 値番号) of an IDX1 table record set: set where the row
// exists (false when it does not), or with `add` added when missing.
bool SetCaseRow(Recordset &rows, const CaseKey &key, int page, int index, double value, bool add = false);
// 値 of the row when it exists.
std::optional<double> CaseRowValue(Recordset &rows, const CaseKey &key, int page, int index);

// A case changed through its card: the key onto the session's card, card state 1, the load (pictures when
// asked), `change`, the card's save, card state 0. Skipped when the case is not stored, Failed when the save
// did not write.
RowOutcome EditThroughCard(CaseCardSession &session, const CaseKey &key,
                           const std::function<void(CardBuffer &)> &change, bool pictures = false);

// Some ticked row has a key (questions asked "at the first case" are asked before the walk).
bool AnyTickedKey(const DataListState &state);
// Clears the tick of the rows.
void Untick(DataListState &state, const std::vector<int> &rows);

// The message followed by the tally line when a row was skipped or failed.
QString WithTallyLine(const QString &message, const BatchTally &tally);

// Holds back the end message of the list's progress panel while it lives, for a command whose end message
// depends on what the walk did: end() then shows the command's own message (and hides the panel).
class HeldEndMessage : public ListProgress {
public:
    explicit HeldEndMessage(DataListState &state);
    ~HeldEndMessage() override;
    void begin(const QString &text, int rows) override;
    bool checkCancel() override;
    void step(int row) override;
    void setDetail(const QString &text) override;
    void end(const QString &message) override;
    // The command's message to the panel ("処理を中止しました。" when the walk stopped), with the tally line.
    void finish(const BatchTally &tally, const QString &message);
    // The panel hidden without a message.
    void close();

private:
    DataListState &state_;
    ListProgress *panel_;
};

} // namespace batch
} // namespace doza
