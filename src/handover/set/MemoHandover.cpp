// The memo-price (_m), reference-price (_s) and item-content (_k) files of a hand-over set: one field table
// per kind drives the writers and readers of both layouts.
#include <QFileInfo>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "exchange/FieldText.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/HandoverPacking.h"
#include "handover/set/RegisterHandoverFile.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Where a field of a data line comes from and goes to.
enum class From {
    Record,        // the kind's record (a placeholder line: the key from the screen and the list, else 0 or "")
    TimeCorrection // the create list's column on writing, SI_OPT_006 サブテーブル on reading
};

struct LineField {
    const char16_t *name; // the field in the kind's table (or in サブテーブル of SI_OPT_006)
    bool text;
    From from = From::Record;
    int listColumn = 0; // create-list column of a time-correction value
};

constexpr LineField kMemoFields[] = {
    {u"市区町村№", false},
    {u"市区町村", true},
    {u"標準宅地番号", true},
    {u"標準宅地番号１", false},
    {u"標準宅地番号２", false},
    {u"今回標準価格A", false},
    {u"前回標準価格B", false},
    {u"今回鑑定価格C", false},
    {u"前回鑑定価格D", false},
    {u"率1", false},
    {u"率2", false},
    {u"代表不動産鑑定士意見", true},
    {u"時点修正率1", false, From::TimeCorrection, 10},
    {u"価格1", false, From::TimeCorrection, 11},
    {u"時点修正率2", false, From::TimeCorrection, 12},
    {u"価格2", false, From::TimeCorrection, 13},
    {u"時点修正率3", false, From::TimeCorrection, 14},
    {u"価格3", false, From::TimeCorrection, 15},
};

constexpr LineField kReferenceFields[] = {
    {u"市区町村№", false},      {u"市区町村", true},      {u"標準宅地番号", true}, {u"標準宅地番号１", false},
    {u"標準宅地番号２", false}, {u"行番号", false},       {u"行種別", true},       {u"行県コード№", false},
    {u"行県コード", true},      {u"行市区町村№", false},  {u"行市区町村", true},   {u"行宅地番号", true},
    {u"行宅地番号１", false},   {u"行宅地番号２", false}, {u"行価格", false},      {u"行ランク", true},
};

constexpr LineField kItemFields[] = {
    {u"市区町村№", false},      {u"市区町村", true}, {u"標準宅地番号", true}, {u"標準宅地番号１", false},
    {u"標準宅地番号２", false}, {u"第1項目", true},  {u"第2項目", true},      {u"第3項目", true},
    {u"第4項目", true},         {u"第5項目", true},  {u"第6項目", true},      {u"第7項目", true},
    {u"第8項目", true},         {u"第9項目", true},  {u"第10項目", true},
};

// The fields of an H24 memo lot: the time-correction values came later.
constexpr int kH24MemoItems = 12;
constexpr int kKeyFields = 5;
constexpr int kRowNumberField = 6; // 行番号 of a reference-price line (1-based)

struct KindSpec {
    MemoPriceDb db;
    const char16_t *suffix;  // "_m", "_s", "_k"
    const char16_t *label;   // of the status line
    const char16_t *missing; // a missing database on writing
    std::span<const LineField> fields;
    int linesPerLot;
    bool timeCorrections;
};

constexpr KindSpec kMemo{MemoPriceDb::M, u"_m", u"メモ価格", u"メモ価格は存在しませんでした。", kMemoFields, 1, true};
constexpr KindSpec kReference{MemoPriceDb::S,   u"_s", u"参考価格", u"参考価格は存在しませんでした。",
                              kReferenceFields, 20,    false};
constexpr KindSpec kItems{MemoPriceDb::K, u"_k", u"項目内容", u"項目内用は存在しませんでした。", kItemFields, 1, false};

QString Q(const char16_t *s) {
    return QString::fromUtf16(s);
}

const QString kSubTable = QStringLiteral("サブテーブル");
const QString kMainTable = QStringLiteral("主テーブル");
const QString kRateFile = QStringLiteral("SI_OPT_006.MDB");
const QString kTag2027 = QStringLiteral("SI2027");

QString kindDbPath(const HandoverContext &ctx, const KindSpec &kind, double shikuNo) {
    return AddBackslash(ctx.workFolder) + MemoPriceDbFileName(long(shikuNo), kind.db);
}

QString baseName(const KindSpec &kind, double shikuNo) {
    return SetFileBase(shikuNo) + Q(kind.suffix);
}

std::function<void(const QString &)> kindCreator(const KindSpec &kind, double shikuNo) {
    const QString name = MemoPriceDbFileName(long(shikuNo), kind.db);
    const MemoPriceDb db = kind.db;
    return [name, db](const QString &path) {
        Database made;
        if (db == MemoPriceDb::M)
            CreateDb_M(workFile().glFileNo, path, made, name, false);
        else if (db == MemoPriceDb::S)
            CreateDb_S(workFile().glFileNo, path, made, name, false);
        else
            CreateDb_K(workFile().glFileNo, path, made, name, false);
    };
}

// The error number and text a failing step shows in the retry prompt.
struct StepFailure {
    long number;
    QString description;
};

// A lot whose line does not hold what its kind needs (items missing or left over, a number item that is no
// number): repeating the step cannot mend it, so the retry prompt's OK goes on with the next lot.
class LineFault : public std::runtime_error {
public:
    LineFault(long n, const QString &d) : std::runtime_error("line fault"), number(n), description(d) {}
    long number;
    QString description;
};

enum class Step { Done, Skipped, Stopped };

bool askRetry(const StepFailure &failure) {
    return DrawingRetryPrompt(int(failure.number), failure.description, true, vbQuestion);
}

// Runs the step until it succeeds or the user gives up at the retry prompt ("オープンエラー"). A fault of the
// line is asked once: OK skips it, Cancel stops.
Step RunStep(const std::function<void()> &step) {
    for (;;) {
        StepFailure failure{0, {}};
        try {
            step();
            return Step::Done;
        } catch (const LineFault &e) {
            return askRetry({e.number, e.description}) ? Step::Skipped : Step::Stopped;
        } catch (const DbError &e) {
            failure = {e.number, e.description};
        } catch (const TextFileError &e) {
            failure = {e.number, e.description};
        } catch (const std::exception &e) {
            failure = {13, QString::fromUtf8(e.what())};
        }
        if (!askRetry(failure))
            return Step::Stopped;
    }
}

// The writers' steps: false when given up.
bool RetryStep(const std::function<void()> &step) {
    return RunStep(step) == Step::Done;
}

bool rowTicked(const GridModel *list, int row) {
    return list->GetText(1, row) == u"1";
}

int tickedRows(const GridModel *list) {
    int n = 0;
    for (int r = 1; list && r <= list->MaxRows(); ++r)
        n += rowTicked(list, r) ? 1 : 0;
    return n;
}

// ---- Writing

// The values of one data line, in the order of the kind's table.
QVariantList lineValues(const KindSpec &kind, const HandoverContext &ctx, Recordset *record, const LotKey &key, int row,
                        int lineNo) {
    QVariantList values;
    int i = 0;
    for (const LineField &f : kind.fields) {
        ++i;
        const QString name = Q(f.name);
        QVariant v;
        if (f.from == From::TimeCorrection) {
            // The list's values, an empty cell as 0; a placeholder line carries zeros.
            v = record ? Val(ctx.createList->GetText(f.listColumn, row)) : 0.0;
        } else if (record) {
            v = f.text ? QVariant(Nz_Str(record->Value(name))) : QVariant(Nz_Num(record->Value(name)));
        } else if (i <= kKeyFields) {
            const QVariantList k = key.Values();
            v = f.text ? QVariant(k[i - 1].toString()) : QVariant(k[i - 1].toDouble());
        } else if (kind.linesPerLot > 1 && i == kRowNumberField) {
            v = double(lineNo);
        } else {
            v = f.text ? QVariant(QString()) : QVariant(0.0);
        }
        values << v;
    }
    return values;
}

void writeLine(ClsTextFile &file, const QVariantList &values, bool zip) {
    WriteHandoverItems(file, values, zip ? HandoverLayout::Bar : HandoverLayout::Comma);
}

// The lot of a data line in messages, as the register file names it.
QString lineLabel(const QVariantList &values) {
    return RegisterLotLabel(values[2].toString(), values[3].toDouble(), values[4].toDouble());
}

// Writes the lines read into the kind's file and delivers it; the name of the file made in the destination,
// empty when none.
QString writeKindLines(const KindSpec &kind, HandoverContext &ctx, double shikuNo, bool zip, int ticked,
                       const std::vector<QVariantList> &lines) {
    const QString fileName = baseName(kind, shikuNo) + QStringLiteral(".txt");
    const QString filePath = AddBackslash(zip ? ctx.StagingFolder() : ctx.workFolder) + fileName;
    ClsTextFile file;
    bool opened = false;
    if (zip) {
        opened = file.WriteOpenText(filePath, true);
        if (!opened)
            MsgBox(QStringLiteral("[") + filePath + QStringLiteral("]が開けません。"), vbOKOnly | vbExclamation);
    } else {
        opened = RetryStep([&] {
            if (!file.WriteOpenText(filePath, true))
                throw TextFileError(75, QStringLiteral("パス名が無効です。") + filePath);
        });
    }
    bool going = opened;
    if (going) {
        const int count = ticked * kind.linesPerLot;
        going = RetryStep([&] {
            writeLine(file, zip ? QVariantList{kTag2027, double(count)} : QVariantList{double(count)}, zip);
        });
    }
    // What was read before a stop is written, as the lots were before it.
    for (size_t i = 0; going && i < lines.size(); ++i)
        going = RetryStep([&] { writeLine(file, lines[i], zip); });
    file.CloseText();
    if (zip) {
        const QString archive = baseName(kind, shikuNo) + QStringLiteral(".zip");
        return opened && PackHandOverSet(ctx, ctx.StagingFolder(), ctx.destFolder, baseName(kind, shikuNo), 1)
                   ? archive
                   : QString();
    }
    if (!opened)
        return QString();
    const QString target = AddBackslash(ctx.destFolder) + fileName;
    if (FileExists(target))
        ShellDelete(target, kShellDeleteFlags);
    QString drive = ctx.destFolder;
    if (CheckDiskSpaceForFile(drive, filePath) != 0) {
        MsgBox(QStringLiteral("ディスクの容量が足りません！別のディスクに複写して下さい。"), vbOKOnly | vbExclamation);
        return QString();
    }
    const bool copied = RetryStep([&] {
        const int r = ShellCopy(filePath, target, kShellCopyFlags);
        if (r != kShellOk)
            throw TextFileError(r == kShellDiskFull ? 61 : 75, target);
    });
    return copied ? fileName : QString();
}

// Neither layout has an escape for a double quote, and the old one none for a line end either: the lines are
// read first and a text its layout cannot carry is named, with its lot and item, before anything is written.
HandoverKindPlan planKind(const KindSpec &kind, HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip) {
    HandoverKindPlan plan;
    const GridModel *list = ctx.createList;
    const int ticked = tickedRows(list);
    if (ticked == 0) {
        MsgBox(QStringLiteral("複写したい標準宅地を選択して下さい！"), vbOKOnly | vbExclamation);
        return plan;
    }
    ctx.Status(QStringLiteral("ただ今、「") + shiku + QStringLiteral("」") + Q(kind.label) +
               QStringLiteral("複写中・・・"));
    const QString dbPath = kindDbPath(ctx, kind, shikuNo);
    if (!FileExists(dbPath)) {
        MsgBox(Q(kind.missing), vbOKOnly | vbExclamation);
        return plan;
    }
    Database db;
    if (!DB_Open(db, dbPath))
        return plan;
    const QString fileName = baseName(kind, shikuNo) + QStringLiteral(".txt");
    const HandoverLayout layout = zip ? HandoverLayout::Bar : HandoverLayout::Comma;
    const auto itemName = [&kind](int i) { return Q(kind.fields[size_t(i)].name); };
    auto lines = std::make_shared<std::vector<QVariantList>>();
    UncarriedTexts uncarried;
    bool going = true;
    {
        ctx.Meter(0, ticked);
        Recordset rs;
        int done = 0;
        for (int r = 1; going && r <= list->MaxRows(); ++r) {
            if (!rowTicked(list, r))
                continue;
            const LotKey key{shikuNo, shiku, list->GetText(3, r), Val(list->GetText(4, r)), Val(list->GetText(5, r))};
            for (int n = 1; going && n <= kind.linesPerLot; ++n) {
                going = RetryStep([&] {
                    if (!rs.IsOpen())
                        rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
                    const bool found = kind.linesPerLot > 1 ? SeekLot(rs, key, {double(n)}) : SeekLot(rs, key);
                    QVariantList values =
                        lineValues(kind, ctx, found ? &rs : nullptr, key, r, n)
                            .mid(0, kind.timeCorrections && !zip && ctx.oldScreen && ctx.oldTag == QLatin1String("H24")
                                        ? kH24MemoItems
                                        : -1);
                    QString where = lineLabel(values);
                    if (kind.linesPerLot > 1)
                        where += QStringLiteral("（") + QString::number(n) + QStringLiteral("行目）");
                    CheckHandoverItems(values, layout, where, itemName, uncarried);
                    lines->push_back(std::move(values));
                });
            }
            ctx.Meter(++done, ticked);
        }
        rs.Close();
    }
    DB_Close(db);
    if (!uncarried.isEmpty()) {
        MsgBox(uncarried.message(fileName), vbOKOnly | vbExclamation);
        plan.state = HandoverKindPlan::State::Refused;
        return plan;
    }
    plan.state = HandoverKindPlan::State::Ready;
    // Texts written without their line breaks are named in the completion, once the file is made.
    const QString removed = uncarried.anyRemoved() ? uncarried.removedNotice(fileName) : QString();
    plan.write = [&kind, &ctx, shikuNo, zip, ticked, lines, removed] {
        const QString made = writeKindLines(kind, ctx, shikuNo, zip, ticked, *lines);
        if (!made.isEmpty() && !removed.isEmpty())
            ctx.notices << removed;
        return made;
    };
    return plan;
}

void writeKind(const KindSpec &kind, HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip) {
    if (const HandoverKindPlan plan = planKind(kind, ctx, shikuNo, shiku, zip); plan.write)
        plan.write();
}

// ---- Reading

// A number item as the stores take it: empty as 0 where `emptyIsZero`, else a text that is no number is a
// fault of the line.
double numberItem(const QString &text, bool emptyIsZero) {
    if (text.isEmpty() && emptyIsZero)
        return 0;
    const std::optional<double> d = text.isEmpty() ? std::nullopt : FieldNumberOf(QVariant(text));
    if (!d)
        throw LineFault(13, QStringLiteral("型が一致しません。") + text);
    return *d;
}

void setFields(Recordset &rs, std::span<const LineField> fields, const QStringList &values) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const LineField &f = fields[i];
        if (f.from != From::Record)
            continue;
        const QString v = int(i) < values.size() ? values[int(i)] : QString();
        rs.SetValue(Q(f.name), f.text ? QVariant(v) : QVariant(numberItem(v, false)));
    }
}

// Stores the lines of one ticked row (twenty for reference prices) as one unit: a line whose lot is not in the
// register is passed over; a fault in any line leaves the whole lot as it was.
void storeLot(const KindSpec &kind, const HandoverContext &ctx, double shikuNo, const QString &shiku,
              const std::vector<QStringList> &lines) {
    LotTransaction tx;
    Database *reg = tx.OpenToRead(AddBackslash(ctx.workFolder) + RegisterDbFileName(long(shikuNo)));
    if (!reg)
        return;
    Recordset &lots = tx.Table(reg, kMainTable);
    for (const QStringList &values : lines) {
        const auto value = [&](int n) { return n <= values.size() ? values[n - 1] : QString(); };
        const LotKey key{shikuNo, shiku, value(3), FieldNumberRead(value(4)), FieldNumberRead(value(5))};
        if (!SeekLot(lots, key))
            continue;
        Database *db = tx.Open(kindDbPath(ctx, kind, shikuNo), kindCreator(kind, shikuNo));
        if (!db)
            throw DbError(3044, kindDbPath(ctx, kind, shikuNo));
        Recordset &rs = tx.Table(db, kMainTable);
        const bool found =
            kind.linesPerLot > 1 ? SeekLot(rs, key, {FieldNumberRead(value(kRowNumberField))}) : SeekLot(rs, key);
        if (found)
            rs.Edit();
        else
            rs.AddNew();
        setFields(rs, kind.fields, values);
        rs.Update();
        if (!kind.timeCorrections)
            continue;
        const QString ratePath = AddBackslash(ctx.workFolder) + kRateFile;
        Database *rates = tx.Open(ratePath, [](const QString &path) {
            Database made;
            CreateDb_SI_OPT_006(workFile().glFileNo, path, made);
        });
        if (!rates)
            throw DbError(3044, ratePath);
        Recordset &t = tx.Table(rates, kSubTable);
        if (SeekLot(t, key))
            t.Edit();
        else
            t.AddNew();
        WriteLotKey(t, key);
        int i = 0;
        for (const LineField &f : kind.fields) {
            ++i;
            if (f.from == From::TimeCorrection)
                t.SetValue(Q(f.name), numberItem(value(i), true));
        }
        t.Update();
    }
    if (!tx.Commit())
        throw DbError(3051, ctx.workFolder);
}

void ensureDatabase(const QString &path, const std::function<void(const QString &)> &create) {
    if (!FileExists(path))
        create(path);
}

// Creates the kind's databases a reader writes into when they are missing.
bool prepareReaderDatabases(const KindSpec &kind, const HandoverContext &ctx, double shikuNo) {
    return RetryStep([&] {
        ensureDatabase(kindDbPath(ctx, kind, shikuNo), kindCreator(kind, shikuNo));
        if (kind.timeCorrections)
            ensureDatabase(AddBackslash(ctx.workFolder) + kRateFile, [](const QString &path) {
                Database made;
                CreateDb_SI_OPT_006(workFile().glFileNo, path, made);
            });
    });
}

// How a reader takes the lines of its file: the next line split at the separator (2027 screen) or the next
// items one by one (old screen). Nothing at the end of the file; a line that cannot be taken throws LineFault
// after it has been consumed, so the next call starts at the next line.
using LineSource = std::function<std::optional<QStringList>()>;

const QString kNoMoreData = QStringLiteral("ファイルにこれ以上データがありません。");

// `endIsFault`: the old screen's reader, for which running out of items is a failed read.
bool storeRows(const KindSpec &kind, HandoverContext &ctx, double shikuNo, const QString &shiku, const LineSource &next,
               bool endIsFault) {
    const GridModel *list = ctx.restoreList;
    const int rows = list ? list->MaxRows() : 0;
    ctx.Meter(0, rows);
    for (int r = 1; r <= rows; ++r) {
        // Every line of the row is read, also after a bad one, so the next row starts at its own line.
        std::vector<QStringList> lines;
        std::optional<LineFault> fault;
        bool ended = false;
        for (int n = 1; !ended && n <= kind.linesPerLot; ++n) {
            std::optional<QStringList> values;
            const Step read = RunStep([&] {
                try {
                    values = next();
                } catch (const LineFault &e) {
                    if (!fault)
                        fault = e;
                    values = QStringList();
                }
            });
            if (read == Step::Stopped)
                return false;
            if (!values)
                ended = true;
            else
                lines.push_back(*values);
        }
        if (ended) {
            // Rows beyond the last line store nothing; neither does a lot the file cuts short.
            // Repeating the read cannot find more, so either answer ends the run.
            if (endIsFault || !lines.empty()) {
                askRetry({62, kNoMoreData});
                return false;
            }
            return true;
        }
        if (rowTicked(list, r)) {
            const Step stored = fault ? (askRetry({fault->number, fault->description}) ? Step::Skipped : Step::Stopped)
                                      : RunStep([&] { storeLot(kind, ctx, shikuNo, shiku, lines); });
            if (stored == Step::Stopped)
                return false;
        }
        ctx.Meter(r, rows);
    }
    return true;
}

// The first line of a file in the layout the reader expects: "SI2027" (or a later tag) and the count with "|",
// the count alone in the old layout. Anything else is another kind of file and is not read.
bool headerFits(const QStringList &header, bool layout2027) {
    if (header.isEmpty())
        return false;
    if (layout2027)
        return QString::compare(RTrimBlanks(header[0]), kTag2027, Qt::CaseSensitive) >= 0 &&
               header[0].startsWith(QStringLiteral("SI"));
    return header.size() == 1 && FieldNumberOf(QVariant(RTrimBlanks(header[0]))).has_value();
}

void refuseLayout(const KindSpec &kind, const QString &path) {
    MsgBox(QStringLiteral("[") + path + QStringLiteral("]は") + Q(kind.label) +
               QStringLiteral("の形式が違うため読込めません。"),
           vbOKOnly | vbExclamation);
}

bool restoreKind(const KindSpec &kind, HandoverContext &ctx, double shikuNo, const QString &shiku) {
    ctx.Status(QStringLiteral("ただ今、「") + shiku + QStringLiteral("」") + Q(kind.label) +
               QStringLiteral("読込み中・・・"));
    if (!PrepareStagingFolder(ctx))
        return false;
    const QString base = baseName(kind, shikuNo);
    const QString staged = AddBackslash(ctx.StagingFolder()) + base + QStringLiteral(".txt");
    const bool zip = ctx.zipRestore && !ctx.oldScreen;
    if (zip) {
        if (!UnpackSetArchive(ctx, base, false))
            return false;
    } else if (ShellCopy(AddBackslash(ctx.sourceFolder) + base + QStringLiteral(".txt"), ctx.StagingFolder(),
                         kShellCopyFlags) != kShellOk) {
        return false;
    }
    if (!prepareReaderDatabases(kind, ctx, shikuNo))
        return false;
    ClsTextFile file;
    QString fault;
    if (!file.ReadOpenTextChecked(staged, fault)) {
        MsgBox(fault.isEmpty() ? QStringLiteral("[") + staged + QStringLiteral("]が開けません。")
                               : SourceNamedFault(ctx, fault, staged) + QStringLiteral("\n読込みを中止しました。"),
               vbOKOnly | vbExclamation);
        return false;
    }
    // The separator of the layout; one inside a quoted item stays part of it.
    const QString separatorText = RestoreDelimiter(ctx).left(1);
    // The header's count is not compared with anything; its form tells the layout.
    const QStringList header =
        file.EOFText() ? QStringList() : SplitQuotedFields(file.FileReadGetLine(), separatorText, QuoteRule::Undoubled);
    if (!headerFits(header, zip)) {
        file.CloseText();
        refuseLayout(kind, staged);
        return false;
    }
    const int fieldCount = int(kind.fields.size());
    const bool read = storeRows(
        kind, ctx, shikuNo, shiku,
        [&]() -> std::optional<QStringList> {
            if (file.EOFText())
                return std::nullopt;
            QStringList values = SplitQuotedFields(file.FileReadGetLine(), separatorText, QuoteRule::Undoubled);
            for (QString &v : values)
                v = RTrimBlanks(v);
            // Every writer writes all the fields of its kind (an H24 memo file its twelve): a line of another
            // count was cut or folded, and storing it would put its values into the wrong fields.
            const bool h24 = !zip && kind.timeCorrections && values.size() == kH24MemoItems;
            if (values.size() != fieldCount && !h24) {
                QStringList key{QString(), QString(), QString()};
                key += values.mid(2, 3);
                throw LineFault(62, (values.size() > fieldCount ? QStringLiteral("項目数が多すぎます。")
                                                                : QStringLiteral("項目数が足りません。")) +
                                        QStringLiteral("（") + RegisterLineLabel(key) + QStringLiteral("、") +
                                        QString::number(values.size()) + QStringLiteral("項目）"));
            }
            return values;
        },
        false);
    file.CloseText();
    return read;
}

bool restoreKindItems(const KindSpec &kind, HandoverContext &ctx, double shikuNo, const QString &shiku) {
    ctx.Status(QStringLiteral("ただ今、「") + shiku + QStringLiteral("」") + Q(kind.label) +
               QStringLiteral("読込み中・・・"));
    const QString path = AddBackslash(ctx.sourceFolder) + baseName(kind, shikuNo) + QStringLiteral(".txt");
    if (!prepareReaderDatabases(kind, ctx, shikuNo))
        return false;
    ClsTextFile file;
    QString fault;
    if (!RetryStep([&] {
            if (!file.ReadOpenTextChecked(path, fault) && fault.isEmpty())
                throw TextFileError(53, QStringLiteral("ファイルが見つかりません。") + path);
        }))
        return false;
    if (!fault.isEmpty()) {
        MsgBox(fault + QStringLiteral("\n読込みを中止しました。"), vbOKOnly | vbExclamation);
        return false;
    }
    const int items = kind.timeCorrections && ctx.oldTag == u"H24" ? kH24MemoItems : int(kind.fields.size());
    QString header;
    const bool haveHeader = file.FileReadItem(header);
    if (!haveHeader || file.LastItemQuoted() || !file.LastItemEndedLine() || !headerFits({header}, false)) {
        file.CloseText();
        refuseLayout(kind, path);
        return false;
    }
    // The items are read one by one, a quoted text across line ends; a lot's last item must end its line,
    // else an H24 file read as H27 (or a text that split its line) would shift every later lot.
    const bool read = storeRows(
        kind, ctx, shikuNo, shiku,
        [&]() -> std::optional<QStringList> {
            QStringList values;
            for (int i = 0; i < items; ++i) {
                QString item;
                if (!file.FileReadItem(item)) {
                    if (i == 0)
                        return std::nullopt;
                    throw LineFault(62, kNoMoreData);
                }
                values << RTrimBlanks(item);
                const bool last = i + 1 == items;
                if (file.LastItemEndedLine() && !last)
                    throw LineFault(62, QStringLiteral("項目数が足りません。"));
                if (last && !file.LastItemEndedLine()) {
                    while (file.FileReadItem(item) && !file.LastItemEndedLine()) {
                    }
                    throw LineFault(62, QStringLiteral("項目数が多すぎます。"));
                }
            }
            return values;
        },
        true);
    file.CloseText();
    return read;
}

} // namespace

HandoverKindPlan SI_03_plan(int kind, HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip) {
    const KindSpec &which = kind == 1 ? kMemo : kind == 2 ? kReference : kItems;
    return planKind(which, ctx, shikuNo, shiku, zip);
}

void SI_03_copy(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kMemo, ctx, shikuNo, shiku, true);
}

void SI_03_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kMemo, ctx, shikuNo, shiku, false);
}

bool SI_03_rest(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKind(kMemo, ctx, shikuNo, shiku);
}

bool SI_03_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKindItems(kMemo, ctx, shikuNo, shiku);
}

void SI_03s_copy(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kReference, ctx, shikuNo, shiku, true);
}

void SI_03s_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kReference, ctx, shikuNo, shiku, false);
}

bool SI_03s_rest(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKind(kReference, ctx, shikuNo, shiku);
}

bool SI_03s_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKindItems(kReference, ctx, shikuNo, shiku);
}

void SI_03k_copy(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kItems, ctx, shikuNo, shiku, true);
}

void SI_03k_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeKind(kItems, ctx, shikuNo, shiku, false);
}

bool SI_03k_rest(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKind(kItems, ctx, shikuNo, shiku);
}

bool SI_03k_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    return restoreKindItems(kItems, ctx, shikuNo, shiku);
}

} // namespace doza
