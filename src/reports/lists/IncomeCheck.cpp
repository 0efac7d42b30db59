/*
 * Tests the stored figures of direct-method cases against the ranges of the current use and
 * reports each miss through the host's callbacks. RunIncomeCheck saves the ranges, then walks the
 * lots, switching the use when a lot needs the other one. CheckDirectCase finds the range file and
 * the case database, and TestCase goes through kItems, with IsInCheckRange deciding each value.
 * The ranges are read from the file and not from the settings grids, which is why the save comes
 * first. One abort flag is shared by all lots of a run and ends it early.
 */
#include "reports/lists/IncomeCheck.h"

#include "cases/DirectFloors.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/lists/IncomeCheckRanges.h"

namespace doza {

namespace {

// One tested value: its key stem, where it is stored in 直接法２ and the finding's text.
struct CheckItem {
    const char *stem; // nullptr: chosen by the case (rows 7 and 8)
    // When set, the structure key is appended to the stem: "耐用年数躯体" for an ＲＣ case becomes
    // "耐用年数躯体RC".
    bool perStructure;
    int page;
    int valueNo; // -1: by the floor row k
    int floorOffset;
    const char *message;
};

// TestCase picks entries 0, 6 and 7 by position, so inserting or reordering rows means changing
// those indexes too. The stems must match the keys that MakeInputCells builds, or the range is not
// found and the value passes.
constexpr CheckItem kItems[] = {
    {"支払賃料", false, 2, 43, 0, "支払賃料(基準階)が範囲外です。"},
    {"敷金", false, 3, -1, 12, "敷金(月数)が範囲外です。"},
    {"権利金", false, 3, -1, 13, "権利金(月数)が範囲外です。"},
    {"一時金", false, 3, 3, 0, "一時金の運用利回りが範囲外です。"},
    {"償却期間", false, 3, 5, 0, "償却期間が範囲外です。"},
    {"修繕費", false, 5, 1, 0, "修繕費(％)が範囲外です。"},
    {nullptr, false, 5, 4, 0, "維持管理費(％)が範囲外です。"},
    {nullptr, false, 5, 8, 0, "建物の課税割合(％)が範囲外です。"},
    {"空室率", false, 3, 20, 0, "空室率(％)が範囲外です。"},
    {"基本利率", false, 4, 0, 0, "基本利率(％)が範囲外です。"},
    {"賃料の変動率", false, 4, 4, 0, "賃料の変動率(％)が範囲外です。"},
    {"耐用年数躯体", true, 4, 5, 0, "耐用年数(躯体)が範囲外です。"},
    {"耐用年数仕上", true, 4, 20, 0, "耐用年数(仕上)が範囲外です。"},
    {"耐用年数設備", true, 4, 6, 0, "耐用年数(設備)が範囲外です。"},
    {"割合躯体", true, 4, 1, 0, "割合(躯体)が範囲外です。"},
    {"割合仕上", true, 4, 19, 0, "割合(仕上)が範囲外です。"},
    {"割合設備", true, 4, 2, 0, "割合(設備)が範囲外です。"},
    {"未収入期間", true, 4, 3, 0, "未収入期間が範囲外です。"},
    {"建築単価", true, 4, 8, 0, "建築単価が範囲外です。"},
    {"設計管理料率", true, 4, 10, 0, "設計管理料率が範囲外です。"},
};

QString WholeNumber(double value) {
    // The cast drops the fraction instead of rounding, so 12.9 gives "12".
    return QString::number(static_cast<qlonglong>(value));
}

QString ProgressText(int n, int count, const QString &subject) {
    return WholeNumber(n) + QStringLiteral("／") + WholeNumber(count) + QStringLiteral("件 ただ今、「") + subject +
           QStringLiteral("」をチェックしています・・・");
}

void Finish(const IncomeCheckHost &host) {
    if (host.processEvents)
        host.processEvents();
    if (host.progressText)
        host.progressText(QString());
}

// The value the case's stored figures are tested on: its table, its floor row and its structure.
void TestCase(Database &db, const QString &kanri1, double kanri2, int floorRow, const QString &file,
              const QString &label, const IncomeCheckHost &host) {
    Recordset header = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), {kanri1, kanri2});
    // Without a header row there is no structure to choose ranges by, so the case gets this single
    // finding and no value is tested.
    if (header.NoMatch()) {
        host.finding(label + QStringLiteral("マスタが存在しません。"));
        return;
    }
    const QString kozo2 = RTrimBlanks(Nz_Str(header.Value(QStringLiteral("構造2"))));
    Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
    auto value = [&](int page, int no) { return Nz_Num(SeekValueRow(values, kanri1, kanri2, page, no)); };
    const double pref = value(1, 2), city = value(1, 3);
    const QString structure = StructureKey(kozo2);
    // ＬＳ and Ｗ count as 非堅固, in line with the labels of the two 課税割合 rows in the rent grid.
    const bool solid =
        kozo2 == QStringLiteral("Ｓ") || kozo2 == QStringLiteral("ＲＣ") || kozo2 == QStringLiteral("ＳＲＣ");
    for (int i = 0; i < int(std::size(kItems)); ++i) {
        const CheckItem &item = kItems[i];
        int no = item.valueNo;
        if (no < 0) {
            // Floor row 0 means there is no floor to read, so 敷金 and 権利金 are skipped without a
            // finding.
            if (floorRow == 0)
                continue;
            // Each floor row takes a block of 100 value numbers: floor row 3 with offset 12 reads
            // value 312 of page 3.
            no = 100 * floorRow + item.floorOffset;
        }
        QString stem;
        // A nonzero value 15 on page 3 selects the 維持管理費有 range, zero the 維持管理費無 one.
        if (i == 6)
            stem = value(3, 15) != 0 ? QStringLiteral("維持管理費有") : QStringLiteral("維持管理費無");
        else if (i == 7)
            stem = solid ? QStringLiteral("建物の課税割合堅固") : QStringLiteral("建物の課税割合非堅固");
        else
            stem = QString::fromUtf8(item.stem) + (item.perStructure ? structure : QString());
        const bool rent = i == 0;
        // Only the rent is looked up by municipality; zero codes send every other value straight
        // to its common range.
        if (!IsInCheckRange(file, stem, value(item.page, no), rent ? pref : 0, rent ? city : 0))
            host.finding(label + QString::fromUtf8(item.message));
    }
}

} // namespace

IncomeCheckSource IncomeListCheckSource(const GridModel &list) {
    IncomeCheckSource source;
    source.kind = IncomeCheckSource::IncomeList;
    for (int row : TickedRows(list))
        source.lots.push_back({list.GetText(3, row), list.GetText(4, row), list.GetText(5, row), list.GetText(31, row),
                               Val(list.GetText(32, row))});
    return source;
}

QString IncomeCaseLabel(const QString &kanri1, double kanri2) {
    return kanri1 + QStringLiteral("－") + (kanri2 == 0 ? QString() : WholeNumber(kanri2));
}

QString StructureKey(const QString &kozo2) {
    if (kozo2 == QStringLiteral("ＬＳ"))
        return QStringLiteral("LS");
    if (kozo2 == QStringLiteral("Ｓ"))
        return QStringLiteral("S");
    if (kozo2 == QStringLiteral("ＲＣ"))
        return QStringLiteral("RC");
    if (kozo2 == QStringLiteral("ＳＲＣ"))
        return QStringLiteral("SRC");
    return QStringLiteral("W");
}

bool IsInCheckRange(const QString &file, const QString &stem, double value, double pref, double city) {
    auto read = [&](const QString &key) { return ReadIni(kCheckRangesSection, key, file); };
    QString from, to;
    // Unused municipal rows are saved with codes of "0", so a case without codes must not reach
    // the comparison or it would match one of them.
    if (stem == QStringLiteral("支払賃料") && pref != 0 && city != 0) {
        for (int n = 2; n <= 5; ++n) {
            const QString row = stem + QString::number(n);
            // The first row whose two codes both match wins; later rows for the same municipality
            // are not read.
            if (Val(read(row + QStringLiteral("県"))) == pref && Val(read(row + QStringLiteral("市区町村"))) == city) {
                from = read(row + QStringLiteral("開始"));
                to = read(row + QStringLiteral("終了"));
                break;
            }
        }
    }
    // Reached for other stems, for a rent with no matching row, and for a matching row that has
    // neither bound. One bound in the matching row is enough to keep the common range out.
    if (from.isEmpty() && to.isEmpty()) {
        from = read(stem + QStringLiteral("開始"));
        to = read(stem + QStringLiteral("終了"));
    }
    // Single-value rows store no 終了 key and land here: with 一時金開始 at 2.0, a value of 2 passes and
    // 2.5 is a finding.
    if (!from.isEmpty() && to.isEmpty())
        return value == Val(from);
    // Both bounds are inclusive: for 0.3 to 0.6, 0.6 passes and 0.7 does not. With neither key
    // present any value passes.
    return (from.isEmpty() || value >= Val(from)) && (to.isEmpty() || value <= Val(to));
}

// The finding callback is called without a test, so the host must set it; the other callbacks are
// optional.
void CheckDirectCase(const IncomeCheckSettings &settings, const QString &kanri1, double kanri2,
                     const IncomeCheckHost &host, bool &abort) {
    // A lot that adopts no case has nothing to test and is passed over silently.
    if (kanri1.trimmed().isEmpty() && kanri2 == 0)
        return;
    const QString label = IncomeCaseLabel(kanri1, kanri2);
    if (settings.currentUse.isEmpty()) {
        host.finding(label + QStringLiteral("用途区域が入力されていないか、設定値が入力されていません！"));
        return;
    }
    const QString file = settings.CheckRangesFile();
    if (file.isEmpty()) {
        abort = true;
        host.finding(label + QStringLiteral("[") + settings.currentUse +
                     QStringLiteral("]の設定値が入力されていません！"));
        return;
    }
    const QString path = JireiDB_Path(QStringLiteral("S01.MDB"));
    if (!FileExists(ResolvePath(path))) {
        abort = true;
        host.finding(label + QStringLiteral("[") + path + QStringLiteral("]が存在しません！"));
        return;
    }
    // The floor finder opens the database itself, so it runs before the case is opened here.
    const int floorRow = S01_ReadSanshutsuKubun(kanri1, kanri2);
    try {
        WithOpenDatabase(ResolvePath(path),
                         [&](Database &db) { TestCase(db, kanri1, kanri2, floorRow, file, label, host); });
    } catch (const DbError &e) {
        // The abort flag is left alone here, so after a database error the run goes on with the
        // next lot.
        ShowErrorBox(e, path);
    }
}

void RunIncomeCheck(IncomeCheckSettings &settings, const IncomeCheckSource &source, const IncomeCheckHost &host) {
    if (source.kind == IncomeCheckSource::Menu)
        return;
    if (!settings.currentUse.isEmpty() && !settings.SaveCheckRanges())
        return;
    if (host.clearFindings)
        host.clearFindings();
    bool abort = false;
    auto meter = [&](int value, int maximum) {
        if (host.meter)
            host.meter(value, maximum);
    };
    auto progress = [&](const QString &text) {
        if (host.progressText)
            host.progressText(text);
    };
    // The shown case is tested on the use already selected; only the list run switches uses.
    if (source.kind == IncomeCheckSource::CaseCard) {
        meter(0, 1);
        progress(ProgressText(1, 1, IncomeCaseLabel(source.kanri1, source.kanri2)));
        CheckDirectCase(settings, source.kanri1, source.kanri2, host, abort);
        meter(1, 1);
        Finish(host);
        return;
    }
    const int count = int(source.lots.size());
    if (count == 0)
        return;
    meter(0, count);
    int n = 0;
    // The lots are iterated by reference while processEvents may run handlers, so those must not
    // change the source during a run.
    for (const IncomeCheckLot &lot : source.lots) {
        if (host.processEvents)
            host.processEvents();
        // The flag set by one lot is seen at the start of the next, so the meter still counts the
        // lot that failed.
        if (abort)
            break;
        ++n;
        // 区分 5 is tested as commercial, any other value as residential.
        const QString use = Val(lot.kubun) == 5 ? kCommercialUse : kResidentialUse;
        // Neighbouring lots of the same use skip the switch, and with it the save and reload done
        // by SelectCheckUse.
        if (use != settings.currentUse) {
            if (host.selectUse)
                host.selectUse(use);
            else
                settings.SelectCheckUse(use);
        }
        progress(ProgressText(n, count, lot.lotNo + lot.kubun + QStringLiteral("－") + WholeNumber(Val(lot.number))));
        CheckDirectCase(settings, lot.kanri1, lot.kanri2, host, abort);
        meter(n, count);
    }
    Finish(host);
}

} // namespace doza
