/*
 * Copies the stored area-factor rows of the ticked cases out of the database into a text file, and
 * puts chosen cases of such a file back. The backup reads its rows completely before it creates
 * the file, so a text that the item format cannot carry stops it with nothing written. The way
 * back takes two steps: the file is reduced to one candidate per case for a list, then read again
 * so that the rows of the chosen candidates can be stored by key. Both steps rest on
 * ReadAreaFactorText, which takes the tag off and groups the rest by seven. A separate table turns
 * differing factor names into the stored ones.
 */
#include "reports/arealists/BulkAreaFactorFiles.h"

#include <QDir>
#include <map>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "settings/ChoiceMasters.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Must stay exactly one item: the reader takes a single item off before it starts counting in
// sevens.
const QString kTag = QStringLiteral("固定2024");

QString HoseiPath() {
    return LotFilePath(QStringLiteral("SI_HOSEI.MDB"));
}

// A file that is missing or cannot be opened gives an empty list, so the callers have no error
// branch of their own; whole rows ahead of a cut are kept.
std::vector<AreaFactorRow> ReadBackupRows(const QString &path) {
    AreaFactorText text;
    if (FileExists(path))
        ReadAreaFactorText(path, text);
    return text.rows;
}

struct FactorName {
    const char *file;
    const char *stored;
};
// Holds just the names that differ, since others pass through unchanged. Two spellings may lead to
// one stored name, as with 舗装の有無, so the table cannot be read backwards.
constexpr FactorName kFactorNames[] = {
    {"道路の幅員", "道路幅員"},
    {"道路の舗装の状態", "舗装の有無"},
    {"道路の舗装状態", "舗装の有無"},
    {"道路の種類", "道路の種別"},
    {"最寄り駅への接近性", "最寄り駅への距離"},
    {"最寄りバス停への接近性", "最寄りバス停への距離"},
    {"商業施設への接近性", "商業中心への接近性（商）"},
    {"水道", "上水道"},
    {"ガス", "都市ガス"},
    {"危険・嫌悪施設への接近性", "公害嫌悪施設の影響（住）"},
    {"用途地域等", "用途地域"},
    {"建ぺい率", "指定建ぺい率"},
    {"容積率", "基準容積率"},
};

QString ConditionOfCode(int code) {
    switch (code) {
    case 1:
        return U("街路");
    case 2:
        return U("交通接近");
    case 3:
        return U("環境");
    case 4:
        return U("行政");
    case 6:
        return U("行政その他");
    default:
        return QString();
    }
}

} // namespace

AreaFactorBackupResult WriteAreaFactorBackup(const GridModel &caseList, const QString &folder,
                                             const AreaFactorProgress &progress) {
    using C = BulkAreaFactorInput;
    // Gathered before any work because the progress line needs the total from its first call.
    std::vector<int> ticked;
    for (int r = 1; r <= caseList.MaxRows(); ++r)
        if (caseList.GetText(C::kTick, r) == u"1")
            ticked.push_back(r);
    if (ticked.empty()) {
        Beep();
        MsgBox(U("複写したい事例に印をつけてください。"), vbExclamation);
        return AreaFactorBackupResult::NoneTicked;
    }
    // Has to come before OpenAreaFactorStore, which makes a missing file and would turn "no data"
    // into an empty backup.
    if (!FileExists(HoseiPath())) {
        Beep();
        MsgBox(U("データが存在しません。"), vbExclamation);
        return AreaFactorBackupResult::NoData;
    }
    LotTransaction scope;
    Database *db = OpenAreaFactorStore(scope);
    if (!db)
        return AreaFactorBackupResult::Failed;
    // Every row is read first: a text the item reader would end early (a quote directly before a comma or a
    // line end; quotes are written once) is named with its case and item, and nothing is written.
    std::vector<QVariantList> lines;
    // Collects over the whole run, so one message covers the texts of several cases.
    UncarriedTexts uncarried;
    const int total = int(ticked.size());
    int done = 0;
    for (int r : ticked) {
        const QString kanri = caseList.GetText(C::kKanri1, r);
        const double no1 = Nz_Num(caseList.GetText(C::kKanri2, r));
        // The count passed is of finished cases while the text names the one in hand: with 3
        // ticked, the first call passes 0 and 3 and shows "1／3".
        if (progress)
            progress(done, total,
                     VbFormat(done + 1, QStringLiteral("####")) + U("／") + VbFormat(total, QStringLiteral("####")) +
                         U("件 ただ今、「") + kanri + u' ' + caseList.GetText(C::kBan, r) + U("－ ") + CStr(no1) +
                         U("」複写中・・・"));
        Recordset rs = db->OpenRecordset(U("SELECT * FROM 主テーブル WHERE 種類 = ? AND 管理番号 = ? AND 番号１ = ? "
                                           "ORDER BY 番号２, 条件, 要因"),
                                         RecordsetType::Dynaset, {U("取引"), kanri, no1});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The order of these seven values is the file format; ReadAreaFactorText assigns them
            // to the row's fields by position alone.
            const QVariantList line{Nz_Str(rs.Value(U("種類"))), Nz_Str(rs.Value(U("管理番号"))),
                                    Nz_Num(rs.Value(U("番号１"))), Nz_Num(rs.Value(U("番号２"))),
                                    Nz_Str(rs.Value(U("条件"))),   Nz_Str(rs.Value(U("要因"))),
                                    Nz_Str(rs.Value(U("内容")))};
            const QString where = kanri + u' ' + CStr(no1) + U("－") + CStr(line[3].toDouble());
            // Parallel to the values of the line. The two numbers have no name here because they
            // are not checked: they hold no quotes.
            const char *const names[] = {"種類", "管理番号", "", "", "条件", "要因", "内容"};
            for (int i : {0, 1, 4, 5, 6})
                uncarried.checkTextFileItem(where, U(names[i]), line[i].toString());
            lines.push_back(line);
        }
        rs.Close();
        ++done;
    }
    if (!uncarried.isEmpty()) {
        if (progress)
            progress(done, total, QString());
        MsgBox(uncarried.message(QString::fromLatin1(kAreaFactorBackupName)), vbExclamation);
        return AreaFactorBackupResult::Failed;
    }
    ClsTextFile file;
    if (!file.WriteOpenText(QDir(folder).filePath(QString::fromLatin1(kAreaFactorBackupName)), true))
        return AreaFactorBackupResult::Failed;
    file.FileWriteNonObj(kTag, true);
    // The flag is true for the last value only (index 6 of 0 to 6), which ends the line there.
    for (const QVariantList &line : lines)
        for (qsizetype i = 0; i < line.size(); ++i)
            file.FileWriteNonObj(line[i], i + 1 == line.size());
    if (progress)
        progress(done, total, QString());
    file.CloseText();
    scope.Commit();
    return AreaFactorBackupResult::Written;
}

bool ReadAreaFactorText(const QString &path, AreaFactorText &text) {
    // Emptied first, so a reused object keeps no rows or cut mark of an earlier file, even when
    // the opening fails.
    text = AreaFactorText();
    ClsTextFile file;
    if (!file.ReadOpenText(path))
        return false;
    QString item;
    if (file.FileReadItem(item)) {
        for (;;) {
            QString items[7];
            int got = 0;
            while (got < 7 && file.FileReadItem(items[got]))
                ++got;
            // Nothing read means the file ended between two rows; 1 to 6 items mean a cut row.
            // After the tag, 18 items give two whole rows and got = 4, so the cut row names its
            // own case.
            if (got < 7) {
                text.cut = got > 0;
                // The cut row names its case once 番号１ is read; before that it may belong to the last one.
                if (got >= 3)
                    text.cutCase = {{items[1], Nz_Num(items[2])}};
                else if (text.cut && !text.rows.empty())
                    text.cutCase = {{text.rows.back().kanri, text.rows.back().no1}};
                break;
            }
            text.rows.push_back({items[0], items[1], Nz_Num(items[2]), Nz_Num(items[3]), items[4], items[5], items[6]});
        }
    }
    file.CloseText();
    return true;
}

// False for a file without a cut, because cutCase is then empty. The number is compared exactly.
bool AreaFactorText::CutShort(const QString &kanri, double no1) const {
    return cutCase && cutCase->first == kanri && cutCase->second == no1;
}

std::vector<AreaFactorCandidate> ReadAreaFactorBackup(const QString &path) {
    std::vector<AreaFactorCandidate> out;
    // Maps a case to its position in the result, not to an address, which would become invalid
    // when the vector grows. Rows of one case therefore need not stand together in the file.
    std::map<std::pair<QString, double>, size_t> index;
    for (const AreaFactorRow &row : ReadBackupRows(path)) {
        const auto k = std::make_pair(row.kanri, row.no1);
        auto it = index.find(k);
        if (it == index.end()) {
            it = index.emplace(k, out.size()).first;
            out.push_back({row.kanri, row.no1, QString(), QString()});
        }
        AreaFactorCandidate &c = out[it->second];
        // The title rows fill the candidate; if one occurs twice, the later one stands.
        if (row.condition == U("タイトル") && row.item == U("用途区分"))
            c.useDistrict = row.content;
        else if (row.condition == U("タイトル") && row.item == U("比準表名"))
            c.tableName = row.content;
    }
    return out;
}

// The candidates supply only the key; the contents are read from the file again.
int RestoreAreaFactorBackup(const QString &path, const std::vector<AreaFactorCandidate> &chosen) {
    const std::vector<AreaFactorRow> rows = ReadBackupRows(path);
    int count = 0;
    LotTransaction scope;
    Database *db = OpenAreaFactorStore(scope);
    if (!db)
        return 0;
    Recordset rs = db->OpenRecordset(U("主テーブル"), RecordsetType::Table);
    // PutAreaFactorRow works on this index, so it is chosen before the first row goes in.
    rs.SetIndex(QStringLiteral("IDX1"));
    for (const AreaFactorCandidate &c : chosen) {
        bool any = false;
        for (const AreaFactorRow &row : rows) {
            if (row.kanri != c.kanri || row.no1 != c.no1)
                continue;
            PutAreaFactorRow(rs, row);
            any = true;
        }
        // Adds 1 per candidate, not per row, and 0 for one that has no row in the file.
        count += any;
    }
    rs.Close();
    scope.Commit();
    MsgBox(VbFormat(count, QStringLiteral("###0")) + U("件データを復元しました。"), vbInformation);
    return count;
}

// "水道" with blanks behind it gives "上水道"; a name outside the table comes back as it is, less those
// blanks.
QString Hi12FactorName(const QString &name) {
    const QString n = RTrimBlanks(name);
    for (const FactorName &f : kFactorNames)
        if (n == U(f.file))
            return U(f.stored);
    return n;
}

} // namespace doza
