/*
 * Runs a batch command's work on the ticked rows and turns each result into Changed, Skipped or
 * Failed. WalkTicked visits the rows and clears their ticks; the work on a row goes either
 * straight to the tables in a transaction (EditOneCase) or through the load and save of a card
 * session (EditThroughCard). Exceptions thrown by an edit become Failed in both, so one bad case
 * does not end the walk. The seek and row helpers work on a database the caller has opened, and
 * HeldEndMessage stands in for the progress panel while a command waits for its tally.
 */
#include "cases/datalist/BatchCommon.h"

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/DataListOps.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"

namespace doza::batch {

// Names outside this list give nullptr, so a caller has to test the result before using the
// session.
CaseCardSession *SessionOfKind(const QString &kindName) {
    if (kindName == u"取引宅地")
        return &transactionCardSession();
    if (kindName == u"直接法")
        return &directCardSession();
    if (kindName == u"間接法")
        return &indirectCardSession();
    if (kindName == u"賃貸")
        return &rentalCardSession();
    if (kindName == u"造成")
        return &developmentCardSession();
    return nullptr;
}

QString CallerForm(const DataListState &state) {
    return state.caller ? state.caller->callerForm() : QString();
}

bool ListFileExists(const DataListState &state) {
    return state.kind && !state.file.isEmpty() && FileExists(state.file);
}

RowOutcome EditOneCase(const DataListState &state, const std::function<bool(Database &)> &edit) {
    Database db;
    try {
        if (!DB_Open(db, state.file))
            return RowOutcome::Failed;
    } catch (const DbError &) {
        return RowOutcome::Failed;
    }
    // Starts as Failed and changes only after the commit or rollback has returned, so an exception
    // from the edit, the commit or the rollback leaves the right result.
    RowOutcome outcome = RowOutcome::Failed;
    try {
        db.BeginTrans();
        if (edit(db)) {
            db.CommitTrans();
            outcome = RowOutcome::Changed;
        } else {
            db.Rollback();
            outcome = RowOutcome::Skipped;
        }
    } catch (...) {
        try {
            // BeginTrans itself may have thrown, so the rollback runs only while a transaction is
            // open. An error from this second rollback is swallowed so that the close below is
            // still reached.
            if (db.TransactionDepth() > 0)
                db.Rollback();
        } catch (...) {
        }
    }
    DB_Close(db);
    return outcome;
}

BatchTally WalkTicked(DataListState &state, const QString &panelText, const QString &endMessage, const RowWork &each,
                      CardAfterRun after) {
    return state.RunTickedRows(
        panelText, endMessage,
        [&](int row, const ListRowKey &key) {
            // The destructor clears the tick after the work has returned or thrown, so the row is
            // still ticked while `each` runs.
            struct Untick {
                GridModel &list;
                int row;
                ~Untick() { datalist::SetTick(list, row, false); }
            } untick{state.list(), row};
            return each(row, key);
        },
        after);
}

// True means only that the walk ran; skipped and failed cases show up in the tally, not in the
// result.
bool RunDirectEdits(DataListState &state, const QString &endMessage, const DirectEdit &edit, const QString &panelText) {
    if (!ListFileExists(state))
        return false;
    CardBatchRun keepOpen;
    WalkTicked(state, panelText, endMessage, [&](int, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        return EditOneCase(state, [&](Database &db) { return edit(db, key); });
    });
    return true;
}

bool SeekHeader(Database &db, const ListKind &kind, const ListRowKey &key, Recordset &header) {
    header = db.OpenRecordset(QString::fromUtf8(kind.header), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    // A point is found by four key parts and a case by two, in the order the index expects. The
    // record set belongs to the caller, who can read or edit the found row through it.
    if (kind.point)
        header.Seek(QStringLiteral("="), key.cityNo, key.text, key.n1, key.n2);
    else
        header.Seek(QStringLiteral("="), key.text, key.n1);
    return !header.NoMatch();
}

namespace {

// Leaves the record set on the found row, which the Edit in SetCaseRow and the read in
// CaseRowValue rely on.
bool SeekRow(Recordset &rows, const CaseKey &key, int page, int index) {
    rows.SetIndex(QStringLiteral("IDX1"));
    rows.Seek(QStringLiteral("="), key.kanri1, key.kanri2, double(page), double(index));
    return !rows.NoMatch();
}

} // namespace

bool SetCaseRow(Recordset &rows, const CaseKey &key, int page, int index, double value, bool add) {
    if (SeekRow(rows, key, page, index)) {
        rows.Edit();
    } else {
        if (!add)
            return false;
        // A new row needs all four key fields, or a later SeekRow with the same key would not find
        // it. The value itself is set below, for new and existing rows alike.
        rows.AddNew();
        rows.SetValue(QStringLiteral("管理１"), key.kanri1);
        rows.SetValue(QStringLiteral("管理２"), key.kanri2);
        rows.SetValue(QStringLiteral("頁番号"), double(page));
        rows.SetValue(QStringLiteral("値番号"), double(index));
    }
    rows.SetValue(QStringLiteral("値"), value);
    rows.Update();
    return true;
}

std::optional<double> CaseRowValue(Recordset &rows, const CaseKey &key, int page, int index) {
    if (!SeekRow(rows, key, page, index))
        return std::nullopt;
    const QVariant v = rows.Value(QStringLiteral("値"));
    // A stored Null counts as 0, while a missing row gives nullopt, so callers can tell the two
    // apart.
    return v.isNull() ? 0.0 : v.toDouble();
}

RowOutcome EditThroughCard(CaseCardSession &session, const CaseKey &key,
                           const std::function<void(CardBuffer &)> &change, bool pictures) {
    // A ticked row whose case is gone must not come back as a new case through the card's save. The load tells
    // when it reads the file the save writes; else the case is looked up there first.
    const bool loadTells = CaseCardSession::LoadsOwnFile();
    if (!loadTells) {
        bool found = false;
        try {
            WithOpenDatabase(session.OwnPath(), [&](Database &db) { found = CaseExists(db, session.kind(), key); });
        } catch (...) {
            return RowOutcome::Failed;
        }
        if (!found)
            return RowOutcome::Skipped;
    }
    // Sets the card state on every way out from here on, exceptions included. The returns of the
    // lookup above come earlier and leave the state untouched.
    struct StateBack {
        CaseCardSession &s;
        int state = 0; // as the card is left: 0 once the case was found
        ~StateBack() { s.cardState = state; }
    } back{session, 0};
    // Kept for the case that the load finds nothing: the state then goes back to this value
    // instead of 0.
    const int cardState = session.cardState;
    CardBuffer &card = session.card;
    session.cardState = 1;
    CaseLoadOptions options;
    options.noQuestion = true;
    options.showPictures = pictures;
    StoredCaseLoad loaded = StoredCaseLoad::Loaded;
    if (loadTells) {
        options.storedCase = key;
        // The load reports through this pointer to a local variable. In the other branch `loaded`
        // keeps its first value, Loaded, because the lookup has already found the case.
        options.storedOutcome = &loaded;
    } else {
        card.setText(QString::fromUtf8(session.kind().keyTextArray), 0, key.kanri1);
        card.setNumber(QString::fromUtf8(session.kind().keyNumberArray), 0, key.kanri2);
    }
    try {
        session.Load(card, options);
        if (loaded != StoredCaseLoad::Loaded) {
            back.state = cardState;
            return loaded == StoredCaseLoad::NotStored ? RowOutcome::Skipped : RowOutcome::Failed;
        }
        // An exception from `change` skips the save, so a half-changed card is not written from
        // here.
        change(card);
        return session.Save(card) == CaseSaveResult::Saved ? RowOutcome::Changed : RowOutcome::Failed;
    } catch (...) {
        return RowOutcome::Failed;
    }
}

bool AnyTickedKey(const DataListState &state) {
    for (int row : state.tickedRows())
        if (!state.rowKey(row).IsEmpty())
            return true;
    return false;
}

void Untick(DataListState &state, const std::vector<int> &rows) {
    for (int row : rows)
        datalist::SetTick(state.list(), row, false);
}

// Takes over the list's progress pointer and keeps the former one, which may be null. The
// destructor puts it back, so the holder must not outlive the list state, and nested holders must
// end in reverse order.
HeldEndMessage::HeldEndMessage(DataListState &state) : state_(state), panel_(state.progress) {
    state.progress = this;
}
HeldEndMessage::~HeldEndMessage() {
    state_.progress = panel_;
}
void HeldEndMessage::begin(const QString &text, int rows) {
    if (panel_)
        panel_->begin(text, rows);
}
bool HeldEndMessage::checkCancel() {
    // Without a panel nothing can ask for a stop, so the answer is false and the walk goes on.
    return panel_ && panel_->checkCancel();
}
void HeldEndMessage::step(int row) {
    if (panel_)
        panel_->step(row);
}
void HeldEndMessage::setDetail(const QString &text) {
    if (panel_)
        panel_->setDetail(text);
}
// Drops the walk's end message on purpose. The command must call finish() or close() afterwards,
// or the panel is never told that the work has ended.
void HeldEndMessage::end(const QString &) {}
void HeldEndMessage::finish(const BatchTally &tally, const QString &message) {
    // After a stop the caller's message is ignored, so an empty one will do there.
    if (panel_)
        panel_->end(WithTallyLine(tally.stopped ? QStringLiteral("処理を中止しました。") : message, tally));
}
void HeldEndMessage::close() {
    if (panel_)
        panel_->end(QString());
}

// An empty tally line returns the message unchanged, and an empty message returns the line alone
// without a leading line break; both empty give an empty string.
QString WithTallyLine(const QString &message, const BatchTally &tally) {
    const QString line = datalist::TallyLine(tally);
    if (line.isEmpty())
        return message;
    return message.isEmpty() ? line : message + QStringLiteral("\n") + line;
}

} // namespace doza::batch
