/*
 * Carries the work that the case masters share: moving the focus, deleting, saving and leaving a
 * case, and filling the list beside the card. A command that may lose the card's contents goes
 * through LeaveShownCase, which saves a shown case or asks about typed data that has no case yet.
 * Deletes and saves turn failures into one error box through reportFailure. The list is set up by
 * SetupCaseList and then filled by FillCaseList, and both take the kind's entry in kListKinds to
 * choose between the data list's searches and the case search.
 */
#include "cases/CaseMasterCommon.h"

#include <algorithm>
#include <exception>

#include "cases/CardRestoreTools.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseTableNames.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListSearch.h"
#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseReader.h"
#include "cases/search/KindSearches.h"
#include "cases/select/AdoptedCases.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/StrConv.h"

namespace doza {

// The table is asked before the plain step, so an entry can also lead on from the last index. With
// `lastIndex` 5 and no entry, index 4 moves to 5, and index 5 gives {"", -1}.
CardAddress NextFocus(std::span<const EnterMove> table, const CardAddress &from, int lastIndex) {
    for (const EnterMove &m : table) {
        if (from.array != QLatin1String(m.from) || from.index != m.index)
            continue;
        if (!m.to || !*m.to)
            return {QString(), -1};
        return {QString::fromUtf8(m.to), m.toIndex};
    }
    if (from.index < lastIndex)
        return {from.array, from.index + 1};
    return {QString(), -1};
}

// Table names come from the kind and are joined into the statement, while the key is bound as
// parameters. An error thrown by a step passes through to the caller; DeleteShownCase catches it
// there and reports it.
bool DeleteCaseRows(const QString &path, const CardKind &kind, const CaseKey &key) {
    if (!FileExists(path))
        return false;
    LotTransaction tx;
    Database *db = tx.Open(path);
    if (!db)
        return false;
    // Codes and values before the header, so a failure half-way leaves no values without their case.
    QStringList tables{QString::fromUtf8(kind.codesTable), QString::fromUtf8(kind.valuesTable)};
    if (kind.correctionTable)
        tables << QString::fromUtf8(kind.correctionTable);
    tables << QString::fromUtf8(kind.headerTable);
    for (const QString &table : tables)
        db->Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?"),
                    {key.kanri1, key.kanri2});
    return tx.Commit();
}

namespace {

// A failed step on the kind's file in the standard error box, unless the opener refused the file and has
// said so itself; without an error the step returned its failure (the file is missing or cannot be opened).
void reportFailure(const QString &path, long refusedBefore, const std::exception_ptr &error = nullptr) {
    // The count of refused opens was taken before the step. If it has moved since, the user has
    // already been told, and a second box would repeat it.
    if (DB_RefusedOpens() != refusedBefore)
        return;
    if (!error) {
        ShowErrorBox(DbError::make(FileExists(path) ? dberr::CannotOpen : dberr::FileNotFound, path), path);
        return;
    }
    try {
        // The error is thrown again only to sort it by type: a DbError keeps its own code and
        // text, another standard exception gives its text with code 0, and anything else only the
        // path.
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()), path);
    } catch (...) {
        ShowErrorBox(0, QString(), path);
    }
}

} // namespace

bool DeleteShownCase(const QString &path, const CardKind &kind, const CaseKey &key) {
    // The count has to be read before the first open, since reportFailure compares it with the
    // count after the failure.
    const long refused = DB_RefusedOpens();
    try {
        if (DeleteCaseRows(path, kind, key))
            return true;
        reportFailure(path, refused);
    } catch (...) {
        reportFailure(path, refused, std::current_exception());
    }
    return false;
}

QString UnsavedCaseMessage(bool keyTyped) {
    return keyTyped ? QStringLiteral("管理番号が確定していないため、保存されていません。\n"
                                     "管理２でEnterキーを押して事例を呼び出してから、保存して下さい。")
                    : QStringLiteral("管理番号が入力されていないため、保存されていません。\n"
                                     "管理番号を入力し、管理２でEnterキーを押して下さい。");
}

// `closing` changes only the verb of はい and いいえ and the phrase of キャンセル; the rest of the text is
// the same for both uses. The shown case is named in each place that tells where the changes go,
// and the typed key just once.
QString TypedKeyQuestion(const CaseKey &shown, const CaseKey &typed, bool closing) {
    const auto name = [](const CaseKey &key) {
        return key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2);
    };
    const QString crlf = QStringLiteral("\r\n");
    const QString act = closing ? QStringLiteral("閉じます。") : QStringLiteral("移動します。");
    return name(shown) + QStringLiteral("の内容は保存されていません。") + crlf + QStringLiteral("管理番号には") +
           name(typed) + QStringLiteral("が入力されています。") + crlf + QStringLiteral("変更を") + name(shown) +
           QStringLiteral("に保存しますか？") + crlf + crlf + QStringLiteral("［はい］") + name(shown) +
           QStringLiteral("に保存してから") + act + crlf + QStringLiteral("［いいえ］") + name(shown) +
           QStringLiteral("には保存せずに") + act + crlf + QStringLiteral("［キャンセル］") +
           (closing ? QStringLiteral("閉じずに") : QStringLiteral("移動せずに")) + QStringLiteral("入力を続けます。");
}

// `save` can fail in two ways, by returning false or by throwing, and both end in one report and a
// false result, so callers need no handler of their own.
bool SaveShownWith(const QString &path, const std::function<bool()> &save) {
    const long refused = DB_RefusedOpens();
    try {
        if (save())
            return true;
        reportFailure(path, refused);
    } catch (...) {
        reportFailure(path, refused, std::current_exception());
    }
    return false;
}

// True for an empty key means that nothing had to be stored, not that typed data is kept.
// LeaveShownCase therefore asks about typed data before it would get here.
bool SaveShownCase(CaseCardSession &session, CardBuffer &card) {
    if (session.current.IsEmpty())
        return true;
    // Only NoFile counts as a failure here; any other result of Save is taken as done, and thrown
    // errors are handled by SaveShownWith.
    return SaveShownWith(session.OwnPath(), [&] { return session.Save(card) != CaseSaveResult::NoFile; });
}

// A file that cannot be read gives the same answer as a case that is not in it: false, without a
// message.
bool CaseStored(const CaseCardSession &session, const CaseKey &key) {
    bool found = false;
    try {
        WithOpenDatabase(session.OwnPath(), [&](Database &db) { found = CaseExists(db, session.kind(), key); });
    } catch (const DbError &) {
    }
    return found;
}

bool OpenCaseDialog(CaseCardSession &session, CardBuffer &card, bool typed, const QString &screen,
                    const std::function<void()> &clearCard, const std::function<void()> &open) {
    // Leaving comes before clearing, because the save reads the card; a card emptied first would
    // have nothing right to store.
    if (!LeaveShownCase(session, card, typed))
        return false;
    if (DialogRewritesCases(screen))
        clearCard();
    open();
    return true;
}

// `typed` and `closing` matter only while no case is shown. A shown case is saved without a
// question, and a failed save keeps the card where it is.
bool LeaveShownCase(CaseCardSession &session, CardBuffer &card, bool typed, bool closing) {
    if (session.current.IsEmpty()) {
        if (!typed)
            return true;
        const CaseKey key{card.text(QString::fromUtf8(session.kind().keyTextArray), 0),
                          card.number(QString::fromUtf8(session.kind().keyNumberArray), 0)};
        const QString question =
            closing ? QStringLiteral("保存せずに閉じますか？") : QStringLiteral("保存せずに移動しますか？");
        // The second button, いいえ, is the default, so a hasty Enter keeps the typed data.
        return MsgBox(UnsavedCaseMessage(!key.IsEmpty()) + QStringLiteral("\n\n") + question,
                      vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
    }
    return SaveShownCase(session, card);
}

bool LeaveForLoad(CaseCardSession &session, CardBuffer &card, bool typed, bool stepping) {
    const CaseKey target{card.text(QString::fromUtf8(session.kind().keyTextArray), 0),
                         card.number(QString::fromUtf8(session.kind().keyNumberArray), 0)};
    // The file is looked into only when the user is not stepping and the key is not empty. With
    // typed data and a stored key in the inputs, `keepsCard` is false and the question is asked;
    // with an unknown key it is true and the question is left out. A shown case is saved either
    // way.
    const bool keepsCard = !stepping && (target.IsEmpty() || !CaseStored(session, target));
    return LeaveShownCase(session, card, typed && !keepsCard);
}

namespace {

using Search = void (*)(const GridModel &, GridModel &);
using Layout = void (*)(GridModel &);
// A kind whose card lists its cases as the data list does (`lastShown` not 0) is laid out and filled by the data
// list's own layout and searches, narrowed to its columns 2 to `lastShown`, and searched only in `modes`; the
// others by the case search's list.
struct CardListKind {
    const char16_t *name;
    // Null for the kinds with `lastShown` above 0, which FillCaseList sends to fillAsDataList
    // before it could call this.
    Search search;
    Layout layout;
    int lastShown = 0;
    // Each character is one list mode, so u"0127" admits the modes 0, 1, 2 and 7.
    const char16_t *modes = nullptr;
};
constexpr CardListKind kListKinds[] = {
    {u"直接法", nullptr, datalist::ZpfSetupSpd_S01, 8, u"0127"},
    {u"間接法", Jirei_Search_S02, Jirei_Layout_S02},
    {u"賃貸", nullptr, datalist::ZpfSetupSpd_S05, 7, u"012357"},
    {u"造成", nullptr, datalist::ZpfSetupSpd_Z01, 7, u"01237"},
};

// The name must match exactly. An unknown kind gives null, on which SetupCaseList only empties the
// rows and FillCaseList returns false.
const CardListKind *listKind(const QString &kindName) {
    for (const CardListKind &k : kListKinds)
        if (kindName == QString::fromUtf16(k.name))
            return &k;
    return nullptr;
}

// Every case (or those of one 管理１) in key order, each written by the kind's row filler.
void fillByKey(const QString &kindName, const QString &path, const QString &keyText, GridModel &grid) {
    grid.SetMaxRows(0);
    WithOpenDatabase(path, [&](Database &db) {
        QString sql = QStringLiteral("SELECT 管理１, 管理２ FROM ") + Jirei_TableName(kindName, 1);
        QVariantList params;
        if (!keyText.isEmpty()) {
            sql += QStringLiteral(" WHERE 管理１ = ?");
            params << keyText;
        }
        sql += QStringLiteral(" ORDER BY 管理１, 管理２");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        // The keys are collected before the rows are written, so the recordset has been read to
        // its end when the row filler starts to use the same database.
        std::vector<CaseKey> keys;
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
        for (const CaseKey &key : keys) {
            grid.SetMaxRows(grid.MaxRows() + 1);
            Jirei_FillRow(kindName, grid, db, grid.MaxRows(), key.kanri1, key.kanri2);
        }
    });
}

// The cases the lots of the work folder adopt, written as the data list writes them: direct-method cases from
// 直管理/直番号 of SI_06.MDB, development cases from 管理/番号 of SI_07.MDB, rental cases through the direct-method
// cases adopted. A file that is there but cannot be read is named, not taken for one without adopted cases.
void fillAdopted(const DataListState &state, GridModel &grid) {
    grid.SetMaxRows(0);
    const QString folder = LotWorkFolder();
    QString unread;
    std::vector<CaseKey> adopted;
    if (state.kindName == u"直接法")
        adopted = AdoptedSlotCases(folder, QStringLiteral("SI_06.MDB"), QStringLiteral("直管理"),
                                   QStringLiteral("直番号"), &unread);
    else if (state.kindName == u"造成")
        adopted = AdoptedSlotCases(folder, QStringLiteral("SI_07.MDB"), QStringLiteral("管理"),
                                   QStringLiteral("番号"), &unread);
    else
        adopted = AdoptedRentalCases(folder, JireiDB_Path(QStringLiteral("S01.MDB")), true, &unread);
    // An unread file stops the fill, since a list made from the remaining files would look
    // complete.
    if (!unread.isEmpty()) {
        TellAdoptedUnread(unread, grid);
        return;
    }
    if (adopted.empty() || !FileExists(state.file))
        return;
    try {
        WithOpenDatabase(state.file, [&](Database &db) {
            CaseReader stored(db, state.header, state.values, state.codes);
            std::vector<ListRowKey> keys;
            for (const CaseKey &key : adopted) {
                stored.setKey(key);
                // An adopted case that is no longer in the file is dropped, and one adopted by
                // several lots is listed once, at its first place. Adopted A-1, B-2, A-1 with B-2
                // not stored gives just A-1.
                if (stored.hasHeader() && std::find(keys.begin(), keys.end(), ToListKey(key)) == keys.end())
                    keys.push_back(ToListKey(key));
            }
            datalist::FillRows(state, db, grid, keys);
        });
    } catch (const DbError &e) {
        TellAdoptedUnread(state.file + QStringLiteral("\n") + e.description, grid);
    }
}

// The list of a kind that lists as the data list does, by the data list's own searches. A mode the kind does not
// search in leaves the list as it was.
void fillAsDataList(const CardListKind &kind, const QString &path, const QString &mode, const QString &keyText,
                    const GridModel &conditions, GridModel &grid) {
    // An empty or longer mode is turned away before `front` is called, which needs at least one
    // character.
    if (mode.size() != 1 || !QStringView(kind.modes).contains(mode.front()))
        return;
    DataListState state;
    // The state must be set up for the file and kind first, as the searches below take what they
    // work on from it.
    state.pu_ReDisp_Ini(path, QString::fromUtf16(kind.name));
    if (mode == u"0" || mode == u"1") {
        datalist::KanriBangou_Kensaku(state, keyText, grid, false, 0);
    } else if (mode == u"5") {
        // What the data list's call-up of the cases sharing a location lists.
        datalist::KanriBangou_Kensaku(state, QString(), grid, false, 2);
    } else if (mode == u"2") {
        grid.SetMaxRows(0);
        if (FileExists(path))
            datalist::Jirei_Kensaku(state, conditions, grid);
    } else if (mode == u"3") {
        datalist::Jirei_Kensaku_Shubetu(state, grid);
    } else {
        // Only mode 7 gets here: the kinds' `modes` hold no digit beyond those handled above and
        // this one.
        fillAdopted(state, grid);
    }
}

} // namespace

void NarrowCardCaseList(GridModel &grid, int lastShown) {
    grid.SetColWidth(2, 16); // the data list gives it 18
    // With `lastShown` 7, column 1 and the columns from 8 on are hidden. They stay in the grid, so
    // the data list's searches can still write to their usual column numbers.
    for (int col = 1; col <= grid.MaxCols(); ++col)
        grid.SetColHidden(col, col < 2 || col > lastShown);
    grid.SetLock(GridBlock(1, kGridAll, grid.MaxCols(), kGridAll), true);
}

void SetupCaseList(const QString &kindName, GridModel &grid) {
    if (const CardListKind *k = listKind(kindName)) {
        // The layout runs before the narrowing, which overrides its width for column 2 and works
        // on the column count it finds in the grid.
        k->layout(grid);
        if (k->lastShown > 0)
            NarrowCardCaseList(grid, k->lastShown);
    }
    grid.SetMaxRows(0);
}

bool FillCaseList(const QString &kindName, const QString &path, const QString &mode, const QString &keyText,
                  const GridModel &conditions, GridModel &grid) {
    const CardListKind *kind = listKind(kindName);
    if (!kind)
        return false;
    // The former setting is put back at the end rather than plain true, so a caller that has
    // already stopped redrawing is not overruled.
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    bool done = true;
    if (kind->lastShown > 0) {
        // The result stays true here even when fillAsDataList ignores the mode; false for an
        // unknown mode comes only from the other branch.
        fillAsDataList(*kind, path, mode, keyText, conditions, grid);
    } else if (mode == u"0" || mode == u"1") {
        fillByKey(kindName, path, keyText, grid);
    } else if (mode == u"5") {
        fillByKey(kindName, path, QString(), grid);
    } else if (mode == u"2") {
        // The engine searches its current database: this card's, for the length of the search.
        CaseTableContext &engine = caseTables();
        // `engine` refers to the shared context, so its contents are copied here and put back
        // after the search. Without that, later searches would go on with this card's tables and
        // file.
        const CaseTableContext saved = engine;
        Jirei_SetTableNames(kindName);
        engine.gszJireiDbPath = path;
        grid.SetMaxRows(0);
        if (FileExists(path))
            kind->search(conditions, grid);
        engine = saved;
    } else if (mode == u"7") {
        grid.SetMaxRows(0);
    } else {
        done = false;
    }
    grid.SetReDraw(redraw);
    return done;
}

QString CaseListModeSetting(const QString &kindName) {
    return ReadIni(kindName + QStringLiteral("_検索"), QStringLiteral("検索方法"));
}

CaseKey CaseListRowKey(const GridModel &grid, int row) {
    return {grid.GetText(2, row), Nz_Num(grid.GetText(3, row))};
}

// Rows count from 1, which leaves 0 free for "not found". The key is compared exactly, without
// trimming 管理１.
int FindCaseListRow(const GridModel &grid, const CaseKey &key) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (CaseListRowKey(grid, row) == key)
            return row;
    return 0;
}

void NewDirectCaseKey(const QString &lotNo, double lotNo1, double lotNo2, QString &kanri1, double &kanri2) {
    // Only the number is widened here; the lot number is joined on as it was given. Lot "A" with
    // the numbers 3 and 2 gives the text "A３" and 管理２ 2.
    kanri1 = lotNo + ToWide(VbFormat(lotNo1, QStringLiteral("#")));
    kanri2 = lotNo2;
}

// One context serves the whole program and is made at the first call. Its QPointers do not own the
// forms and turn null when a form is destroyed, so they need a check before use.
CaseMasterContext &caseMasterContext() {
    static CaseMasterContext context;
    return context;
}

void ResetCaseMasterContext() {
    // Puts the section back to 0 and forgets the forms without closing or deleting them.
    caseMasterContext() = CaseMasterContext{};
}

} // namespace doza
