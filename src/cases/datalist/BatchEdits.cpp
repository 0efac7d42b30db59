// Direct edits of one stored case or point: the header row edited once, value and code rows only where
// they exist unless the command creates them.
#include "cases/CaseCardStore.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "common/AddressText.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/text/StrConv.h"
#include "storage/CaseKinds.h"

namespace doza::batch {

namespace {

// Changes one stored case or point at a time for the batch commands: the key leads to the header
// row, and the edit goes into that row or into the value and code tables that the ListKind names.
// A false result means that the case was not found or a condition of the edit was not met, so the
// caller can count the row as unchanged. Where a function writes both header and rows, the header
// is stored with Update first. The recordsets are opened on the Database passed in, which stays
// with the caller.
QString Table(const char *name) {
    return QString::fromUtf8(name);
}

Recordset OpenRows(Database &db, const char *table) {
    return db.OpenRecordset(Table(table), RecordsetType::Table);
}

// The header row of the case on its edit buffer; false when it is not stored.
bool EditHeader(Database &db, const ListKind &kind, const ListRowKey &key, Recordset &header) {
    // The seek fills the caller's `header` and leaves it on the row. After true an edit is pending
    // and the caller has to finish it with Update; after false none has been started.
    if (!SeekHeader(db, kind, key, header))
        return false;
    header.Edit();
    return true;
}

QString Text(const Recordset &rs, const QString &field) {
    return Nz_Str(rs.Value(field));
}

// The page and the two row numbers under which SetCaseRow finds the drawing scales of a kind. Both
// scales of a kind lie on the same page.
struct ScaleSlots {
    const char16_t *kind;
    int page, location, topographic;
};
// The names are compared as whole strings with ListKind::name, and a kind without an entry is
// refused by SetDrawingScales. A location scale of 賃貸, for example, goes to page 2, row 23, and
// its topographic scale to row 24.
constexpr ScaleSlots kScaleSlots[] = {
    {u"取引宅地", 3, 22, 23},
    {u"賃貸", 2, 23, 24},
    {u"造成", 3, 15, 16},
};

} // namespace

bool SetConfirmFlag(Database &db, const ListKind &kind, const ListRowKey &key, int flag) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    // The flag is written without looking at the old one, so a case that already carries it still
    // gives true. ConfirmCommand passes 1 to set it and 0 to take it back.
    header.SetValue(QStringLiteral("確定フラグ"), flag);
    header.Update();
    return true;
}

bool ConvertChome(Database &db, const ListKind &kind, const ListRowKey &key, bool toDigits) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    const QString place = Text(header, QStringLiteral("所在地番"));
    // The converted text is stored even when it equals the old one, so true means that the case
    // was found, not that its text differs.
    header.SetValue(QStringLiteral("所在地番"), toDigits ? Chome_KanjiToDigits(place) : Chome_DigitsToKanji(place));
    header.Update();
    return true;
}

bool SetSurveyDate(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &date) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    // The era is kept twice: its name here in the header, its code in row 5 of page 1 of the code
    // table. Both come from the same choice and have to agree.
    header.SetValue(QStringLiteral("調査和暦"), date.era);
    header.Update();
    const CaseKey k = ToCaseKey(key);
    Recordset codes = OpenRows(db, kind.codes);
    SetCaseRow(codes, k, 1, 5, date.eraCode);
    Recordset values = OpenRows(db, kind.values);
    // Row 5 of the value table is the year, although row 5 of the code table is the era. A date of
    // year 5, month 4, day 1 puts 5, 4 and 1 into value rows 5, 6 and 7.
    SetCaseRow(values, k, 1, 5, date.year);
    SetCaseRow(values, k, 1, 6, date.month);
    SetCaseRow(values, k, 1, 7, date.day);
    return true;
}

bool SetCommittee(Database &db, const ListKind &kind, const ListRowKey &key, const CommitteeChoice &choice) {
    Recordset header;
    // This uses the plain seek instead of EditHeader, because the check below may still refuse the
    // case and no edit should be pending then.
    if (!SeekHeader(db, kind, key, header))
        return false;
    const CaseKey k = ToCaseKey(key);
    Recordset values = OpenRows(db, kind.values);
    // A stored number that differs from the choice's kenCode refuses the case before anything is
    // written. A case without that row has nothing to compare and is let through.
    if (const auto pref = CaseRowValue(values, k, 1, 2); pref && *pref != choice.kenCode)
        return false;
    header.Edit();
    // An empty name or a code of 0 means that this part was not chosen, and the stored value
    // stays. The four parts are tested one by one, so a choice can change the 分科会 and leave the
    // 評価員 alone.
    if (!choice.bunkakai.isEmpty())
        header.SetValue(QStringLiteral("分科会"), choice.bunkakai);
    if (!choice.hyokain.isEmpty())
        header.SetValue(QStringLiteral("評価員"), choice.hyokain);
    header.Update();
    Recordset codes = OpenRows(db, kind.codes);
    if (choice.bunkakaiCode != 0)
        SetCaseRow(codes, k, 1, 4, choice.bunkakaiCode);
    if (choice.hyokainCode != 0)
        SetCaseRow(codes, k, 1, 3, choice.hyokainCode);
    return true;
}

bool ClearPrivateParties(Database &db, const ListKind &kind, const ListRowKey &key) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    const QString person = QStringLiteral("個人");
    // Seller and buyer are judged separately, with blanks around the attribute ignored. The
    // owner's name is emptied while the attribute 個人 itself stays.
    if (Text(header, QStringLiteral("属性売主")).trimmed() == person)
        header.SetValue(QStringLiteral("所有者前"), QString());
    if (Text(header, QStringLiteral("属性買主")).trimmed() == person)
        header.SetValue(QStringLiteral("所有者後"), QString());
    header.Update();
    return true;
}

bool CopyFloorAreaRatio(Database &db, const ListKind &kind, const ListRowKey &key) {
    Recordset header;
    if (!SeekHeader(db, kind, key, header))
        return false;
    Recordset rows = OpenRows(db, kind.values);
    // Seek works on the current index, so it has to be set before the first search. The key ends
    // with the row number, which is how one point's rows 28 and 29 are told apart.
    rows.SetIndex(QStringLiteral("IDX1"));
    rows.Seek(QStringLiteral("="), key.cityNo, key.text, key.n1, key.n2, 28.0);
    // The value is taken out now because the next Seek moves the same recordset away from row 28.
    // If that row is missing, "0" is copied.
    const QVariant designated = rows.NoMatch() ? QVariant(QStringLiteral("0")) : rows.Value(QStringLiteral("データ"));
    rows.Seek(QStringLiteral("="), key.cityNo, key.text, key.n1, key.n2, 29.0);
    // A missing target row is created here. The new row needs all five key fields, or a later
    // search by the same key would not find it; an existing row keeps its key and gets new data.
    if (rows.NoMatch()) {
        rows.AddNew();
        rows.SetValue(QStringLiteral("番号№"), key.cityNo);
        rows.SetValue(QStringLiteral("番号"), key.text);
        rows.SetValue(QStringLiteral("番号１"), key.n1);
        rows.SetValue(QStringLiteral("番号２"), key.n2);
        rows.SetValue(QStringLiteral("行番号"), 29.0);
    } else {
        rows.Edit();
    }
    rows.SetValue(QStringLiteral("データ"), designated);
    rows.Update();
    return true;
}

bool SetDrawingScales(Database &db, const ListKind &kind, const ListRowKey &key, const ScaleChoice &choice) {
    const ScaleSlots *slots = nullptr;
    for (const ScaleSlots &s : kScaleSlots)
        if (QStringView(s.kind) == QString::fromUtf8(kind.name))
            slots = &s;
    Recordset header;
    // Without slots for the kind nothing is searched, and `slots` can be used below without
    // another test. It points into the constant table, so it stays valid after the loop.
    if (!slots || !SeekHeader(db, kind, key, header))
        return false;
    const CaseKey k = ToCaseKey(key);
    Recordset values = OpenRows(db, kind.values);
    // Each scale is written when its own flag is set, so one can be changed without the other.
    // With neither flag set the function still returns true.
    if (choice.location)
        SetCaseRow(values, k, slots->page, slots->location, choice.locationScale);
    if (choice.topographic)
        SetCaseRow(values, k, slots->page, slots->topographic, choice.topographicScale);
    return true;
}

KanaColumns KanaColumnsOf(const ListKind &kind) {
    // This test comes before the names, so point kinds share one pair of list columns whatever
    // they are called. A kind that matches nothing gets the default value, and KanaCommand stops
    // on a kana column of 0.
    if (kind.point)
        return {11, 12};
    const QString name = QString::fromUtf8(kind.name);
    if (name == u"取引宅地")
        return {12, 44};
    if (name == u"賃貸")
        return {9, 37};
    return {};
}

bool StoreKana(Database &db, const ListKind &kind, const ListRowKey &key, const QString &reading) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    // An empty reading would overwrite the stored one here; KanaCommand skips such rows before it
    // calls this.
    header.SetValue(QStringLiteral("所在地番カナ"), reading);
    header.Update();
    return true;
}

bool SetCasePriceYear(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &year) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    // The price year is spread over three places: the era name in the header, the year in value
    // row (1, 1) and the era code in code row (1, 1). They describe one date and have to change
    // together.
    header.SetValue(QStringLiteral("KEY和暦"), year.era);
    header.Update();
    const CaseKey k = ToCaseKey(key);
    Recordset values = OpenRows(db, kind.values);
    SetCaseRow(values, k, 1, 1, year.year, true);
    Recordset codes = OpenRows(db, kind.codes);
    SetCaseRow(codes, k, 1, 1, year.eraCode, true);
    return true;
}

bool SetPointPricePoint(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &year) {
    Recordset header;
    if (!EditHeader(db, kind, key, header))
        return false;
    // A point keeps era code, era name and year in its header row, so one Edit and Update covers
    // the change and no value or code rows are involved.
    header.SetValue(QStringLiteral("和暦№"), double(year.eraCode));
    header.SetValue(QStringLiteral("和暦"), year.era);
    header.SetValue(QStringLiteral("年"), double(year.year));
    if (year.copyPriceToPrevious)
        header.SetValue(QStringLiteral("前年価格"), header.Value(QStringLiteral("価格１")));
    // With a rate of 100 the five breakdown entries and the monthly rate are cleared as well;
    // otherwise the parts of the old rate would stand beside the new one.
    if (year.timeRateTo100) {
        header.SetValue(QStringLiteral("時点"), 100.0);
        for (int n = 1; n <= 5; ++n) {
            header.SetValue(QStringLiteral("時点内訳№%1").arg(n), 0.0);
            header.SetValue(QStringLiteral("時点内訳%1").arg(n), QString());
            header.SetValue(QStringLiteral("時点格差%1").arg(n), 0.0);
        }
        header.SetValue(QStringLiteral("月率変動率"), 0.0);
    }
    header.Update();
    return true;
}

bool DeleteCaseRows(Database &db, const ListKind &kind, const ListRowKey &key) {
    // The list's kinds leave the indirect-method correction table out (the list never reads it); its rows go too.
    const char *correction =
        &kind == FindListKind(QStringLiteral("間接法")) ? kCaseKindS02.correction : kind.correction;
    // Adds up the rows removed from the tables, so true means that at least one of them held
    // something. A case whose header is gone but whose value rows remain still counts as deleted.
    long rows = 0;
    for (const char *table : {kind.header, kind.values, kind.codes, correction}) {
        // An empty table name means that the kind has no such table, and a DELETE without a name
        // would fail.
        if (!*table)
            continue;
        rows += db.Execute(QStringLiteral("DELETE FROM ") + Table(table) +
                               QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?"),
                           {key.text, key.n1});
    }
    return rows > 0;
}

} // namespace doza::batch
