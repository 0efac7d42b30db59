#include "publicfmt/HistoryList.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "cases/search/CaseListLayout.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

using namespace history_col;

constexpr std::array<ListColumn, kCount> kHistoryColumns{{
    {u"印", ListCell::Check, 3, 0, nullptr, nullptr, 0, false, false, true},
    {u"閲覧ログ番号", ListCell::Text, 15, 40},
    {u"発行番号", ListCell::Text, 12, 40},
    {u"標準地", ListCell::Text, 12, 40},
    {u"番", ListCell::Number, 6, 0, "9999", "-9999"},
    {u"号", ListCell::Number, 6, 0, "999999", "-999999"},
    {u"管　理", ListCell::Text, 18, 40},
    {u"番号", ListCell::Number, 6, 0, "999999", "-999999"},
    {u"調査区分", ListCell::Number, 4, 0, "9", "-9"},
    {u"事　例", ListCell::Text, 16, 20},
    {u"番号", ListCell::Number, 6, 0, "999999", "-999999"},
    {u"閲覧日", ListCell::Text, 8, 20},
    {u"閲覧", ListCell::Number, 6, 0, "999999", "-999999"},
    {u"閲覧者", ListCell::Text, 10, 20},
    {u"都道府県コード", ListCell::Number, 4, 0, "999", "-999"},
    {u"市区町村コード", ListCell::Number, 4, 0, "999", "-999"},
}};

QString inFolder(const QString &folder, const QString &name) {
    return AddBackslash(folder) + name;
}

// Read only, closed on every path; a missing file leaves it closed.
struct ReadDb {
    Database db;
    bool open(const QString &path) { return FileExists(path) && DB_OpenReadOnly(db, path); }
    ~ReadDb() {
        if (db.IsOpen())
            DB_Close(db);
    }
};

QString num(double v) {
    return CStr(v);
}

// The issue number of a lot from an open SI_10.MDB 主テーブル.
QString lotIssueNumber(Recordset *cover, const LotKey &key) {
    if (!cover || key.IsEmpty() || !SeekLot(*cover, key))
        return QString();
    return RTrimBlanks(Nz_Str(cover->Value(U("発行番号"))));
}

// One adoption: slot n of a sales-comparison row.
struct Adoption {
    int slot;
    QString kanri1;
    double kanri2;
};

} // namespace

HistoryListSource CurrentHistoryListSource() {
    HistoryListSource s;
    s.workFolder = LotWorkFolder();
    s.shikuNo = titleInfo().gdShikuNo;
    s.cityName = titleInfo().gszCityName;
    s.fourCases = gtSettings().SalesFourCases == 1;
    s.titleIssueNo = gtSettings().IssueNoSource == 0;
    return s;
}

void SetupHistoryGrid(GridModel &grid) {
    ApplyCaseListLayout(grid, kHistoryColumns, 0);
}

QString GetTitleIssueNumber(const QString &workFolder) {
    QString issue;
    ReadDb title;
    if (!title.open(inFolder(workFolder, U("SI_01.MDB"))))
        return QString();
    Recordset rs = title.db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    rs.SetIndex(U("IDX1"));
    rs.Seek(U("="), 1);
    if (!rs.NoMatch())
        issue = Nz_Str(rs.Value(U("発行番号")));
    rs.Close();
    return issue;
}

QString GetLotIssueNumber(const QString &workFolder, double shikuNo, const QString &cityName, const QString &lotNo,
                          double lotNo1, double lotNo2) {
    const LotKey key{shikuNo, cityName, lotNo, lotNo1, lotNo2};
    if (key.IsEmpty())
        return QString();
    ReadDb cover;
    if (!cover.open(inFolder(workFolder, U("SI_10.MDB"))))
        return QString();
    Recordset rs = cover.db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    return lotIssueNumber(&rs, key);
}

double HistoryViewingDate(const QString &era, double year, double month, double day) {
    if (year == 0 || month == 0)
        return 0;
    const QString wareki = VbFormat(year, U("00")) + VbFormat(month, U("00")) + VbFormat(day, U("00"));
    if (wareki.size() != 6)
        return 0;
    ClsDate date;
    date.SetEra(era);
    date.SetWarekiDate(wareki);
    date.GetSeireki();
    return Val(date.SeirekiDate());
}

void FillHistoryList(GridModel &grid, const HistoryListSource &source) {
    grid.SetMaxRows(0);
    const QString folder = source.workFolder;
    const QString registerFile = inFolder(folder, RegisterDbFileName(long(source.shikuNo)));
    const QString salesFile = inFolder(folder, U("SI_05.MDB"));
    const QString caseFile = inFolder(folder, U("SI_T01.MDB"));
    const QString coverFile = inFolder(folder, U("SI_10.MDB"));
    if (!FileExists(registerFile) || !FileExists(salesFile) || !FileExists(caseFile))
        return;
    const int slots = source.fourCases ? 4 : 3;
    QString reading = registerFile; // the file the error box names
    try {
        // A title page that cannot be read is told like the other files: its rows would go out without their
        // issue number.
        reading = inFolder(folder, U("SI_01.MDB"));
        const QString titleIssue = source.titleIssueNo ? GetTitleIssueNumber(folder) : QString();
        ReadDb reg, sales, cases, cover;
        const auto open = [&](ReadDb &db, const QString &file) {
            reading = file;
            return db.open(file);
        };
        if (!open(reg, registerFile) || !open(sales, salesFile) || !open(cases, caseFile))
            return;
        std::optional<Recordset> coverRs;
        if (!source.titleIssueNo && open(cover, coverFile))
            coverRs.emplace(cover.db.OpenRecordset(U("主テーブル"), RecordsetType::Table));
        reading = caseFile;
        Recordset header = cases.db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        Recordset values = cases.db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
        Recordset codes = cases.db.OpenRecordset(U("取引宅地３"), RecordsetType::Table);
        header.SetIndex(U("IDX1"));

        std::vector<LotKey> lots;
        {
            reading = registerFile;
            Recordset rs = reg.db.OpenRecordset(
                U("SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル ORDER BY "
                  "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                lots.push_back(LotKeyOfRow(rs));
        }
        for (const LotKey &lot : lots) {
            // The slots of the lot's rows, slot by slot, each adoption once (as a union of the slots would).
            std::vector<Adoption> adopted;
            QSet<QString> seen;
            {
                reading = salesFile;
                Recordset rs = sales.db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE ") + LotKeyWhere(),
                                                      RecordsetType::Snapshot, lot.Values());
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    for (int n = 1; n <= slots; ++n) {
                        const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n)));
                        const double kanri2 = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n)));
                        if (kanri1.isEmpty() || kanri2 == 0)
                            continue;
                        const QString id = QString::number(n) + QChar(0) + kanri1 + QChar(0) + num(kanri2);
                        if (seen.contains(id))
                            continue;
                        seen.insert(id);
                        adopted.push_back({n, kanri1, kanri2});
                    }
                }
            }
            std::stable_sort(adopted.begin(), adopted.end(),
                             [](const Adoption &a, const Adoption &b) { return a.slot < b.slot; });
            reading = coverFile;
            const QString issue =
                source.titleIssueNo
                    ? titleIssue
                    : lotIssueNumber(coverRs ? &*coverRs : nullptr,
                                     {source.shikuNo, source.cityName, lot.lotNo, lot.lotNo1, lot.lotNo2});
            reading = caseFile;
            for (const Adoption &a : adopted) {
                const int r = grid.MaxRows() + 1;
                grid.SetMaxRows(r);
                grid.SetText(kTick, r, U("0"));
                grid.SetText(kIssueNo, r, issue);
                grid.SetText(kLotNo, r, lot.lotNo);
                grid.SetText(kLotNo1, r, num(lot.lotNo1));
                grid.SetText(kLotNo2, r, num(lot.lotNo2));
                grid.SetText(kKanri1, r, a.kanri1);
                grid.SetText(kKanri2, r, num(a.kanri2));
                grid.SetText(kSurveyClass, r, U("2"));
                header.Seek(U("="), a.kanri1, a.kanri2);
                if (header.NoMatch())
                    continue;
                const auto value = [&](Recordset &table, int no) {
                    return Jirei_SeekValue(table, a.kanri1, a.kanri2, 1, no);
                };
                grid.SetText(kLogNo, r, Nz_Str(header.Value(U("閲覧ログ番号"))));
                grid.SetText(kCaseNo, r, Nz_Str(header.Value(U("事例番号"))));
                grid.SetText(kCaseNo2, r, num(value(values, 4)));
                grid.SetText(kViewDate, r,
                             num(HistoryViewingDate(Nz_Str(header.Value(U("閲覧和暦"))), value(values, 64),
                                                    value(values, 65), value(values, 66))));
                grid.SetText(kViewer, r, num(value(codes, 56)));
                grid.SetText(kViewerName, r, Nz_Str(header.Value(U("閲覧評価員"))));
                grid.SetText(kPref, r, num(value(values, 2)));
                grid.SetText(kCity, r, num(value(values, 3)));
            }
        }
    } catch (const DbError &e) {
        // A list cut short would make a history file of part of the cases: none, and the error told.
        grid.SetMaxRows(0);
        ShowErrorBox(e, reading);
    }
}

double HistoryRowViewer(const GridModel &grid, int row) {
    return Val(grid.GetText(kViewer, row));
}

bool HistoryRowTickable(const GridModel &grid, int row, double appraiserNo) {
    const double viewer = HistoryRowViewer(grid, row);
    return viewer == 0 || viewer == appraiserNo;
}

bool TickOwnHistoryRows(GridModel &grid, double appraiserNo) {
    bool all = true;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const bool on = HistoryRowTickable(grid, r, appraiserNo);
        grid.SetText(kTick, r, on ? U("1") : U("0"));
        all = all && on;
    }
    return all;
}

void TickViewerRows(GridModel &grid, double appraiserNo) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(kTick, r, HistoryRowViewer(grid, r) == appraiserNo ? U("1") : U("0"));
}

void TickLoggedRows(GridModel &grid) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(kTick, r, grid.GetText(kLogNo, r).isEmpty() ? U("0") : U("1"));
}

QString OtherViewerRowsText(double appraiserNo, const QString &appraiserName) {
    return U("閲覧者が") + VbFormat(appraiserNo, U("00000")) + U(":") + appraiserName +
           U(" 様以外なので、履歴管理情報の作成は出来ません。");
}

} // namespace doza
