#include "reports/lists/PriceInfoText.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "exchange/ColumnTextFile.h"
#include "common/UncarriedTexts.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/TimeRateList.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/SiteTexts.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::price_info {

namespace {

const char16_t *const kNames[] = {
    u"識別キー",       u"市区町村コード",        u"標準宅地番号",          u"評価員名",
    u"価格年月",       u"時点修正率",            u"標準価格",              u"課税用途区分",
    u"評価用途区分",   u"区域区分",              u"用途地域",              u"道路名",
    u"市区町村名",     u"所在及び地番",          u"最寄駅・駅名",          u"最寄駅・距離",
    u"ボーダーマーク", u"隣接1・市区町村コード", u"隣接1・市区町村名",     u"隣接2・市区町村コード",
    u"隣接2・市区町村名", u"隣接3・市区町村コード", u"隣接3・市区町村名", u"対応公基準地番号等",
    u"備考"};

const QString kTable = QStringLiteral("主テーブル");
const QString kIndex = QStringLiteral("IDX1");
const QString kCrLf = QStringLiteral("\r\n");

// A text item in quotes as it stands: a quote inside is written once, as the receivers read it.
QString text(const QString &value) {
    return QuotedAsIs(value);
}

QString number(double value) {
    return NumberField(value, 1);
}

// A failing file step, with the number and description the retry box shows.
struct FileStepError {
    long number;
    QString description;
};

FileStepError fileError(const QString &path) {
    const int e = errno;
    const QString folder = QFileInfo(ResolvePath(NativeSeparators(path))).absolutePath();
    if (!QFileInfo(folder).isDir())
        return {76, U("パスが見つかりません。") + kCrLf + path};
    if (e == ENOSPC || e == EDQUOT)
        return {61, U("ディスクの空き容量が不足しています。") + kCrLf + path};
    if (e == EACCES || e == EPERM || e == EROFS)
        return {70, U("書き込みできません。") + kCrLf + path};
    return {75, U("パス/ファイル アクセス エラーです。") + kCrLf + path};
}

// The shell's copy result as the retry box numbers it: no medium 71, no room 61, else 75.
FileStepError copyError(int shellResult, const QString &target) {
    if (shellResult == kShellNotReady || shellResult == kShellDeviceMissing)
        return {71, QString()};
    if (shellResult == kShellDiskFull)
        return {61, U("ディスクの空き容量が不足しています。") + kCrLf + target};
    if (shellResult == kShellPathNotFound)
        return {76, U("パスが見つかりません。") + kCrLf + target};
    return {75, U("パス/ファイル アクセス エラーです。") + kCrLf + target};
}

bool askRetry(long number, const QString &description) {
    return DrawingRetryPrompt(int(number), description, true, vbQuestion);
}

// Runs the step until it passes or the user cancels the retry box (false).
template <class Step> bool retrying(Step &&step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            if (!askRetry(e.number, e.description))
                return false;
        } catch (const FileStepError &e) {
            if (!askRetry(e.number, e.description))
                return false;
        }
    }
}

// A database open (exclusively) on one table by "IDX1"; closed when it goes.
struct OpenTable {
    Database db;
    Recordset rs;
    bool open = false;
    ~OpenTable() { close(); }
    void close() {
        if (rs.IsOpen())
            rs.Close();
        if (open)
            DB_Close(db);
        open = false;
    }
    void openOn(const QString &path, const QString &table = kTable) {
        close();
        if (!DB_Open(db, path))
            throw DB_LastRefusal(); // the opener has shown its box
        open = true;
        rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.SetIndex(kIndex);
    }
};

// The value of a field in the lot's row (and, row not 0, the row of that 行番号): texts and memos as text,
// other fields as numbers; the empty text without a table, a name or a key, or when no row matches.
QVariant lotFieldValue(OpenTable &table, const QString &field, const QString &lotNo, double no1, double no2,
                       double rowNo) {
    if (field.isEmpty() || !table.open)
        return QString();
    if (lotNo.isEmpty() && no1 == 0 && no2 == 0 && rowNo == 0)
        return QString();
    const TitleInfo &t = titleInfo();
    const LotKey key{t.gdShikuNo, t.gszCityName, lotNo, no1, no2};
    const bool found = rowNo != 0 ? SeekLot(table.rs, key, {rowNo}) : SeekLot(table.rs, key);
    return found ? FieldValueNz(table.rs, field) : QVariant(QString());
}

// A number as a code of `digits` digits; the empty text stays empty.
QString codeText(const QVariant &value, const char *pattern) {
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return QString();
    return VbFormat(Nz_Num(value), QString::fromLatin1(pattern));
}

QString namesLine() {
    QStringList items;
    for (const char16_t *n : kNames)
        items << text(QString::fromUtf16(n));
    return items.join(u',');
}

struct LineContext {
    int kind;
    const FileDate &date;
    const UseTable &useTable;
    OpenTable &reg;
    OpenTable &rel;
    QString codeFile;
};

// The lot's line; each text item the file cannot carry as it stands is noted under the lot's number.
QString lotLine(const LineContext &c, const ListRow &row, const QString &display, UncarriedTexts &problems) {
    const TitleInfo &t = titleInfo();
    const QString city = VbFormat(t.prefectureNo, QStringLiteral("00")) + VbFormat(t.gdShikuNo, QStringLiteral("000"));
    auto reg = [&](const char16_t *field) {
        return lotFieldValue(c.reg, QString::fromUtf16(field), row.lotNo, row.lotNo1, row.lotNo2, 0);
    };
    auto rel = [&](const char16_t *field, int rowNo) {
        return lotFieldValue(c.rel, QString::fromUtf16(field), row.lotNo, row.lotNo1, row.lotNo2, rowNo);
    };
    const QString use = Nz_Str(reg(u"用途区分"));
    QStringList items;
    // Each operand of the chain below runs after the items before it are in (left to right), so the count
    // names the item being made.
    const auto text = [&](const QString &value) {
        problems.check(display, QString::fromUtf16(kNames[std::min<qsizetype>(items.size(), std::size(kNames) - 1)]),
                       value, CsvLineBreaks::Keep, {});
        return price_info::text(value);
    };
    items << text(city + u'/' + display) << text(city) << text(display) << text(Nz_Str(reg(u"担当鑑定士")))
          << text(VbFormat(c.date.year(), QStringLiteral("0000")) + VbFormat(c.date.month, QStringLiteral("00")))
          << number(c.kind == 1 ? 0 : row.rates[size_t(c.kind - 2)])
          << number(c.kind == 1 ? row.standardPrice : row.prices[size_t(c.kind - 2)])
          << text(TaxUseClassOf(c.useTable, use)) << text(use) << text(Nz_Str(reg(u"区域")))
          << text(ReadKanpoCodes(c.codeFile, 4, 6, Nz_Str(reg(u"用途地域")))) << text(Nz_Str(reg(u"路線名")))
          << text(t.gszCityName) << text(Nz_Str(reg(u"所在地番"))) << text(Nz_Str(reg(u"最寄駅")))
          << number(Nz_Num(reg(u"最寄駅ｍ"))) << text(row.borderMark);
    for (int r = 1; r <= 3; ++r)
        items << text(codeText(rel(u"行県コード№", r), "00") + codeText(rel(u"行市区町村№", r), "000"))
              << text(Nz_Str(rel(u"行市区町村", r)));
    const int pointKind = Nz_Str(rel(u"行種別", 4)).contains(U("基準地")) ? 1 : 0;
    items << text(AppendPrefKindSuffix(pointKind, Nz_Str(rel(u"行宅地番号", 4)), Nz_Num(rel(u"行宅地番号１", 4)),
                                       Nz_Num(rel(u"行宅地番号２", 4)), t.prefectureNo))
          << text(QString());
    return items.join(u',');
}

bool sameFolder(const QString &a, const QString &b) {
    const QString x = QFileInfo(ResolvePath(NativeSeparators(a))).canonicalFilePath();
    return !x.isEmpty() && x == QFileInfo(ResolvePath(NativeSeparators(b))).canonicalFilePath();
}

// Copies the whole work copy over a file of its name in the output folder, which goes to the trash first.
Outcome deliver(const QString &work, const QString &name, const QString &outputFolder) {
    const QString folder = AddBackslash(outputFolder);
    // The work folder as output: the written file is already where it is asked for.
    if (sameFolder(folder, WorkFolderPath()))
        return Outcome::WorkOnly;
    // Room is checked before the older file is given up, so that a copy that cannot go keeps it.
    QString drive = folder;
    if (CheckDiskSpaceForFile(drive, work) != 0) {
        MsgBox(U("ディスクの容量が足りません！別のディスクに複写して下さい。"), vbOKOnly | vbExclamation);
        return Outcome::WorkOnly;
    }
    const QString target = folder + name;
    bool kept = false;
    const bool copied = retrying([&] {
        if (FileExists(target) && ShellDelete(target, kShellDeleteFlags) == kShellCancelled) {
            kept = true; // the user would not have it deleted for good
            return;
        }
        if (const int r = ShellCopy(work, target, kShellCopyFlags); r != kShellOk)
            throw copyError(r, target);
    });
    return copied && !kept ? Outcome::Delivered : Outcome::NotDelivered;
}

} // namespace

QString KindCaption(int kind) {
    static const char16_t *const captions[] = {u"標準価格", u"①時点修正価格", u"②時点修正価格", u"③時点修正価格"};
    return kind >= 1 && kind <= kKinds ? QString::fromUtf16(captions[kind - 1]) : QString();
}

TimeList TimeListOf(const GridModel &grid, const std::array<double, 29> &n) {
    using namespace time_rate_list;
    TimeList list;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        ListRow row;
        row.ticked = IsListRowTicked(grid, r);
        row.lotNo = grid.GetText(LotNo, r);
        row.lotNo1 = Val(grid.GetText(LotNo1, r));
        row.lotNo2 = Val(grid.GetText(LotNo2, r));
        row.standardPrice = Val(grid.GetText(StandardPrice, r));
        for (int k = 0; k < 3; ++k) {
            row.rates[size_t(k)] = Val(grid.GetText(Rate1 + 2 * k, r));
            row.prices[size_t(k)] = Val(grid.GetText(Price1 + 2 * k, r));
        }
        row.borderMark = grid.GetText(Rate1 + 6, r);
        list.rows.push_back(row);
    }
    const size_t first[kKinds] = {5, 9, 17, 25};
    for (size_t k = 0; k < kKinds; ++k)
        list.dates[k] = {n[first[k]], n[first[k] + 1], n[first[k] + 2]};
    return list;
}

QString PriceInfoFileName(const FileDate &date) {
    return QStringLiteral("KAKAKU_") + VbFormat(date.year(), QStringLiteral("0000")) + u'_' +
           VbFormat(date.month, QStringLiteral("00")) + QStringLiteral(".txt");
}

QString TaxUseClassOf(const UseTable &table, const QString &useClass) {
    if (useClass.isEmpty())
        return QString();
    for (const auto &[use, tax] : table)
        if (use == useClass)
            return tax;
    return useClass;
}

QString ReadKanpoCodes(const QString &path, int kind, int /*width*/, const QString &value) {
    if (Trim(value).isEmpty() || !FileExists(path))
        return QString();
    const bool numbered = kind >= 2 && kind <= 5;
    if (!numbered && kind != 7)
        return QString();
    OpenTable code;
    code.openOn(path, kind == 2 ? QStringLiteral("マスタ") : QStringLiteral("コード表"));
    Recordset &rs = code.rs;
    auto matches = [&] { return Nz_Str(rs.Value(QStringLiteral("官報公示"))) == value; };
    auto content = [&] { return Nz_Str(rs.Value(QStringLiteral("内容"))); };
    QString result;
    if (numbered) {
        double last = 0;
        if (!rs.IsEOF()) {
            rs.MoveLast();
            last = Nz_Num(rs.Value(QStringLiteral("行番号")));
        }
        for (double i = 1; i <= last; ++i) {
            rs.Seek(QStringLiteral("="), i);
            if (!rs.NoMatch() && matches())
                return content();
        }
    } else {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            if (matches())
                result = content();
    }
    return result;
}

Outcome WritePriceInfoFile(int kind, const TimeList &list, const RunArgs &args) {
    if (kind < 1 || kind > kKinds)
        return Outcome::NotDelivered;
    auto status = [&](const QString &s) {
        if (args.status)
            args.status(s);
    };
    auto meter = [&](int value, int maximum) {
        if (args.meter)
            args.meter(value, maximum);
    };
    status(U("ただ今、「") + args.caption + U("」メモ価格複写中・・・"));
    const FileDate &date = list.dates[size_t(kind - 1)];
    const QString name = PriceInfoFileName(date);
    const QString work = WorkFolderPath() + name;

    // The lines are kept so that a file whose closing failed can be written again whole.
    QStringList lines{namesLine()};
    ColumnTextFile file;
    auto openFile = [&] {
        if (!file.OpenWrite(work, true))
            throw fileError(work);
    };
    if (!retrying(openFile))
        return Outcome::NotDelivered;
    file.Put(lines.front(), true, u',');

    const TitleInfo &t = titleInfo();
    OpenTable reg, rel;
    const QString regPath = RegisterDbPath(t.gdShikuNo);
    const QString relPath = LotFilePath(MemoPriceDbFileName(long(t.gdShikuNo), MemoPriceDb::S));
    // Cancel ends the call: the file cut short is never put in place of a whole one.
    auto abandon = [&] {
        file.Cancel();
        meter(0, int(list.rows.size()));
        return Outcome::NotDelivered;
    };
    if (!FileExists(regPath))
        MsgBox(U("標準宅地調書がありません。"), vbOKOnly | vbExclamation);
    else if (!retrying([&] { reg.openOn(regPath); }))
        return abandon();
    if (FileExists(relPath) && !retrying([&] { rel.openOn(relPath); }))
        return abandon();

    UncarriedTexts problems;
    const LineContext context{kind, date, args.useTable, reg, rel,
                              AddBackslash(folders().gszUnifiedCodePath) + QStringLiteral("CODE_017.MDB")};
    const int total = int(list.rows.size());
    meter(0, total);
    for (int i = 0; i < total; ++i) {
        const ListRow &row = list.rows[size_t(i)];
        if (row.ticked) {
            const QString display = LotNumberDisplay(row.lotNo, row.lotNo1, row.lotNo2);
            status(U("宅地番号：") + display);
            QString line;
            if (!retrying([&] { line = lotLine(context, row, display, problems); }))
                return abandon();
            lines << line;
            file.Put(line, true, u',');
        }
        meter(i + 1, total);
    }
    meter(0, total);
    reg.close();
    rel.close();
    // A text the file cannot carry is named, and the work copy is not put in place of the last one.
    if (!problems.isEmpty()) {
        file.Cancel();
        MsgBox(problems.message(name), vbOKOnly | vbExclamation);
        return Outcome::NotDelivered;
    }

    bool closed = file.Close();
    while (!closed) {
        const FileStepError e = fileError(work);
        if (!askRetry(e.number, e.description))
            return Outcome::NotDelivered; // the close discarded what it could not put in place
        closed = file.OpenWrite(work, true);
        for (const QString &l : lines)
            file.Put(l, true, u',');
        closed = closed && file.Close();
    }
    return deliver(work, name, args.outputFolder);
}

} // namespace doza::price_info
