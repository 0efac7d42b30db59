// The topology output of the filled 3,000-lot work file (BenchWorkFile.h, its register, other texts, memo prices
// and title page filled with values that change per lot), every lot in the order of the list, as the screen's
// start button runs it; beside the SQLite C API reading the same rows and plain C++ laying out the same fields,
// turned into the same Shift-JIS CR LF bytes. Goal: within 3×.
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchSameBytes.h"
#include "BenchDirectPdf.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <memory>

#include "app/CoreServices.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/lottext/TopologyOutput.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Times the topology text output of a whole work file against a hand-written equivalent. The work
// file is first filled with varying values, then both sides produce the text once and their bytes
// are compared; a difference ends the program before anything is timed. The direct side reads
// three databases with prepared statements, lays out a line per lot from a column table and
// converts it to Shift-JIS. Both sides depend on the same folder, lot order and filled values, so
// filling must precede the first output.
std::map<std::string, double> g_real, g_cpu;
std::unique_ptr<QTemporaryDir> g_dir;
// Filled from lot 0 upwards, the order in which RawSide::run walks the lots; another order would
// make the two files differ.
std::vector<LotKey> g_lots;

// The out folder is created in main and has to exist before the first write.
QString outPath(const char *name) {
    return g_dir->filePath(QStringLiteral("out/") + U(name));
}
QString titlePath() {
    return work("SI_01.MDB");
}

// ---- the work file's values

// Each code column cycles through texts its table knows, and one it does not.
const std::vector<std::pair<const char *, std::vector<const char *>>> kTopoCodeTexts = {
    {"道路系統", {"良", "普通", "劣", "行き止まり", "なし"}},
    {"道路種別", {"国道", "市道", "私道", "区道"}},
    {"道路舗装", {"有", "無", "舗装"}},
    {"上水道", {"有", "引込可", "無"}},
    {"下水道", {"有", "無"}},
    {"都市ガス", {"都市ガス", "簡易ガス", "無"}},
    {"公害嫌悪", {"有", "無"}},
    {"自然的状態", {"平坦地", "高台地", "低　地", "傾斜地"}},
    {"地域の種別", {"普通商業地域", "近隣商業地域", ""}},
    {"土地区画", {"施行済", "未施行"}},
    {"区域", {"市街化区域", "市街化調整区域"}},
    {"用途地域", {"１低専", "１住居", "近商", "商業"}},
    {"防火規制", {"防火地域", "準防火地域", "無"}},
    {"対象形状", {"長方形", "ほぼ整形", "不整形地"}},
    {"対象接面関係", {"角地", "中間画地"}},
    {"対象高低差", {"高", "低", "等高"}},
    {"道路方位", {"東", "南", "北西", "接面道路無"}},
    {"標準形状", {"長方形", "正方形"}},
    {"標準高低差", {"高", "低"}},
    {"標準接面関係", {"中間画地", "角地"}},
    {"予備文字", {"普通住宅地区", "併用住宅地区", "普通商業地区"}},
};
// Each gets its own field name plus i % 97 as its value, so a value that lands in the wrong column
// shows up in the byte comparison.
const char *const kTopoPlainTexts[] = {"住居表示",   "所有者名",     "路線名",         "最寄駅",
                                       "最寄バス停", "圏域中心",     "商業中心",       "幹線道路",
                                       "施設名",     "対象利用現況", "標準標準的使用", "対象最有効使用"};
const char *const kTopoNumbers[] = {"道路幅員",   "最寄駅ｍ", "最寄バス停ｍ", "圏域中心ｍ",   "商業中心ｍ",
                                    "幹線道路ｍ", "対象間口", "対象奥行",     "対象高低差１", "対象高低差２",
                                    "標準間口",   "標準奥行", "標準高低差１", "標準高低差２", "標準規模"};
const char *const kOtherTexts[] = {"街路その他", "交通その他", "環境その他", "行政その他", "標準その他", "対象その他"};

// Works in three steps: an update of the register's main rows, an insert of the other texts into
// its sub table, and an update of the memo prices and the title page. The first two run in one
// transaction each, which spares a commit per lot.
void fillTopologyValues() {
    {
        // The order of these assignments, codes then plain texts then numbers, is the order in
        // which the values are bound below; change both together.
        QStringList sets;
        for (const auto &[field, texts] : kTopoCodeTexts)
            sets << N(field) + QStringLiteral(" = ?");
        for (const char *field : kTopoPlainTexts)
            sets << N(field) + QStringLiteral(" = ?");
        for (const char *field : kTopoNumbers)
            sets << N(field) + QStringLiteral(" = ?");
        // The plain placeholders take the numbers 1 to 48 (21 codes, 12 texts, 15 numbers), so the
        // key starts at 49.
        const int keyAt = int(sets.size()) + 1;
        QString where = keyWhere();
        // Renumbers the key's ?1 to ?5 as ?49 to ?53. It must go downwards: going upwards, ?1
        // would become ?49, and the later step for ?4 would find its pattern in there and turn it
        // into ?529.
        for (int k = 5; k >= 1; --k)
            where.replace(QStringLiteral("?%1").arg(k), QStringLiteral("?%1").arg(keyAt + k - 1));
        const QString sql = QStringLiteral("UPDATE ") + N("主テーブル") + QStringLiteral(" SET ") +
                            sets.join(QStringLiteral(", ")) + where;
        Raw reg(RegisterDbPath(kShikuNo));
        reg.exec("BEGIN");
        for (int i = 0; i < kLots; ++i) {
            QVariantList v;
            // The lists differ in length, so the combinations vary from lot to lot. Lot 7 takes
            // entry 7 % 5 = 2 of the first list and entry 7 % 4 = 3 of the second.
            for (const auto &[field, texts] : kTopoCodeTexts)
                v << U(texts[size_t(i) % texts.size()]);
            for (const char *field : kTopoPlainTexts)
                v << U(field) + QString::number(i % 97);
            int n = 0;
            // The counter n shifts neighbouring fields by 7: lot 1 gets 1.5, 8.5, 15.5 and so on.
            // Even lots get whole numbers and odd lots halves, so both forms of number output
            // occur.
            for (const char *field : kTopoNumbers) {
                Q_UNUSED(field);
                v << double((i + 7 * n++) % 40) + (i % 2 ? 0.5 : 0.0);
            }
            // Appended last, to match the key placeholders that start after the 48 values.
            v << keyValues(i);
            sqlite3_stmt *st = reg.st(sql);
            bindAll(st, v);
            mustStep(reg, st);
        }
        reg.exec("COMMIT");
    }
    // Every fifth lot has no other texts; the texts of the others run past the 50 characters kept.
    {
        Raw reg(RegisterDbPath(kShikuNo));
        reg.exec("BEGIN");
        QStringList fields;
        for (const char *f : kOtherTexts)
            fields << U(f);
        // The column list is the key followed by the texts, and the row values below are built in
        // that order.
        Insert ins(reg, "サブテーブル", keyFields() + fields);
        for (int i = 0; i < kLots; ++i) {
            if (i % 5 == 4)
                continue;
            QVariantList v = keyValues(i);
            // One copy for lot 0 is 13 characters, and lot 3 gets four copies, 52 characters. The
            // output therefore meets texts that fit into 50 characters as well as texts that are
            // cut.
            for (const char *f : kOtherTexts)
                v << (U(f) + QStringLiteral("は区画%1の特記。").arg(i)).repeated(1 + i % 6);
            ins.row(v);
        }
        reg.exec("COMMIT");
    }
    {
        // Derives the previous prices from the current ones, so they differ from them in a known
        // way: a current standard price of 100000 gives a previous one of 99000. A null price
        // stays null.
        Raw memo(work(memoFileName()));
        memo.exec(
            QStringLiteral("UPDATE %1 SET %2 = %3 - 1000, %4 = %5 - 900")
                .arg(N("主テーブル"), N("前回標準価格B"), N("今回標準価格A"), N("前回鑑定価格D"), N("今回鑑定価格C"))
                .toUtf8()
                .constData());
        // Without a WHERE clause every title row gets the number, so it does not matter which row
        // the direct side reads with its LIMIT 1.
        Raw title(titlePath());
        title.exec(QStringLiteral("UPDATE %1 SET %2 = 12").arg(N("主テーブル"), N("氏名№")).toUtf8().constData());
    }
}

// ---- the raw side

enum class RawFrom { Stored, Code, Other50, Memo };
// One output column, counted from 1, and where its value comes from. The table below must stay
// sorted by column, as run() moves through it with a single cursor: an entry out of order would
// never match and would block those after it. The columns run() writes itself (2, 3, 4, 7 and 157)
// must stay out, or the place cursors would fall out of step.
struct RawColumn {
    int column;
    RawFrom from;
    const char *field;
};
// The columns the lots fill; every other column is an empty text.
const RawColumn kRawColumns[] = {
    {1, RawFrom::Stored, "整理番号"},        {5, RawFrom::Stored, "市区町村№"},
    {9, RawFrom::Stored, "住居表示"},        {10, RawFrom::Stored, "所有者名"},
    {11, RawFrom::Stored, "路線名"},         {12, RawFrom::Stored, "地積"},
    {14, RawFrom::Memo, "前回標準価格B"},    {15, RawFrom::Memo, "今回標準価格A"},
    {19, RawFrom::Code, "道路系統"},         {20, RawFrom::Code, "道路種別"},
    {21, RawFrom::Stored, "道路幅員"},       {22, RawFrom::Code, "道路舗装"},
    {24, RawFrom::Other50, "街路その他"},    {26, RawFrom::Stored, "最寄駅"},
    {27, RawFrom::Stored, "最寄駅ｍ"},       {28, RawFrom::Stored, "最寄バス停"},
    {29, RawFrom::Stored, "最寄バス停ｍ"},   {30, RawFrom::Stored, "圏域中心"},
    {31, RawFrom::Stored, "圏域中心ｍ"},     {32, RawFrom::Stored, "商業中心"},
    {33, RawFrom::Stored, "商業中心ｍ"},     {34, RawFrom::Stored, "幹線道路"},
    {35, RawFrom::Stored, "幹線道路ｍ"},     {38, RawFrom::Other50, "交通その他"},
    {40, RawFrom::Code, "上水道"},           {41, RawFrom::Code, "下水道"},
    {42, RawFrom::Code, "都市ガス"},         {43, RawFrom::Stored, "施設名"},
    {44, RawFrom::Code, "公害嫌悪"},         {45, RawFrom::Code, "自然的状態"},
    {46, RawFrom::Code, "地域の種別"},       {47, RawFrom::Code, "土地区画"},
    {49, RawFrom::Other50, "環境その他"},    {51, RawFrom::Code, "区域"},
    {52, RawFrom::Code, "用途地域"},         {53, RawFrom::Stored, "指定建ぺい率"},
    {54, RawFrom::Stored, "指定容積率"},     {55, RawFrom::Code, "防火規制"},
    {56, RawFrom::Stored, "指定建ぺい率"},   {57, RawFrom::Stored, "指定容積率"},
    {58, RawFrom::Other50, "行政その他"},    {64, RawFrom::Stored, "対象間口"},
    {65, RawFrom::Stored, "対象奥行"},       {66, RawFrom::Code, "対象形状"},
    {67, RawFrom::Code, "対象接面関係"},     {69, RawFrom::Code, "対象高低差"},
    {70, RawFrom::Stored, "対象高低差１"},   {71, RawFrom::Stored, "対象高低差２"},
    {72, RawFrom::Code, "道路方位"},         {73, RawFrom::Other50, "対象その他"},
    {76, RawFrom::Stored, "対象利用現況"},   {77, RawFrom::Stored, "標準標準的使用"},
    {78, RawFrom::Stored, "対象最有効使用"}, {79, RawFrom::Stored, "標準規模"},
    {80, RawFrom::Code, "標準形状"},         {81, RawFrom::Stored, "標準間口"},
    {82, RawFrom::Stored, "標準奥行"},       {83, RawFrom::Code, "標準高低差"},
    {84, RawFrom::Stored, "標準高低差１"},   {85, RawFrom::Stored, "標準高低差２"},
    {86, RawFrom::Code, "標準接面関係"},     {87, RawFrom::Other50, "標準その他"},
    {154, RawFrom::Memo, "前回鑑定価格D"},   {155, RawFrom::Memo, "今回鑑定価格C"},
    {156, RawFrom::Code, "予備文字"},        {180, RawFrom::Stored, "商業中心"},
    {181, RawFrom::Stored, "商業中心ｍ"},
};

// A whole number within the range is written without a decimal point, 12.0 as 12; other values get
// up to 15 significant digits, 12.5 as 12.5.
QString rawNumber(double v) {
    if (v == double(qint64(v)) && v > -1e15 && v < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// The text call comes first because it may convert the value to UTF-16, and the byte count then
// refers to that form. Two bytes make one char16_t, hence the division. A null gives an empty
// string, and the result is a copy that outlives the next step.
QString rawText(sqlite3_stmt *st, int c) {
    const auto *p = static_cast<const char16_t *>(sqlite3_column_text16(st, c));
    return p ? QString::fromUtf16(p, sqlite3_column_bytes16(st, c) / 2) : QString();
}

// A stored value in the file's form: a text quoted, a number bare, a null as the Write form writes it.
void appendStored(QString &line, sqlite3_stmt *st, int c) {
    // The stored type decides, not the declared column type, so a number kept as text comes out
    // quoted.
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        line += u"#NULL#";
        break;
    case SQLITE_TEXT:
        line += u'"';
        line += rawText(st, c);
        line += u'"';
        break;
    default:
        line += rawNumber(sqlite3_column_double(st, c));
    }
}

// The direct reader. The constructor turns kRawColumns into three SELECTs and remembers where each
// column's value sits in its result; run() then binds each lot's key and lays out the line. The
// databases are members declared ahead of the statements, so they are open when the constructor
// prepares them.
struct RawSide {
    Raw reg{RegisterDbPath(kShikuNo)}, memo{work(memoFileName())}, title{titlePath()};
    sqlite3_stmt *mainSt = nullptr, *subSt = nullptr, *memoSt = nullptr; // prepared once, owned by their Raw
    std::vector<int> mainAt, subAt, memoAt; // per column of kRawColumns: its place in its statement
    int lotNo2At = 0, shikuAt = 0, placeAt = 0;

    RawSide() {
        QStringList mainFields, subFields, memoFields;
        // Returns the position of a field in a SELECT list and adds the field if it is new. A
        // field used by two output columns is read once: 商業中心 serves columns 32 and 180, and both
        // get the same position.
        auto place = [](QStringList &list, const char *field) {
            const qsizetype at = list.indexOf(U(field));
            if (at >= 0)
                return int(at);
            list << U(field);
            return int(list.size() - 1);
        };
        for (const RawColumn &c : kRawColumns) {
            // Stored and Code columns share the main table's list; Code differs only in how run()
            // writes the value.
            QStringList &list = c.from == RawFrom::Other50 ? subFields
                                : c.from == RawFrom::Memo  ? memoFields
                                                           : mainFields;
            (c.from == RawFrom::Other50 ? subAt
             : c.from == RawFrom::Memo  ? memoAt
                                        : mainAt)
                .push_back(place(list, c.field));
        }
        // These three have no entry in kRawColumns, since run() builds columns 3 and 7 from them
        // directly. Adding them after the loop leaves the positions already handed out unchanged.
        lotNo2At = place(mainFields, "標準宅地番号２");
        shikuAt = place(mainFields, "市区町村");
        placeAt = place(mainFields, "所在地番");
        // The fields keep their list order, so a position from place() is also the result column
        // index.
        auto select = [](const QStringList &fields, const char *table) {
            QStringList names;
            for (const QString &f : fields)
                names << QString::fromUtf8(quoted(f));
            return QStringLiteral("SELECT ") + names.join(u',') + QStringLiteral(" FROM ") + N(table) + keyWhere();
        };
        mainSt = reg.st(select(mainFields, "主テーブル"));
        subSt = reg.st(select(subFields, "サブテーブル"));
        memoSt = memo.st(select(memoFields, "主テーブル"));
    }

    // The reset has to precede the binding, because SQLite refuses to bind to a statement that has
    // been stepped and not reset. The caller still has to step it.
    static sqlite3_stmt *seek(sqlite3_stmt *st, int lot) {
        sqlite3_reset(st);
        bindKey(st, lot);
        return st;
    }

    // Returns the complete file, heading included, as Shift-JIS bytes. It can be called
    // repeatedly, since the statements are reset for each lot and again at the end.
    QByteArray run() {
        // One read transaction a file: the lock is taken once, not once a statement.
        for (Raw *f : {&reg, &memo, &title})
            f->exec("BEGIN");
        QByteArray bytes = ToCp932(StandardLotHeadingLine(kTopologyLotColumns)) + "\r\n";
        // Column 157 is the same on every line, so it is built once. An empty quoted text remains
        // when the title table has no row.
        QString appraiser = QStringLiteral("\"\"");
        {
            sqlite3_stmt *st = title.st(QStringLiteral("SELECT ") + N("氏名№") + QStringLiteral(" FROM ") +
                                        N("主テーブル") + QStringLiteral(" LIMIT 1"));
            if (sqlite3_step(st) == SQLITE_ROW) {
                appraiser.clear();
                appendStored(appraiser, st, 0);
            }
            sqlite3_reset(st);
        }
        QString line;
        for (int i = 0; i < kLots; ++i) {
            sqlite3_stmt *m = seek(mainSt, i), *s = seek(subSt, i), *p = seek(memoSt, i);
            // A lot without a main row gets no line at all, while a missing sub or memo row only
            // leaves its columns as empty texts.
            if (sqlite3_step(m) != SQLITE_ROW)
                continue;
            const bool other = sqlite3_step(s) == SQLITE_ROW;
            const bool prices = sqlite3_step(p) == SQLITE_ROW;
            ++g_touched;

            line.clear();
            // next walks kRawColumns, while mi, si and pi walk the position lists of the main, sub
            // and memo statements. The constructor filled those lists in table order, so each
            // cursor must advance exactly once per column of its kind, even where no value is
            // written. Column 14, for example, is the first memo column and uses memoAt[0].
            size_t next = 0, mi = 0, si = 0, pi = 0;
            for (int col = 1; col <= kTopologyLotColumns; ++col) {
                if (col > 1)
                    line += u',';
                // The entry is consumed only when its column number is reached; otherwise c is
                // null and the column ends up as a fixed or an empty text.
                const RawColumn *c =
                    next < std::size(kRawColumns) && kRawColumns[next].column == col ? &kRawColumns[next++] : nullptr;
                if (col == 2)
                    line += u"\"主要標準宅地\"";
                else if (col == 3) {
                    const QString no = rawNumber(sqlite3_column_double(m, lotNo2At));
                    // Right-aligned in 20 characters: the number 7 gets 19 spaces in front. The
                    // lower bound of 0 covers numbers longer than 20, which are written unpadded.
                    line += u'"' + QString(std::max<qsizetype>(0, 20 - no.size()), u' ') + no + u'"';
                } else if (col == 4)
                    line += u"\"910\"";
                else if (col == 7)
                    line += u'"' + rawText(m, shikuAt) + rawText(m, placeAt) + u'"';
                else if (col == 157)
                    line += appraiser;
                else if (!c)
                    line += u"\"\"";
                else if (c->from == RawFrom::Stored)
                    appendStored(line, m, mainAt[mi++]);
                else if (c->from == RawFrom::Code) {
                    // The lookup from text to code is the program's own function, so both sides
                    // share that part of the work. A value that is not text gives an empty pair of
                    // quotes.
                    const int at = mainAt[mi++];
                    line += u'"';
                    if (sqlite3_column_type(m, at) == SQLITE_TEXT)
                        line += TopologyCode(col, rawText(m, at));
                    line += u'"';
                } else if (c->from == RawFrom::Other50) {
                    // The position is taken before the row test, so the cursor stays in step for
                    // lots without a sub row.
                    const int at = subAt[si++];
                    line += u'"';
                    if (other)
                        line += rawText(s, at).left(50);
                    line += u'"';
                } else {
                    const int at = memoAt[pi++];
                    if (prices)
                        appendStored(line, p, at);
                    else
                        line += u"\"\"";
                }
            }
            bytes += ToCp932(line);
            bytes += "\r\n";
        }
        // Ends the last lot's reads ahead of the commits.
        for (sqlite3_stmt *st : {mainSt, subSt, memoSt})
            sqlite3_reset(st);
        for (Raw *f : {&reg, &memo, &title})
            f->exec("COMMIT");
        return bytes;
    }
};

// QSaveFile replaces the target only on commit, and the chained conditions skip the commit after a
// failed open or a short write, so an earlier file is then left as it was.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

void BM_TopologyOutput(benchmark::State &state) {
    for (auto _ : state) {
        if (WriteTopologyText(outPath("標準宅地.txt"), RegisterDbPath(kShikuNo), work(memoFileName()), titlePath(),
                              g_lots) != TopologyWrite::Written)
            state.SkipWithError("the file was not written");
    }
}

void BM_RawReadAndWrite(benchmark::State &state) {
    // Its files stay open between runs, as the program keeps the open work file's.
    RawSide raw;
    // Reading, layout, conversion and the file write all fall inside the timing, as they do on the
    // program's side.
    for (auto _ : state) {
        if (!writeBytes(outPath("raw.txt"), raw.run()))
            state.SkipWithError("the raw side's file was not written");
    }
}

// An unreadable file gives empty bytes, which cannot equal the direct side's output, as that has
// at least a heading line.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

BENCHMARK(BM_TopologyOutput)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawReadAndWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    g_dir.reset(MakeFilledWorkFile());
    // Has to come before the first output, since both sides read these values.
    fillTopologyValues();
    QDir().mkpath(g_dir->filePath(QStringLiteral("out")));
    for (int i = 0; i < kLots; ++i)
        g_lots.push_back(lotKey(i));

    // Both sides must write the same bytes, or the ratio compares different work.
    const TopologyWrite done =
        WriteTopologyText(outPath("標準宅地.txt"), RegisterDbPath(kShikuNo), work(memoFileName()), titlePath(), g_lots);
    const QByteArray system = fileBytes(outPath("標準宅地.txt"));
    const QByteArray raw = RawSide().run();
    // The line count is the lots plus the heading.
    if (done != TopologyWrite::Written || !SameBytes(system, raw, kLots + 1))
        return 1;
    std::printf("%d lots, %lld bytes\n", kLots, qint64(system.size()));

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("topology 標準宅地.txt of " + std::to_string(kLots) +
                   " lots / C API reading the same rows + the same Shift-JIS lines",
               g_real, g_cpu, "BM_TopologyOutput", "BM_RawReadAndWrite", "<= 3");
    // Must run before g_dir is reset below, because the file lies in that temporary folder.
    KeepForALook(outPath("標準宅地.txt"));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    g_dir.reset();
    return 0;
}
