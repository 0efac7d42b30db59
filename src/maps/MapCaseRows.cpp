// The rows of the transaction-case layer (取引事例): each loader lists its cases into the layer list, then
// one detail pass fills the other columns of the new rows from the case database.
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "maps/MapAdoption.h"
#include "maps/MapCaller.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kHeader = QStringLiteral("取引宅地１");
const QString kValues = QStringLiteral("取引宅地２");
const QString kYen = QStringLiteral("円");

// This file in the work folder decides which cases are listed. The detail pass reads the separate
// file of caseDetailPath, so a case may be listed and still find no details.
QString caseListPath() {
    return WorkFolderPath() + QStringLiteral("SI_T01.MDB");
}

QString caseDetailPath() {
    return JireiDB_Path(QStringLiteral("T01.MDB"));
}

void set(MapSession &s, int row, int col, const QString &text) {
    SetGridText(s.list, row, col, text);
}

QString trimmed(const Recordset &rs, const QString &field) {
    return RTrimBlanks(Nz_Str(rs.Value(field)));
}

// The two parts are joined without a separator, and the result is empty only when both are. The
// loaders use that to leave out a case without a location.
QString location(const Recordset &rs) {
    return Nz_Str(rs.Value(QStringLiteral("所在地番"))) + Nz_Str(rs.Value(QStringLiteral("地番")));
}

// A listed row: the key, the layer and the location.
int appendListed(MapSession &s, const QString &kanri1, const QString &kanri2, const QString &loc) {
    const int row = AppendListRow(s.list);
    set(s, row, MapCol::kShown, QStringLiteral("0"));
    set(s, row, MapCol::kLayer, kLayerTransaction);
    set(s, row, MapCol::kLocation, loc);
    set(s, row, MapCol::kKey1, kanri1);
    set(s, row, MapCol::kKey2, kanri2);
    set(s, row, MapCol::kKey3, QString());
    return row;
}

// The listing query of one case key; `keepZero` keeps 管理２ "0" (the candidates of the case selection),
// `skipEmpty` leaves out a case without a location. Gives the number of rows appended.
int listCase(MapSession &s, Database &db, const QString &kanri1, double kanri2, bool keepZero, bool skipEmpty) {
    // The key goes in as parameters, so a quotation mark in 管理１ cannot break the statement.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 管理１, 管理２, 所在地番, 地番 FROM 取引宅地１ "
                                                   "WHERE 管理１ = ? AND 管理２ = ? ORDER BY 管理１, 管理２"),
                                    RecordsetType::Snapshot, {kanri1, kanri2});
    int added = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString loc = location(rs);
        // A case left out here is not counted, so the caller's paging counts only rows that are
        // really in the list.
        if (skipEmpty && loc.isEmpty())
            continue;
        const double k2 = Nz_Num(rs.Value(1));
        appendListed(s, Nz_Str(rs.Value(0)), keepZero ? CStr(k2) : MapKey2Text(k2), loc);
        ++added;
    }
    rs.Close();
    return added;
}

// The full-width space stands only between two filled parts, so a missing half leaves no stray
// blank at either end.
QString joined(const QString &head, const QString &tail) {
    if (head.isEmpty())
        return tail;
    if (tail.isEmpty())
        return head;
    return head + QStringLiteral("　") + tail;
}

// Kind 1 shows the register area (公簿), and every other kind, including an empty field read as 0,
// the measured one (実測). The private road part is always written: 10 gives 内私道(10.00㎡), and no
// value gives 内私道().
QString areaOfRecord(int kind, const MapCaseValues &v) {
    QString text = kind == 1 ? QStringLiteral("公簿:") + fStringNumberFormat(v.Text(1, 8), QStringLiteral("0.00㎡"))
                             : QStringLiteral("実測:") + fStringNumberFormat(v.Text(1, 9), QStringLiteral("0.00㎡"));
    const QString road =
        v.Has(1, 10) ? VbFormat(v.Num(1, 10), QStringLiteral("0.00")) + QStringLiteral("㎡") : QString();
    return text + QStringLiteral("　内私道(") + road + QStringLiteral(")");
}

// The detail columns of one row whose case was found in the header table.
bool detailRow(MapSession &s, Database &db, Recordset &h, int row, const QString &kanri1, double kanri2, bool adopted) {
    set(s, row, MapCol::kCaseNumber, trimmed(h, QStringLiteral("事例番号")));
    set(s, row, 37, trimmed(h, QStringLiteral("主たる用途地域")));
    set(s, row, 38, trimmed(h, QStringLiteral("所在地番")));
    set(s, row, 39, Nz_Str(h.Value(QStringLiteral("地番"))));
    const QString housing = trimmed(h, QStringLiteral("住居表示"));
    set(s, row, 40, housing);
    set(s, row, MapCol::kHousing, housing);
    const QString before = trimmed(h, QStringLiteral("所有者前"));
    const QString after = trimmed(h, QStringLiteral("所有者後"));
    set(s, row, 41,
        joined(before.isEmpty() ? QString() : QStringLiteral("（前）") + before,
               after.isEmpty() ? QString() : QStringLiteral("（後）") + after));
    set(s, row, 46, trimmed(h, QStringLiteral("地域の特性")));
    // The field serves twice: the value 1 adds 接面道路なし behind the road direction, and the raw text
    // goes to its own column 59.
    const QString noRoad = Nz_Str(h.Value(QStringLiteral("街路接面道路")));
    set(s, row, 47,
        trimmed(h, QStringLiteral("街路方位")) + (Nz_Num(noRoad) == 1 ? QStringLiteral("　接面道路なし") : QString()));
    set(s, row, 49, trimmed(h, QStringLiteral("舗装の状態")));
    set(s, row, 50, trimmed(h, QStringLiteral("街路種類")));
    set(s, row, 51, trimmed(h, QStringLiteral("道路名")));
    const QString line = trimmed(h, QStringLiteral("最寄り駅線"));
    const QString station = trimmed(h, QStringLiteral("最寄り駅"));
    set(s, row, 52,
        joined(line.isEmpty() ? QString() : line + QStringLiteral("線"),
               station.isEmpty() ? QString() : station + QStringLiteral("駅")));
    set(s, row, 54, trimmed(h, QStringLiteral("最寄りバス停")));
    set(s, row, 55, trimmed(h, QStringLiteral("形状")));
    set(s, row, 58, trimmed(h, QStringLiteral("接面状況")));
    set(s, row, 59, noRoad);
    // Kept as read, because column 60 takes the text while the number made from it below selects
    // the area.
    const QVariant kindField = h.Value(QStringLiteral("規模区分"));
    set(s, row, 60, Nz_Str(kindField));
    set(s, row, 73, Nz_Str(h.Value(QStringLiteral("類型"))));
    set(s, row, 74, Nz_Str(h.Value(QStringLiteral("属性買主"))));

    MapCaseValues v;
    // The figures of the case come from 取引宅地２ under the same key, so this read must come before
    // any column taken from v.
    v.Read(db, kValues, kanri1, kanri2);
    const int kind = int(Nz_Num(kindField));
    set(s, row, 43, areaOfRecord(kind, v));
    set(s, row, 48, fStringNumberFormat(v.Text(2, 0), QStringLiteral("0.0ｍ")));
    for (const auto &[col, item] : {std::pair{61, 2}, {62, 3}, {63, 4}, {64, 5}})
        set(s, row, col, fStringNumberFormat(v.Text(2, item), QStringLiteral("0ｍ")));
    set(s, row, 56, fStringNumberFormat(v.Text(3, 3), QStringLiteral("0.0ｍ")));
    set(s, row, 57, fStringNumberFormat(v.Text(3, 4), QStringLiteral("0.0ｍ")));
    MapSetRowCoordinates(s.list, row, v.NonZeroText(3, 25), v.NonZeroText(3, 24));

    const double prefCode = v.Num(1, 2);
    const double cityCode = v.Num(1, 3);
    set(s, row, MapCol::kCaseNumberPart, v.Text(1, 4));
    // For an adopted case, writeSlot has already put the slot's own area, date, price, corrections
    // and estimated price into columns 12 to 14 and 16 to 20. Writing them here would replace the
    // figures of the appraisal with those of the case database.
    if (!adopted) {
        set(s, row, 13, MapContractDateText(db, kanri1, kanri2));
        // The area shown is net of the private road: kind 2 with 200 measured and 15 of road gives
        // 185. A kind other than 1 or 2 starts from 0.
        const double record = kind == 1 ? v.Num(1, 8) : kind == 2 ? v.Num(1, 9) : 0.0;
        set(s, row, 12, fStringNumberFormat(CStr(record - v.Num(1, 10)), QStringLiteral("0.00㎡")));
    }
    set(s, row, 72, v.Num(1, 42) != 0 ? fStringCurrencyFormat(v.Text(1, 42), QStringLiteral("円／㎡")) : QString());
    if (!adopted) {
        set(s, row, 14, fStringCurrencyFormat(v.Text(4, 0), kYen));
        for (const auto &[col, item] : {std::pair{16, 2}, {17, 4}, {18, 5}, {19, 6}})
            set(s, row, col, fStringNumberFormat(v.Text(4, item), QStringLiteral("0.0")));
        set(s, row, 20, fStringCurrencyFormat(v.Text(4, 7), kYen));
    }
    set(s, row, 15, fStringCurrencyFormat(v.Text(4, 1), kYen));

    // The city code is passed as a number and as text; the cast to an integer keeps a fraction out
    // of the text. A false result makes the whole detail pass stop.
    return MapSetRowPlace(s.list, row, prefCode, cityCode, CStr(double(qint64(cityCode))));
}

// The detail pass over rows first to the last; skipped when the case detail database is missing.
bool detailPass(MapSession &s, int first, bool adopted) {
    // One opened header table serves all rows, and each row is found again by the key columns the
    // listing wrote. Rows before first belong to earlier loads and stay untouched. When nothing
    // was appended, first lies behind the last row and the loop does not run.
    return MapWithDatabase(caseDetailPath(), [&](Database &db) {
        Recordset h = db.OpenRecordset(kHeader, RecordsetType::Table);
        // Seek works on the current index of a table-type recordset, so the index has to be set
        // before the loop.
        h.SetIndex(QStringLiteral("IDX1"));
        for (int row = first; row <= s.list.MaxRows(); ++row) {
            const QString kanri1 = GetGridText(s.list, row, MapCol::kKey1);
            // Val turns a blank key cell into 0, so a row matches whether its 管理２ was stored as
            // blank or as "0".
            const double kanri2 = Val(GetGridText(s.list, row, MapCol::kKey2));
            h.Seek(QStringLiteral("="), kanri1, kanri2);
            // A listed case without a header record keeps its key and location columns, and the
            // pass goes on with the next row.
            if (h.NoMatch())
                continue;
            if (!detailRow(s, db, h, row, kanri1, kanri2, adopted))
                return false;
        }
        return true;
    });
}

// Slots count from 1 here, as in the numbered fields of SI_05.MDB. The order must agree with the
// mark order in MapAdoption.cpp, or a slot would carry another mark here than after a choice in
// the menu.
QString slotMark(int slot) {
    switch (slot) {
    case 1:
        return QStringLiteral("ａ");
    case 2:
        return QStringLiteral("ｂ");
    case 3:
        return QStringLiteral("ｃ");
    case 4:
        return Adopt_FourthMark();
    default:
        return QStringLiteral("予2");
    }
}

// The date parts are numbered by slot: for n = 2, 和暦2 令和, 年2 5 and 月2 4 give 令和5年4月. The era
// decides: without it the date is empty even if a year is stored.
QString eraDateText(const Recordset &rs, int n) {
    const QString era = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("和暦%1").arg(n))));
    if (era.isEmpty())
        return QString();
    return era + Nz_Str(rs.Value(QStringLiteral("年%1").arg(n))) + QStringLiteral("年") +
           Nz_Str(rs.Value(QStringLiteral("月%1").arg(n))) + QStringLiteral("月");
}

// The slot's own columns of an adopted case.
void writeSlot(MapSession &s, int row, const Recordset &rs, int n) {
    // Adds the slot number to the field name, so for slot 3 地積 reads 地積3.
    const auto field = [&](const char *name) { return Nz_Str(rs.Value(QString::fromUtf8(name) + QString::number(n))); };
    set(s, row, 12, fStringNumberFormat(field("地積"), QStringLiteral("0.00㎡")));
    set(s, row, 13, eraDateText(rs, n));
    set(s, row, 14, fStringCurrencyFormat(field("取引価格"), kYen));
    set(s, row, 16, fStringNumberFormat(field("事情補正"), QStringLiteral("0.0")));
    set(s, row, 17, fStringNumberFormat(field("時点修正"), QStringLiteral("0.0")));
    set(s, row, 18, fStringNumberFormat(field("建付減価"), QStringLiteral("0.0")));
    set(s, row, 19, fStringNumberFormat(field("標準補正"), QStringLiteral("0.0")));
    set(s, row, 20, fStringCurrencyFormat(field("推定価格"), kYen));
    set(s, row, 21, fStringNumberFormat(field("地域格差"), QStringLiteral("0.0")));
    set(s, row, 22, fStringCurrencyFormat(field("補正後価格"), kYen));
}

} // namespace

// Shows a single case straight from the detail database, without the list file in the work folder.
// The list is emptied first, so a case that is not found leaves it empty and still counts as
// success.
bool ToriJirei_LoadRow(MapSession &s, const QString &kanri1, const QString &kanri2) {
    s.list.SetMaxRows(0);
    return MapGuarded([&] {
        return MapWithDatabase(caseDetailPath(), [&](Database &db) {
            const double k2 = Val(kanri2);
            Recordset h = db.OpenRecordset(kHeader, RecordsetType::Table);
            h.SetIndex(QStringLiteral("IDX1"));
            h.Seek(QStringLiteral("="), kanri1, k2);
            if (h.NoMatch())
                return true;
            const int row = AppendListRow(s.list);
            set(s, row, MapCol::kShown, QStringLiteral("0"));
            set(s, row, MapCol::kLayer, kLayerTransaction);
            set(s, row, MapCol::kKey1, kanri1);
            set(s, row, MapCol::kKey2, BlankIfZero(kanri2));
            set(s, row, MapCol::kLocation,
                trimmed(h, QStringLiteral("所在地番")) + Nz_Str(h.Value(QStringLiteral("地番"))));
            // The header is already on the record, so the row is filled directly without a detail
            // pass; false asks for the case's own figures, as no slot is involved.
            return detailRow(s, db, h, row, kanri1, k2, false);
        });
    });
}

// Appends the ticked cases of the calling screen behind the rows already there, then fills their
// details. A missing list file or a caller without an adapter adds no rows and is no failure.
bool ToriJirei_LoadChecked(MapSession &s) {
    return MapGuarded([&] {
        if (!FileExists(caseListPath()))
            return true;
        // Taken before anything is appended, so that the detail pass covers exactly the new rows.
        const int first = s.list.MaxRows() + 1;
        const bool listed = MapWithDatabase(caseListPath(), [&](Database &db) {
            const std::unique_ptr<MapCaller> caller = s.Caller();
            const QList<MapCaseKey> ticked = caller ? caller->TickedCases() : QList<MapCaseKey>();
            for (const MapCaseKey &key : ticked) {
                listCase(s, db, key.kanri1, key.kanri2, false, false);
                // Rows beyond the first page are loaded but hidden. The test uses the whole row
                // count, so rows listed before this load use up room on the page as well.
                if (s.list.MaxRows() > s.pageSize)
                    s.list.SetRowHidden(s.list.MaxRows(), true);
            }
            s.maxPage = Map_PageCount(s.list.MaxRows(), s.pageSize);
            return true;
        });
        // The details are read only after a successful listing, since they depend on the keys it
        // wrote.
        return listed && detailPass(s, first, false);
    });
}

// Lists the cases adopted for one lot in the sales-comparison work file. The lot is found by its
// five key parts, and its one record holds the keys and figures of all five slots. A lot that is
// not found adds no rows.
bool ToriJirei_LoadAdopted(MapSession &s, const QString &cityNo, const QString &cityName, const QString &number,
                           const QString &sub1, const QString &sub2) {
    return MapGuarded([&] {
        const int first = s.list.MaxRows() + 1;
        return MapWithDatabase(WorkFolderPath() + QStringLiteral("SI_05.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), Val(cityNo), cityName, number, Val(sub1), Val(sub2));
            if (!rs.NoMatch()) {
                for (int n = 1; n <= 5; ++n) {
                    const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n)));
                    const double kanri2 = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n)));
                    // The list file is opened inside the still open SI_05.MDB, because rs must
                    // stay on the lot's record until writeSlot has read the slot.
                    const bool ok = MapWithDatabase(caseListPath(), [&](Database &list) {
                        Recordset h = list.OpenRecordset(kHeader, RecordsetType::Table);
                        h.SetIndex(QStringLiteral("IDX1"));
                        h.Seek(QStringLiteral("="), kanri1, kanri2);
                        // A slot whose case is not in the list file, or has no location, is passed
                        // over; true lets the loop go on to the next slot.
                        if (h.NoMatch() || location(h).isEmpty())
                            return true;
                        const int row = appendListed(s, kanri1, MapKey2Text(kanri2), location(h));
                        set(s, row, MapCol::kMark, slotMark(n));
                        // The slot's figures must be in place before the detail pass, which fills
                        // in only the remaining columns when told the rows are adopted.
                        writeSlot(s, row, rs, n);
                        return true;
                    });
                    if (!ok)
                        return false;
                }
            }
            return detailPass(s, first, true);
        });
    });
}

// Lists the cases in the dialog's slots first and, unless only the selected ones are wanted, the
// other candidates after them. The rows get no mark here; Jirei_SelectMark can set the marks once
// the list is loaded.
bool ToriJirei_LoadSelection(MapSession &s, bool onlySelected) {
    return MapGuarded([&] {
        if (!FileExists(caseListPath()))
            return true;
        const int first = s.list.MaxRows() + 1;
        const bool listed = MapWithDatabase(caseListPath(), [&](Database &db) {
            const std::unique_ptr<MapCaller> caller = s.Caller();
            if (!caller)
                return true;
            for (const MapCaseKey &slot : caller->SlotKeys()) {
                // An empty slot has no case to look up, and a case without a location is left out
                // by the last argument.
                if (!slot.empty())
                    listCase(s, db, slot.kanri1, slot.kanri2, false, true);
            }
            if (!onlySelected) {
                int count = 0;
                for (const MapCandidate &c : caller->Candidates()) {
                    // A marked candidate is already in the list through its slot and would
                    // otherwise appear twice.
                    if (!Trim(c.mark).isEmpty())
                        continue;
                    // Only candidates count for the paging, so slot rows stay visible. With a page
                    // size of 20, 3 slots and 25 candidates, the 3 and the first 20 candidates
                    // show, and the last 5 are hidden.
                    count += listCase(s, db, c.kanri1, Val(c.kanri2), true, true);
                    if (count > s.pageSize)
                        s.list.SetRowHidden(s.list.MaxRows(), true);
                }
                // Set only when candidates are listed; with onlySelected the session keeps its
                // former page count.
                s.maxPage = Map_PageCount(count, s.pageSize);
            }
            return true;
        });
        return listed && detailPass(s, first, false);
    });
}

} // namespace doza
