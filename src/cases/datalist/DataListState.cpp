/*
 * Holds the state behind the case data list and runs batches over its ticked rows. pu_ReDisp_Ini
 * must set the kind first, because the row keys are read from the sheet differently for points and
 * for cases. Those keys tie a sheet row to the case the calling card shows, and the batch run uses
 * them to decide whether the card is reloaded, moved or emptied. Commands are kept by tool ID in
 * one map, and the cards share a single state object.
 */
#include "cases/datalist/DataListState.h"

#include <cmath>
#include <exception>
#include <map>
#include <new>

#include "cases/CaseCardStore.h"
#include "cases/datalist/ListTicks.h"
#include "cases/points/PointCard.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace datalist {

namespace {

constexpr int kTickCol = 1;

// VB's CLng: halves go to the even number.
double roundToLong(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The result stays a double, so a
    // large number cannot overflow an integer here.
    return std::nearbyint(value);
}

} // namespace

// Takes both forms a tick cell can hold: "True" in any letter case, or text with a non-zero
// number. "1" is ticked; "0" and an empty cell are not.
bool IsTicked(const GridModel &sheet, int row) {
    const QString t = sheet.GetText(kTickCol, row).trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || Val(t) != 0;
}

void SetTick(GridModel &sheet, int row, bool on) {
    sheet.SetText(kTickCol, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

ListRowKey SheetRowKey(const DataListState &state, const GridModel &sheet, int row) {
    ListRowKey key;
    key.text = sheet.GetText(2, row);
    key.n1 = roundToLong(Nz_Num(sheet.GetText(3, row)));
    // For cases n2 and cityNo stay 0, as ToListKey leaves them for a CaseKey, so the two keys
    // compare equal.
    if (state.kind && state.kind->point) {
        key.n2 = roundToLong(Nz_Num(sheet.GetText(4, row)));
        key.cityNo = roundToLong(Nz_Num(sheet.GetText(5, row)));
    }
    return key;
}

bool ConfirmStop() {
    return MsgBox(QStringLiteral("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes;
}

// Empty for a run that finished with nothing skipped or failed, so its end message stands alone. A
// stopped run gets its counts even when all are 0.
QString TallyLine(const BatchTally &tally) {
    if (!tally.stopped && tally.skipped == 0 && tally.failed == 0)
        return QString();
    return QStringLiteral("（変更 %1 件、スキップ %2 件、失敗 %3 件）")
        .arg(tally.changed)
        .arg(tally.skipped)
        .arg(tally.failed);
}

void CountOutcome(BatchTally &tally, RowOutcome outcome) {
    switch (outcome) {
    case RowOutcome::Changed:
        ++tally.changed;
        break;
    case RowOutcome::Skipped:
        ++tally.skipped;
        break;
    case RowOutcome::Failed:
        ++tally.failed;
        break;
    }
}

} // namespace datalist

ListRowKey ToListKey(const CaseKey &key) {
    return {key.kanri1, key.kanri2};
}
ListRowKey ToListKey(const PointKey &key) {
    return {key.bangou, key.bangou1, key.bangou2, key.bangouNo};
}
CaseKey ToCaseKey(const ListRowKey &key) {
    return {key.text, key.n1};
}
// Filled by position: cityNo comes first here but last in ListRowKey.
PointKey ToPointKey(const ListRowKey &key) {
    return {key.cityNo, key.text, key.n1, key.n2};
}

DataListState::DataListState() : m_list(std::make_unique<GridModel>()), m_extraction(std::make_unique<GridModel>()) {}
// Defined here because the header only declares GridModel, and unique_ptr needs the full type to
// delete it.
DataListState::~DataListState() = default;

// For an unknown kind name, kind becomes null and the table names keep their former values, so
// test kind before using them.
void DataListState::pu_ReDisp_Ini(const QString &f, const QString &k) {
    firstExtractionCol = 1;
    lastExtractionCol = 5;
    file = f;
    kindName = k;
    kind = FindListKind(k);
    if (!kind)
        return;
    const QString code = QString::fromUtf8(kind->code);
    header = QString::fromUtf8(kind->header);
    values = QString::fromUtf8(kind->values);
    codes = QString::fromUtf8(kind->codes);
    // The income kinds leave the correction table name as it was.
    if (code != u"S01" && code != u"S02")
        correction = QString::fromUtf8(kind->correction);
}

std::vector<int> DataListState::tickedRows() const {
    std::vector<int> rows;
    for (int row = 1; row <= m_list->MaxRows(); ++row)
        if (datalist::IsTicked(*m_list, row))
            rows.push_back(row);
    return rows;
}

ListRowKey DataListState::rowKey(int row) const {
    return datalist::SheetRowKey(*this, *m_list, row);
}

// Row 1 is also the answer when nothing matches or the sheet is empty, so the result does not
// prove that the case is listed.
int DataListState::FindCardCaseRow(const GridModel &sheet) const {
    if (!caller)
        return 1;
    const ListRowKey shown = caller->shownKey();
    if (shown.IsEmpty())
        return 1;
    for (int row = 1; row <= sheet.MaxRows(); ++row)
        if (datalist::SheetRowKey(*this, sheet, row) == shown)
            return row;
    return 1;
}

bool DataListState::CheckCancel() {
    return progress && progress->checkCancel();
}

bool DataListState::SaveCallerCard() {
    return !caller || caller->saveShown();
}

void DataListState::HandSearchOver() {
    if (!caller || !caller->takesSearch())
        return;
    caller->takeSearch(keyBox, order, *m_extraction);
    // Stored before reSearch, which repeats the method it finds there. With -1 the stored method
    // is left alone.
    if (lastSearchCode >= 0)
        WriteIni(kindName + QStringLiteral("_検索"), QStringLiteral("検索方法"), QString(),
                 QString::number(lastSearchCode));
    caller->reSearch();
}

QString DataListState::ShownNotSavedMessage() const {
    const ListRowKey key = caller ? caller->shownKey() : ListRowKey{};
    const ListKind *kind = FindListKind(kindName);
    // Format 'f' with no decimals keeps large numbers out of exponent form: text "A" with n1 3
    // reads A－3.
    QString name = key.text + QStringLiteral("－") + QString::number(key.n1, 'f', 0);
    if (kind && kind->point)
        name += QStringLiteral("－") + QString::number(key.n2, 'f', 0);
    return QStringLiteral("画面の") + kindName + QStringLiteral("「") + name +
           QStringLiteral("」が保存できなかったため、処理を行いませんでした。");
}

BatchTally DataListState::RunTickedRows(const QString &text, const QString &endMessage,
                                        const std::function<RowOutcome(int, const ListRowKey &)> &each,
                                        CardAfterRun after) {
    BatchTally tally;
    // What the card shows and could not store would be lost to the reload after the batch.
    if (!SaveCallerCard()) {
        // Returns before progress->begin, so the panel is neither opened nor ended.
        tally.stopped = true;
        MsgBox(ShownNotSavedMessage(), vbExclamation);
        return tally;
    }
    // Taken before the loop, because a batch step may load other cases into the card.
    const ListRowKey shown = caller ? caller->shownKey() : ListRowKey{};
    bool shownChanged = false;
    ListRowKey lastChanged;
    const int rows = m_list->MaxRows();
    if (progress)
        progress->begin(text, rows);
    for (int row = 1; row <= rows; ++row) {
        // Asked before the tick test, so a long stretch of unticked rows can be cancelled too.
        if (CheckCancel()) {
            tally.stopped = true;
            break;
        }
        if (progress)
            progress->step(row);
        if (!datalist::IsTicked(*m_list, row))
            continue;
        const ListRowKey key = rowKey(row);
        // Starts as Failed, so a step that throws is counted without further code.
        RowOutcome outcome = RowOutcome::Failed;
        try {
            outcome = each(row, key);
        } catch (const std::exception &) {
            // One case failing leaves the others to run; the tally tells.
        }
        datalist::CountOutcome(tally, outcome);
        shownChanged = shownChanged || (outcome == RowOutcome::Changed && !shown.IsEmpty() && key == shown);
        if (outcome == RowOutcome::Changed)
            lastChanged = key;
    }
    // The caller shows fresh content: the last case changed, as stored, when the run worked through the card;
    // else its own case again when a batch step loaded others into its card, an empty card again when it showed
    // none.
    if (caller && after == CardAfterRun::LastChanged && !lastChanged.IsEmpty()) {
        if (caller->shownKey() == lastChanged) {
            caller->reloadShown();
        } else {
            // A shown case the run changed behind the card is read again first: the move saves what it holds.
            if (shownChanged && caller->shownKey() == shown)
                caller->reloadShown();
            caller->showCase(lastChanged);
        }
    } else if (caller && !shown.IsEmpty()) {
        // Loading the case again already brings fresh content, so the reload is needed only when
        // the card never moved away.
        if (!(caller->shownKey() == shown))
            caller->showCase(shown);
        else if (shownChanged)
            caller->reloadShown();
    } else if (caller && !caller->shownKey().IsEmpty()) {
        caller->clearShown();
    }
    QString message = tally.stopped ? QStringLiteral("処理を中止しました。") : endMessage;
    const QString tallyText = datalist::TallyLine(tally);
    if (!tallyText.isEmpty())
        message += (message.isEmpty() ? QString() : QStringLiteral("\n")) + tallyText;
    if (progress)
        progress->end(message);
    return tally;
}

namespace {
std::map<QString, ListCommand> &commands() {
    // Built on first use, so commands can be registered during static initialisation of other
    // modules.
    static std::map<QString, ListCommand> c;
    return c;
}
} // namespace

// An empty command takes the ID's command away again.
void RegisterListCommand(const QString &toolId, ListCommand command) {
    if (command)
        commands()[toolId] = std::move(command);
    else
        commands().erase(toolId);
}
// The pointer holds until the ID's command is taken away; registering other IDs does not move map
// entries.
const ListCommand *FindListCommand(const QString &toolId) {
    auto it = commands().find(toolId);
    return it == commands().end() ? nullptr : &it->second;
}

DataListState &dataList() {
    static DataListState state;
    return state;
}

// Rebuilds the object in place, so references from dataList() stay good, but references to its old
// sheets do not. The caller and progress pointers are null afterwards.
void ResetDataList() {
    DataListState &state = dataList();
    state.~DataListState();
    new (&state) DataListState();
}

} // namespace doza
