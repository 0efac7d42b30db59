// 旧土地種別ON, 土地の種別一括置換 and 貸家建付地変換 of the case data list.
#include "cases/datalist/BatchLandType.h"

#include "cases/CardBatchRun.h"
#include "cases/CaseCardStore.h"
#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/LandTypeTable.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListOps.h"
#include "common/DbOpener.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza::batch {

namespace {

// Marks cases whose land type has no valid code, replaces such types through a table from a
// dialog, and converts the building reduction of 貸家建付地 cases. Ticks carry the selection: the bulk
// commands set them, and EditTickedCases then walks the ticked rows and reads changed cases back
// into the list. A land type is stored in two parts, the name in the header and the code in a row
// whose slot depends on the kind, so both have to be changed together. A cancelled dialog or a
// missing case file ends a command before any case is edited.
const QString kLeased = QStringLiteral("貸家建付地");
constexpr int kTypeColumn = 31; // 類型 on the transaction list

Recordset OpenIdx1(Database &db, const char *table) {
    Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
    // The searches made on these recordsets go through the current index, so it is set as part of
    // opening.
    rs.SetIndex(QStringLiteral("IDX1"));
    return rs;
}

QString CodeText(Recordset &codes, const CaseKey &key, int slot) {
    const std::optional<double> code = CaseRowValue(codes, key, 1, slot);
    // A missing row gives empty text, which differs from a stored 0, given as "0". A stored 12.0
    // becomes "12", the form in which codes are checked and looked up in the replacement table.
    return code ? CStr(*code) : QString();
}

// The first list row that holds the case.
int RowOf(const DataListState &s, const CaseKey &key) {
    for (int row = 1; row <= s.list().MaxRows(); ++row) {
        const ListRowKey k = s.rowKey(row);
        if (k.text == key.kanri1 && k.n1 == key.kanri2)
            return row;
    }
    // List rows are counted from 1, so 0 can stand for a case that the list does not show.
    return 0;
}

// Each ticked case with a key changed as its own unit; a changed case is read again into its row.
void EditTickedCases(DataListState &s, const std::function<bool(Database &, const CaseKey &)> &edit) {
    CardBatchRun keepOpen;
    WalkTicked(s, kWorking, kConverted, [&](int row, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        const RowOutcome outcome = EditOneCase(s, [&](Database &db) { return edit(db, ToCaseKey(key)); });
        // Skipped and failed cases leave their list row as it is; a changed one is reread, because
        // the edit went to the database and not to the list.
        if (outcome == RowOutcome::Changed)
            s.RefreshListRow(row, key);
        return outcome;
    });
}

bool IsLeased(const DataListState &s, int row) {
    // Judged by the text shown in the list, which has to equal the type name exactly, and not by
    // the stored case.
    return s.list().GetText(kTypeColumn, row) == kLeased;
}

// The land type of one ticked case replaced through the dialog's table; false when it stays as it is (a valid
// code, no entry for its old code, or the same name and code).
bool ReplaceLandType(Database &db, const ListKind &kind, const CaseKey &key,
                     const std::map<QString, LandTypeReplacement> &table) {
    Recordset head;
    if (!SeekHeader(db, kind, ToListKey(key), head))
        return false;
    const QString kindName = QString::fromUtf8(kind.name);
    const QString name = Trim(Nz_Str(head.Value(QStringLiteral("土地の種別"))));
    Recordset codes = OpenIdx1(db, kind.codes);
    const int slot = LandTypeValueNumber(kindName);
    // A blank land type counts as having no code even when a code row is still stored, the same
    // rule as in StoredLandTypeCode. Marking and replacing therefore judge a case alike.
    const QString oldCode = name.isEmpty() ? QString() : CodeText(codes, key, slot);
    // A result of 0 means a valid code. Rows are ticked in bulk before the replacement, so this
    // test keeps valid cases out of it.
    if (Shubetu_Check(oldCode, kindName) == 0)
        return false;
    // An old code the dialog's table does not carry is left alone rather than cleared.
    const auto it = table.find(oldCode);
    if (it == table.end())
        return false;
    const LandTypeReplacement &to = it->second;
    // Name and code both have to match for the case to be left alone. If the code is the same but
    // the name has changed, the case is still written.
    if (name == to.name && oldCode == to.code)
        return false;
    head.Edit();
    head.SetValue(QStringLiteral("土地の種別"), to.name);
    head.Update();
    SetCaseRow(codes, key, 1, slot, Val(to.code));
    return true;
}

// 建付減価 (4, 5) and 建付スラッシュ of one 貸家建付地 case by the dialog's option; existing rows only.
bool ConvertLeased(Database &db, const ListKind &kind, const CaseKey &key, int tateOpt) {
    Recordset values = OpenIdx1(db, kind.values);
    // A missing row reads as 0, so it meets the rules below like a stored 0.
    const double a = CaseRowValue(values, key, 1, 12).value_or(0);
    const double t = CaseRowValue(values, key, 1, 13).value_or(0);
    double r = CaseRowValue(values, key, 4, 5).value_or(0);
    Recordset correction = OpenIdx1(db, kind.correction);
    correction.Seek(QStringLiteral("="), key.kanri1, key.kanri2);
    // Kept from the search, because it decides twice: whether there is an old strike-out to read
    // and, at the end, whether there is a row to write it to.
    const bool hasCorrection = !correction.NoMatch();
    double slash = hasCorrection ? Nz_Num(correction.Value(QStringLiteral("建付スラッシュ"))) : 0;
    // Option 0 takes the strike-out off and turns a rate of 0 into 100; a rate of 80 stays 80. The
    // other options act when row 13 is not 0, differs from row 12 and the rate is 100: with 200 in
    // row 12 and 150 in row 13, the strike-out becomes 1 and the rate 0. If row 13 also holds 200,
    // both values stay.
    if (tateOpt == 0) {
        slash = 0;
        if (r == 0)
            r = 100;
    } else if (t != 0 && a != t && r == 100) {
        slash = 1;
        r = 0;
    }
    // The result is true when at least one of the two places was written, so a case that lacks one
    // of the rows can still count as changed.
    bool written = SetCaseRow(values, key, 4, 5, r);
    if (hasCorrection) {
        correction.Edit();
        correction.SetValue(QStringLiteral("建付スラッシュ"), slash);
        correction.Update();
        written = true;
    }
    return written;
}

} // namespace

QString StoredLandTypeCode(Database &db, const ListKind &kind, const CaseKey &key) {
    Recordset head;
    // The header is searched first and the name is read after a hit; the order of the condition
    // keeps the field from being read without a row.
    if (!SeekHeader(db, kind, ToListKey(key), head) || Trim(Nz_Str(head.Value(QStringLiteral("土地の種別")))).isEmpty())
        return QString();
    Recordset codes = OpenIdx1(db, kind.codes);
    return CodeText(codes, key, LandTypeValueNumber(QString::fromUtf8(kind.name)));
}

int Jirei_MarkBadShubetu(DataListState &s) {
    int count = 0;
    if (s.list().MaxRows() > 0) {
        // Old ticks go before the check, so that those left afterwards are its result alone. They
        // are gone even if the next test ends the function.
        datalist::TickAll(s, false);
        if (!ListFileExists(s) || LandTypeValueNumber(s.kindName) == 0)
            return 0;
        WithOpenDatabase(s.file, [&](Database &db) {
            Recordset head = OpenIdx1(db, s.kind->header);
            std::vector<CaseKey> bad;
            for (head.MoveFirst(); !head.IsEOF(); head.MoveNext()) {
                const CaseKey key{Nz_Str(head.Value(QStringLiteral("管理１"))),
                                  Nz_Num(head.Value(QStringLiteral("管理２")))};
                // At this point the vector takes the key of each header row; valid cases drop out
                // in the loop below. The keys are gathered and the recordset closed first, because
                // StoredLandTypeCode opens the header table again for each key.
                bad.push_back(key);
            }
            head.Close();
            for (const CaseKey &key : bad) {
                if (Shubetu_Check(StoredLandTypeCode(db, *s.kind, key), s.kindName) == 0)
                    continue;
                const int row = RowOf(s, key);
                // A case that the list does not show gives row 0 and is passed over. A row already
                // ticked is not counted twice, so the count equals the number of ticked rows.
                if (row > 0 && !datalist::IsTicked(s.list(), row)) {
                    datalist::SetTick(s.list(), row, true);
                    ++count;
                }
            }
        });
    }
    MsgBox(count > 0 ? QString::number(count) + QStringLiteral("件の該当しました。")
                     : QStringLiteral("該当事例はありません。"),
           vbInformation);
    return count;
}

void Shubetu_BulkReplace(DataListState &s) {
    if (!s.kind || LandTypeValueNumber(s.kindName) == 0)
        return;
    // The listing replaces the rows of the list, so the row count is read after it and the ticks
    // are set on the new rows.
    datalist::RunLandTypeListing(s);
    if (datalist::RowCount(s) == 0)
        return;
    if (MsgBox(QStringLiteral("続けて、土地の種別を一括置換しますか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    datalist::TickAll(s, true);
    const auto table = convertDialogs().landTypes ? convertDialogs().landTypes(s.file, s.kindName) : std::nullopt;
    if (!table || !ListFileExists(s))
        return;
    EditTickedCases(s, [&](Database &db, const CaseKey &key) { return ReplaceLandType(db, *s.kind, key, *table); });
    // Listed again because replaced cases may no longer belong here; those still without a valid
    // code remain to be dealt with.
    datalist::RunLandTypeListing(s);
}

void Tatetuke_BulkConvert(DataListState &s) {
    const int rows = s.list().MaxRows();
    if (s.kindName != u"取引宅地" || rows == 0)
        return;
    std::vector<int> leased;
    for (int row = 1; row <= rows; ++row)
        if (IsLeased(s, row))
            leased.push_back(row);
    if (leased.empty()) {
        MsgBox(QStringLiteral("貸家建付地が存在しません！"), vbExclamation);
        return;
    }
    // Ticks on other types are removed first, so the test below sees 貸家建付地 rows alone and a tick
    // elsewhere does not count as a selection.
    for (int row = 1; row <= rows; ++row)
        if (!IsLeased(s, row))
            datalist::SetTick(s.list(), row, false);
    // The question appears when no 貸家建付地 row is ticked. With 3 such rows in the list and one
    // ticked, it is left out and all 3 are converted.
    if (s.tickedRows().empty() && MsgBox(QStringLiteral("対象事例が選択されていません。") + kCrLf +
                                             QStringLiteral("貸家建付地をすべて選択しますか？"),
                                         vbOKCancel | vbQuestion) != vbOK)
        return;
    // The conversion always takes every 貸家建付地 row of the list.
    for (int row : leased)
        datalist::SetTick(s.list(), row, true);
    // Asked after the ticks are set, so a cancel here leaves the 貸家建付地 rows ticked and the cases
    // unchanged.
    const auto tateOpt = convertDialogs().tatetuke ? convertDialogs().tatetuke() : std::nullopt;
    if (!tateOpt || !ListFileExists(s))
        return;
    EditTickedCases(s, [&](Database &db, const CaseKey &key) { return ConvertLeased(db, *s.kind, key, *tateOpt); });
    // The caller may be absent or may not take a search; in either case the list keeps the rows
    // that EditTickedCases reread.
    if (s.caller && s.caller->takesSearch())
        s.caller->reSearch();
}

void RegisterLandTypeCommands() {
    // The lambda drops the returned count, which the function has already shown in its message.
    RegisterListCommand(QStringLiteral("ID_旧土地種別ON"), [](DataListState &s) { Jirei_MarkBadShubetu(s); });
    RegisterListCommand(QStringLiteral("ID_土地の種別一括置換"), Shubetu_BulkReplace);
    RegisterListCommand(QStringLiteral("ID_土地の種別一括置換2"), Shubetu_BulkReplace);
    RegisterListCommand(QStringLiteral("ID_貸家建付地建付減価変換"), Tatetuke_BulkConvert);
}

} // namespace doza::batch
