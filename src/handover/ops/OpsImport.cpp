/*
 * Brings lots of a foreign OPS file into the register in three stages. OpsSource reads the foreign
 * table whole and stages it in a temporary database, matching column names by their folded form.
 * MapOpsLotToRegister and OpsSubTableTexts then translate one staged record into register fields
 * through setField and cutText, which also note the texts that had to be shortened.
 * ImportOneOpsLot wraps one lot's main and sub rows in a LotTransaction. RunOpsImport drives the
 * whole in a fixed order: source, city code, register, lots. It hands the same two record objects
 * to each lot, so ImportOneOpsLot has to clear what the lot before left in them.
 */
#include "handover/ops/OpsImport.h"

#include <QHash>
#include <cmath>
#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>
#include <stdexcept>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "exchange/OpsRecord.h"
#include "exchange/QuietClose.h"
#include "exchange/RegisterRecord.h"
#include "handover/report_text/ImportRows.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Names the table in the foreign file and also its staged copy, so Load, CityNames and ForEachLot
// share it.
const QString kOpsTable = QStringLiteral("標準宅地");
const QString kMainTable = QStringLiteral("主テーブル");
const QString kSubTable = QStringLiteral("サブテーブル");

// Without these a row cannot be listed, found again or given a register key.
const QStringList &opsKeyColumns() {
    // Compared through FoldName in Load, so a file that writes the digit of 標準宅地番号１ in half width
    // passes as well.
    static const QStringList keys{QStringLiteral("価格時点"), QStringLiteral("標準宅地番号"),
                                  QStringLiteral("標準宅地番号１"), QStringLiteral("市区町村名")};
    return keys;
}

// The type name comes from the record class's own column list, not from the foreign file, so the
// staged table has the types the class expects when it reads a row.
DbType stagedType(const QString &typeName) {
    if (typeName == u"Long")
        return DbType::Long;
    if (typeName == u"Boolean")
        return DbType::Boolean;
    if (typeName == u"Single")
        return DbType::Single;
    if (typeName == u"Double")
        return DbType::Double;
    // Texts staged as memos: the other system's text is never refused for its length here.
    return DbType::Memo;
}

// --- the register side ---

qint32 registerIndex(const TableRecord &rec, const QString &name) {
    // Columns count from 1. A result beyond ItemCount is taken as "no such name" and leads to the
    // folded search; 0 is this function's own answer for a column the register does not have.
    const qint32 exact = rec.ColIndex(name);
    if (exact <= rec.ItemCount())
        return exact;
    // The engine's names match without regard to width (最寄駅ｍ, 最寄駅m).
    const QString folded = FoldName(name);
    for (qint32 i = 1; i <= rec.ItemCount(); ++i)
        if (FoldName(rec.ColName(i)) == folded)
            return i;
    return 0;
}

// The text as its field holds it; the field's name goes into `cut` when the text was longer.
QString cutText(const QString &text, int size, const QString &field, QStringList *cut) {
    // A size of 0 or less means no limit. With size 5 a text of 7 characters keeps its first 5 and
    // the field is noted; a text of exactly 5 passes untouched and is not noted.
    if (size <= 0 || text.size() <= size)
        return text;
    // A field is listed once even when several mapping steps cut a text for it; a null list turns
    // the noting off but not the cutting.
    if (cut && !cut->contains(field))
        *cut << field;
    return text.left(size);
}

// The register record being filled, and the fields whose texts it had to cut.
struct RegisterTarget {
    // Both members refer to the caller's objects, so a target must not outlive the call that built
    // it.
    ClsTHyojunTakuchi &rec;
    QStringList *cut;
};

// The single way by which the mapping writes into the main record. Texts are fitted to their
// column, other types are passed on as they are.
void setField(RegisterTarget &reg, const QString &field, const QVariant &value) {
    const qint32 i = registerIndex(reg.rec, field);
    // A mapping name the register lacks is skipped silently, so one missing column does not stop
    // the lot.
    if (i == 0)
        return;
    const TableColumn &c = reg.rec.Column(i);
    if (c.typeName == u"String" || c.typeName == u"Memo") {
        // The limit is looked for in three places: the column's own length for a String, then
        // RegisterTextSize, then 255. A Memo starts at 0 and so goes straight to the second.
        int size = c.typeName == u"String" ? c.length : 0;
        if (size <= 0)
            size = RegisterTextSize(kMainTable, field);
        reg.rec.SetCOLDATA(i, cutText(ClsT_NullToEmpty(value).toString(), size > 0 ? size : 255, field, reg.cut));
    } else {
        reg.rec.SetCOLDATA(i, value);
    }
}

QVariant opsValue(const ClsTHyojunTakuchiOPS &ops, const QString &column) {
    return ops.COLDATA(column);
}

bool opsFlag(const ClsTHyojunTakuchiOPS &ops, const QString &column) {
    // A Null flag counts as off, because an empty variant converts to false.
    return opsValue(ops, column).toBool();
}

// Flags prefix1 .. prefixN in order; each True one sets its word, so the last True wins.
void flags(const ClsTHyojunTakuchiOPS &ops, RegisterTarget &reg, const char *field, const char *prefix,
           std::initializer_list<const char *> words) {
    // The numbering follows the order of the words, so the list must keep the order of the
    // numbered columns. For 舗装有無 with {"有", "無"}, 舗装有無1 stands for 有 and 舗装有無2 for 無; with both
    // True the field ends as 無. With none True setField is not called and the field keeps what it
    // held.
    int n = 0;
    for (const char *word : words) {
        ++n;
        if (opsFlag(ops, QString::fromUtf8(prefix) + QString::number(n)))
            setField(reg, QString::fromUtf8(field), QString::fromUtf8(word));
    }
}

// Unlike flags, this writes its target in any case, so a Null in the OPS row replaces an earlier
// register value.
void copy(const ClsTHyojunTakuchiOPS &ops, RegisterTarget &reg, const char *field, const char *column) {
    setField(reg, QString::fromUtf8(field), opsValue(ops, QString::fromUtf8(column)));
}

void distance(const ClsTHyojunTakuchiOPS &ops, RegisterTarget &reg, const char *field, int n) {
    // Distance and unit are paired by their number: 距離2 is read with 単位2. A 距離2 of 1.2 with the
    // unit km is stored as 1200.
    const double value = ClsT_NumValue(opsValue(ops, QStringLiteral("距離%1").arg(n))).toDouble();
    const QString unit = ClsT_NullToEmpty(opsValue(ops, QStringLiteral("単位%1").arg(n))).toString();
    setField(reg, QString::fromUtf8(field), DistanceToMetres(value, unit));
}

// 中間画地, 角地, 準角地 by the first three flags; then the fourth by the direction.
void frontage(const ClsTHyojunTakuchiOPS &ops, RegisterTarget &reg, const char *field, const char *prefix) {
    const QString p = QString::fromUtf8(prefix);
    // The byte array made by toUtf8 lives until the end of this statement, which covers the whole
    // call; keeping its constData pointer in a variable for later use would leave it dangling.
    flags(ops, reg, field, (p + QStringLiteral("接面関係")).toUtf8().constData(), {"中間画地", "角地", "準角地"});
    // Tested after the first three flags, so it can replace their word: with 接面関係2 and 接面関係4 both
    // on and the direction 三, the field ends as 三方路地. With a direction other than 二, 三 or 四 the
    // earlier word stays.
    if (!opsFlag(ops, p + QStringLiteral("接面関係4")))
        return;
    const QString direction = ClsT_NullToEmpty(opsValue(ops, p + QStringLiteral("接面方向"))).toString();
    if (direction == u"二")
        setField(reg, QString::fromUtf8(field), QStringLiteral("二方路地"));
    else if (direction == u"三")
        setField(reg, QString::fromUtf8(field), QStringLiteral("三方路地"));
    else if (direction == u"四")
        setField(reg, QString::fromUtf8(field), QStringLiteral("四方路地"));
}

// For the completion: each lot whose texts were cut to their fields, with those items (the first 30 lots).
// A paragraph of the completion: its heading, then one line per lot (30 at most, then how many more).
QString lotLinesNotice(const QString &heading, const QStringList &lines) {
    // No lines give an empty text, so callers can append the result to a message without a test.
    if (lines.isEmpty())
        return QString();
    constexpr qsizetype kListed = 30;
    QString text = kCrLf + kCrLf + heading;
    for (qsizetype n = 0; n < lines.size() && n < kListed; ++n)
        text += kCrLf + QStringLiteral("・") + lines[n];
    // With 32 lines, 30 are listed and the last line reads ほか2件; with exactly 30 there is no such
    // line.
    if (lines.size() > kListed)
        text += kCrLf + QStringLiteral("・ほか") + QString::number(lines.size() - kListed) + QStringLiteral("件");
    return text;
}

QString cutTextsNotice(const std::vector<std::pair<QString, QStringList>> &lots) {
    QStringList lines;
    // One line per lot, whatever the number of its cut items, so the limit on listed lines counts
    // lots and not fields.
    for (const auto &[lotNo, items] : lots)
        lines << QStringLiteral("標準宅地番号『") + lotNo + QStringLiteral("』　") + items.join(QStringLiteral("、"));
    return lotLinesNotice(
        QStringLiteral("次の項目の文字列は項目に入る文字数を超えていたため、入る文字数までを取り込みました。"), lines);
}

// Builds the text and shows nothing: the path stands on a line of its own between the opening
// words and the rest of the sentence.
QString messageBox(const QString &what, const QString &path, const QString &tail) {
    return what + kCrLf + QStringLiteral("『") + path + QStringLiteral("』") + kCrLf + tail;
}

} // namespace

QString OpsDatabasePath(const QString &dataFolder) {
    return AddBackslash(dataFolder) + QString::fromUtf8(kOpsFileName);
}

QString OpsMissingSourceMessage(const QString &pathOrFolder) {
    return messageBox(QStringLiteral("指定した"), pathOrFolder, QStringLiteral("は存在しません。前画面で指定しなおしてください。"));
}

QString OpsOpenFailedMessage(const QString &path) {
    return messageBox(QStringLiteral("指定した"), path,
                      QStringLiteral("のｵｰﾌﾟﾝに失敗しました。指定したﾌｧｲﾙは使えない状態にあります。"));
}

QString OpsNoTableMessage(const QString &path) {
    return messageBox(QStringLiteral("指定した"), path,
                      QStringLiteral("には標準宅地のﾃｰﾌﾞﾙがありません。前画面で指定しなおしてください。"));
}

QString OpsOtherLayoutMessage(const QString &path) {
    return messageBox(QStringLiteral("指定した"), path,
                      QStringLiteral("の標準宅地はOPSのﾃﾞｰﾀ形式ではありません。前画面で指定しなおしてください。"));
}

bool CheckOpsSource(const QString &dataFolder) {
    if (!FolderExists(dataFolder)) {
        MsgBox(OpsMissingSourceMessage(dataFolder), vbExclamation);
        return false;
    }
    // Reached once the folder is known to exist, so the message below can name the file itself as
    // what is missing.
    const QString file = OpsDatabasePath(dataFolder);
    if (!FileExists(file)) {
        MsgBox(OpsMissingSourceMessage(file), vbExclamation);
        return false;
    }
    return true;
}

// --- the staged table ---

OpsSource::OpsSource() = default;

// The staged database is a file inside the temporary folder, so it is closed before m_dir removes
// that folder. The destructor stands here because the header merely declares QTemporaryDir, while
// deleting one needs its full type.
OpsSource::~OpsSource() {
    CloseAndRelease(m_db);
}

OpsSource::Status OpsSource::Load(const QString &mdbPath) {
    // An object can be loaded again. The old database is closed before its folder goes, and since
    // this precedes the checks, a failed Load leaves nothing of the former file open.
    CloseAndRelease(m_db);
    m_dir.reset();
    if (!IsAccessFile(mdbPath))
        return Status::Unreadable;
    std::vector<QVariantMap> rows;
    // The reader answers false for a refused file and for a missing table alike; Refused tells the
    // two apart, so that Open does not report a missing table for a damaged file.
    if (!foreignMdb().ReadTable(mdbPath, kOpsTable, rows))
        return foreignMdb().Refused(mdbPath) ? Status::Damaged : Status::NoTable;

    // The foreign names by their folded form, so that 標準宅地番号1 reaches 標準宅地番号１.
    QHash<QString, QString> present;
    // Names are gathered over all rows rather than from the first, so a column counts as present
    // when at least one row carries it.
    for (const QVariantMap &row : rows)
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            present.insert(FoldName(it.key()), it.key());
    // Column names are known from the rows alone. An empty table therefore cannot be judged by its
    // layout: it passes as Ok and yields no cities and no lots.
    if (!rows.empty())
        for (const QString &key : opsKeyColumns())
            if (!present.contains(FoldName(key)))
                return Status::OtherLayout;

    // Only the class's columns that the file has: a missing one keeps its value when a row is read.
    const std::span<const TableColumnDef> columns = OpsLotColumns();
    // The fields of def and the list source grow in step: entry i of source is the foreign name
    // whose value goes into field i. A column skipped in one must be skipped in the other, or
    // values land in the wrong fields.
    TableDef def;
    def.name = kOpsTable;
    QStringList source;
    for (const TableColumnDef &c : columns) {
        const QString name = QString::fromUtf8(c.name);
        // With no rows nothing can be looked up, so the staged table then gets all the class's
        // columns.
        if (!rows.empty() && !present.contains(FoldName(name)))
            continue;
        FieldDef f = FieldDef::Of(name, stagedType(QString::fromUtf8(c.type)));
        // Lets empty texts of the foreign rows be stored as they are.
        f.allowZeroLength = true;
        def.fields.push_back(f);
        source << present.value(FoldName(name), name);
    }

    // The folder must exist before the database is created in it and must stay for as long as m_db
    // is open; that is why both are members.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return Status::Unreadable;
    try {
        m_db = Database::CreateDatabase(m_dir->filePath(QStringLiteral("ops.mdb")));
        m_db.CreateTableDef(def);
        QStringList names;
        for (const FieldDef &f : def.fields)
            names << f.name;
        // Builds one placeholder per field, for three fields "?, ?, ?", so the values are bound
        // and never become part of the SQL text.
        const QString sql = QStringLiteral("INSERT INTO ") + kOpsTable + QStringLiteral(" (") +
                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                            QStringLiteral(")");
        // All rows go in as one transaction, so a failure part of the way does not leave a
        // half-filled table in use.
        m_db.BeginTrans();
        for (const QVariantMap &row : rows) {
            QVariantList values;
            // A row without this column gives an empty variant, which keeps the number of values
            // equal to the number of placeholders.
            for (const QString &s : source)
                values << row.value(s);
            m_db.Execute(sql, values);
        }
        m_db.CommitTrans();
    } catch (const DbError &) {
        // The half-made database is given up, and its folder goes with the next Load or with the
        // object. Exceptions other than DbError pass through to the caller.
        CloseAndRelease(m_db);
        return Status::Unreadable;
    }
    return Status::Ok;
}

bool OpsSource::Open(const QString &mdbPath) {
    switch (Load(mdbPath)) {
    case Status::Ok:
        return true;
    case Status::Unreadable:
        MsgBox(OpsOpenFailedMessage(mdbPath), vbExclamation);
        break;
    case Status::NoTable:
        MsgBox(OpsNoTableMessage(mdbPath), vbExclamation);
        break;
    case Status::OtherLayout:
        MsgBox(OpsOtherLayoutMessage(mdbPath), vbExclamation);
        break;
    // Silent on purpose: the reader has already told the user, and a box here would be a second
    // one for the same fault.
    case Status::Damaged:
        break;
    }
    return false;
}

bool OpsSource::OpenFolder(const QString &dataFolder) {
    // Open is not tried when the check fails, so the user gets the check's message alone.
    return CheckOpsSource(dataFolder) && Open(OpsDatabasePath(dataFolder));
}

QStringList OpsSource::CityNames() {
    QStringList names;
    // The set answers whether a name was met before, the list keeps the order of first appearance.
    // Null and the empty text fall together into one entry.
    QSet<QString> seen;
    Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT 市区町村名 FROM ") + kOpsTable, RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString name = ClsT_NullToEmpty(rs.Value(0)).toString();
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    CloseAndRelease(rs);
    return names;
}

void OpsSource::ForEachLot(const QString &city, const std::function<void(ClsTHyojunTakuchiOPS &)> &visit) {
    // One record serves all rows and is refilled before each visit. A visitor that needs values
    // after its call has to copy them out.
    ClsTHyojunTakuchiOPS rec;
    Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT * FROM ") + kOpsTable + QStringLiteral(" WHERE 市区町村名 = ?"),
                                      RecordsetType::Snapshot, {city});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Needed because reading a row leaves columns that the staged table lacks at their old
        // value.
        rec.Clear();
        rec.RsToObj(rs);
        visit(rec);
    }
    CloseAndRelease(rs);
}

// --- the mapping ---

double DistanceToMetres(double value, const QString &unit) {
    // Widening first lets half-width and full-width spellings of the unit meet in one comparison:
    // 1.5 with "km" or "ｋｍ" gives 1500, 80 with "m" stays 80.
    const QString wide = ToWide(unit);
    return wide == u"Ｋｍ" || wide == u"ｋｍ" ? value * 1000 : value;
}

// Each line names the register field first and the OPS column second. Steps that share a target
// run in the order written and the later one wins, so their order matters. On an existing row this
// lays the OPS values over the stored ones; on a new row the caller has cleared the record first.
void MapOpsLotToRegister(const ClsTHyojunTakuchiOPS &ops, ClsTHyojunTakuchi &record, QStringList *cut) {
    RegisterTarget reg{record, cut};
    copy(ops, reg, "所在地番", "所在地");
    copy(ops, reg, "住居表示", "住居表示");
    copy(ops, reg, "所有者名", "所有者名");
    copy(ops, reg, "地積", "地積");
    copy(ops, reg, "近隣地域", "近隣地域");
    copy(ops, reg, "道路方位", "道路方向");
    copy(ops, reg, "道路幅員", "道路幅員");
    flags(ops, reg, "道路舗装", "舗装有無", {"有", "無"});
    flags(ops, reg, "道路種別", "道路種別", {"国道", "都道府県道", "市町村道", "私道", "その他"});
    copy(ops, reg, "路線名", "路線名");
    flags(ops, reg, "道路系統", "道路系統", {"良", "普通", "劣"});
    copy(ops, reg, "最寄駅", "最寄り駅1");
    // The numbers 1 to 6 of the distance calls tie each register distance to its 距離 and 単位
    // columns; they follow the OPS numbering, not the register's.
    distance(ops, reg, "最寄駅ｍ", 1);
    copy(ops, reg, "最寄バス停", "バス停");
    distance(ops, reg, "最寄バス停ｍ", 2);
    copy(ops, reg, "圏域中心", "圏域の中心");
    distance(ops, reg, "圏域中心ｍ", 3);
    copy(ops, reg, "商業中心", "商業中心地");
    distance(ops, reg, "商業中心ｍ", 4);
    copy(ops, reg, "幹線道路", "幹線道路名");
    distance(ops, reg, "幹線道路ｍ", 5);
    copy(ops, reg, "交通その他１", "最寄公共施設");
    distance(ops, reg, "交通その他１ｍ", 6);
    flags(ops, reg, "上水道", "上水道", {"有", "無"});
    flags(ops, reg, "下水道", "下水道", {"有", "無"});
    flags(ops, reg, "都市ガス", "ガス", {"有", "無"});
    flags(ops, reg, "公害嫌悪", "公害", {"有", "無"});
    copy(ops, reg, "施設名", "施設名");
    flags(ops, reg, "自然的状態", "自然的状態", {"平坦地", "高台地", "低地", "傾斜地", "埋立地", "その他"});
    flags(ops, reg, "営業種別", "営業種別",
          {"事務所地街", "小売店街", "娯楽街", "中小飲食店街", "問屋街", "沿道型施設", "旅館街", "その他"});
    {
        // The free text 地域種別その他 steps in when 地域種別 is Null, empty or blank. Trim serves the test
        // alone: a kind that is not blank is stored with its spaces.
        const QString kind = ClsT_NullToEmpty(opsValue(ops, QStringLiteral("地域種別"))).toString();
        setField(reg, QStringLiteral("地域の種別"),
                 Trim(kind).isEmpty() ? opsValue(ops, QStringLiteral("地域種別その他")) : QVariant(kind));
    }
    // The plan's text goes in first and the flags after it, so a True 環境事業 flag replaces the text,
    // while with all three off the text remains.
    copy(ops, reg, "土地区画", "事業計画");
    flags(ops, reg, "土地区画", "環境事業", {"施行済", "施行中", "未施行"});
    copy(ops, reg, "区域", "区域");
    copy(ops, reg, "用途地域", "用途地域");
    copy(ops, reg, "指定建ぺい率", "指定建蔽率");
    copy(ops, reg, "指定容積率", "指定容積率");
    copy(ops, reg, "基準容積率", "基準容積率");
    copy(ops, reg, "特例的容積率", "容積率");
    copy(ops, reg, "防火規制", "防火規制");
    copy(ops, reg, "標準規模", "標準規模");
    copy(ops, reg, "標準形状", "標準形状");
    copy(ops, reg, "標準間口", "標準間口");
    copy(ops, reg, "標準奥行", "標準奥行");
    flags(ops, reg, "標準高低差区分", "標準高低差", {"等高", "高低差"});
    copy(ops, reg, "標準高低差１", "標準高低距離1");
    copy(ops, reg, "標準高低差２", "標準高低距離2");
    flags(ops, reg, "標準高低差", "標準高低", {"高", "低"});
    frontage(ops, reg, "標準接面関係", "標準");
    copy(ops, reg, "標準標準的使用", "標準的使用");
    // From here the 対象 fields are filled, mostly from the 画地 columns; the 標準 fields above describe
    // the standard plot.
    copy(ops, reg, "対象規模", "画地規模");
    copy(ops, reg, "対象間口", "画地間口");
    copy(ops, reg, "対象奥行", "画地奥行");
    flags(ops, reg, "対象高低差区分", "画地高低差", {"等高", "高低差"});
    copy(ops, reg, "対象高低差１", "画地高低距離1");
    copy(ops, reg, "対象高低差２", "画地高低距離2");
    flags(ops, reg, "対象高低差", "画地高低", {"高", "低"});
    flags(ops, reg, "対象形状", "画地形状",
          {"正方形", "ほぼ正方形", "長方形", "ほぼ長方形", "台形", "ほぼ台形", "不整形", "ほぼ整形"});
    frontage(ops, reg, "対象接面関係", "画地");
    // The same OPS column also feeds 対象その他 of the sub table in OpsSubTableTexts, where it may be
    // cut to another size.
    copy(ops, reg, "対象その他１", "画地その他");
    copy(ops, reg, "対象利用現況", "画地利用現況");
    copy(ops, reg, "対象最有効使用", "最有効使用");
}

std::vector<std::pair<QString, QString>> OpsSubTableTexts(const ClsTHyojunTakuchiOPS &ops, QStringList *cut) {
    // Pairs of sub table field and OPS column.
    static const std::pair<const char *, const char *> pairs[] = {
        {"街路その他", "街路条件その他"},     {"交通その他", "交通接近条件その他"}, {"環境その他", "環境条件その他"},
        {"行政その他", "行政的条件その他"}, {"標準その他", "標準的画地その他"}, {"対象その他", "画地その他"},
        {"対象その他特記", "画地特記事項"}};
    std::vector<std::pair<QString, QString>> texts;
    for (const auto &[field, column] : pairs) {
        const QString f = QString::fromUtf8(field);
        const int size = RegisterTextSize(kSubTable, f);
        // A pair is returned even when its text is empty, so importing a lot again also clears a
        // sub table text that the OPS data no longer has.
        texts.emplace_back(f, cutText(ClsT_NullToEmpty(opsValue(ops, QString::fromUtf8(column))).toString(),
                                      size > 0 ? size : 255, f, cut));
    }
    return texts;
}

// --- the masters ---

ClsTShi FindCityRecord(const QString &caseMasterFolder, int prefCode, const QString &name) {
    const QString file = ShiMasterPath(AddBackslash(caseMasterFolder), prefCode);
    ClsTShi found;
    if (!FileExists(file)) {
        MsgBox(QStringLiteral("『") + file + QStringLiteral("』") + kCrLf +
                   QStringLiteral("が存在しません。この処理は実行できません。"),
               vbExclamation);
        // The record is still fresh here, so its コード gives 0, the value by which RunOpsImport
        // knows that it has to stop.
        return found;
    }
    Database db;
    Recordset rs;
    // Set after the row has been read completely. If reading throws halfway, the partly filled
    // record is dropped below and a fresh one is returned.
    bool any = false;
    try {
        if (!DB_Open(db, file))
            return found;
        rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + found.TableName() + QStringLiteral(" WHERE 内容 = ?"),
                              RecordsetType::Snapshot, {name});
        if (!rs.IsEOF()) {
            found.RsToObj(rs);
            any = true;
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, file);
    }
    // The recordset goes before the database it was opened on. The code is reached after a DbError
    // too, so neither stays open.
    CloseAndRelease(rs);
    if (db.IsOpen())
        DB_Close(db);
    if (!any) {
        MsgBox(QStringLiteral("指定した市区町村") + name + kCrLf + QStringLiteral("が『") + file +
                   QStringLiteral("に存在しません。この処理は実行できません。"),
               vbExclamation);
        return ClsTShi();
    }
    return found;
}

// --- one lot and the run ---

OpsLotResult ImportOneOpsLot(Database &ops, Database &reg, ClsTHyojunTakuchiOPS &opsRec, ClsTHyojunTakuchi &regRec,
                             double cityCode, const QString &cityName, const OpsLotRef &lot, QStringList *cut) {
    // One record serves every row: a column the file lacks must not carry the previous lot's value.
    opsRec.Clear();
    opsRec.SetCOLDATA(QStringLiteral("価格時点"), lot.kakakuJiten);
    opsRec.SetCOLDATA(QStringLiteral("標準宅地番号"), lot.lotNo);
    // Looks the row up by the two key values just set. It comes before the transaction begins, so
    // a lot missing from the OPS data leaves the register untouched.
    if (!opsRec.ReadPrimary(ops))
        return OpsLotResult::NotInOps;

    LotKey key;
    key.shikuNo = cityCode;
    key.shiku = cityName;
    // The register's lot number is 標準宅地番号１ from the row just read, not the 標準宅地番号 by which the
    // grid found it.
    key.lotNo = ClsT_NullToEmpty(opsRec.COLDATA(QStringLiteral("標準宅地番号１"))).toString();
    const QStringList keyNames = ClsTHyojunTakuchi::KeyNames();
    const QVariantList keyValues = key.Values();
    // Names and values are matched by position, so KeyNames and LotKey::Values must keep the same
    // order.
    const auto setKey = [&] {
        for (qsizetype i = 0; i < keyNames.size(); ++i)
            regRec.SetCOLDATA(keyNames[i], keyValues[i]);
    };

    LotTransaction save;
    // Main and sub row are both written through this handle, which places them in the same
    // transaction.
    Database *db = save.Adopt(reg);
    setKey();
    // Also loads the stored row when there is one, so fields the mapping does not touch survive
    // the update.
    const bool existing = regRec.ReadPrimary(*db);
    if (!existing) {
        // Removes what the lot before left in the shared record. It wipes the key as well, hence
        // the second setKey.
        regRec.Clear();
        setKey();
    }
    // Collected locally and handed to the caller after the commit, so a failed lot reports no cut
    // texts.
    QStringList cutHere;
    MapOpsLotToRegister(opsRec, regRec, &cutHere);
    // The update writes in parts: a refused part is thrown, so the save takes back the parts before it.
    if (existing)
        regRec.UpdateRecOrThrow(*db);
    else
        regRec.InsertRecOrThrow(*db);

    Recordset &sub = save.Table(db, kSubTable);
    // Prepares the lot's sub row, existing or new, for the values set below; nothing is written
    // before Update.
    EditOrAddRow(sub, key);
    for (const auto &[field, text] : OpsSubTableTexts(opsRec, &cutHere))
        sub.SetValue(field, text);
    sub.Update();
    // A refused commit is turned into an exception, so the caller handles it like a failed write
    // and does not count the lot as imported.
    if (!save.Commit())
        throw std::runtime_error("the register could not be saved");
    if (cut)
        *cut = cutHere;
    return OpsLotResult::Imported;
}

bool RunOpsImport(const OpsRun &run) {
    OpsSource source;
    if (!source.OpenFolder(run.dataFolder))
        return false;

    const ClsTShi city = FindCityRecord(run.caseMasterFolder, run.prefCode, run.cityName);
    // The code is held as a floating number in the record; rounding gives a whole number for the
    // file name and the key. 0 stands for a city that was not found, and FindCityRecord has dealt
    // with its messages.
    const double code = std::round(ClsT_NumValue(city.COLDATA(QStringLiteral("コード"))).toDouble());
    if (code == 0)
        return false;
    // The key uses the name as the city master spells it, not the one passed in by the run.
    const QString name = ClsT_NullToEmpty(city.COLDATA(QStringLiteral("内容"))).toString();

    const QString fileName = RegisterDbFileName(long(code));
    const QString regPath = AddBackslash(run.workFolder) + fileName;
    Database reg;
    try {
        // The register is created this late so that a missing source or an unknown city does not
        // leave an empty register file behind.
        if (!FileExists(regPath)) {
            // Confined to this block, so the creating handle is gone before DB_Open opens the file
            // for the run.
            Database made;
            CreateDb_H(run.fileNo, regPath, made, fileName, false);
        }
        if (!DB_Open(reg, regPath)) {
            MsgBox(OpsOpenFailedMessage(regPath), vbExclamation);
            return false;
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, regPath);
        MsgBox(OpsOpenFailedMessage(regPath), vbExclamation);
        return false;
    }

    // Made once and reused for all lots; ImportOneOpsLot clears or reloads them as it needs.
    ClsTHyojunTakuchiOPS opsRec;
    ClsTHyojunTakuchi regRec;
    std::vector<std::pair<QString, QStringList>> cutTexts; // lot number, its items
    QStringList notInOps;                                  // ticked lots the OPS data does not hold
    for (const OpsLotRef &lot : run.lots) {
        try {
            QStringList cut;
            const OpsLotResult result = ImportOneOpsLot(source.db(), reg, opsRec, regRec, code, name, lot, &cut);
            if (result == OpsLotResult::Imported && !cut.isEmpty())
                cutTexts.emplace_back(lot.lotNo, cut);
            else if (result == OpsLotResult::NotInOps)
                notInOps << QStringLiteral("標準宅地番号『") + lot.lotNo + QStringLiteral("』（価格時点 ") +
                                lot.kakakuJiten + QStringLiteral("）");
        } catch (const std::exception &e) {
            // The lot's save has rolled its writes back; the lots before it stay imported.
            const DbError *db = dynamic_cast<const DbError *>(&e);
            // The description is added for a DbError; a refused commit arrives as a plain
            // runtime_error and shows the general text alone.
            MsgBox(QStringLiteral("標準宅地番号『") + lot.lotNo + QStringLiteral("』の取込に失敗しました。") + kCrLf +
                       QStringLiteral("この標準宅地は取り込まれていません。以降の取込を中止します。") +
                       (db ? kCrLf + db->description : QString()),
                   vbExclamation);
            DB_Close(reg);
            return false;
        }
        // Called for imported and for skipped lots, so a progress count reaches the number of
        // ticked rows even when some are missing.
        if (run.step)
            run.step();
    }
    // Closed before the completion box opens, so the file is not held while the box waits for the
    // user.
    DB_Close(reg);
    MsgBox(QStringLiteral("取込が完了しました！") + cutTextsNotice(cutTexts) +
               lotLinesNotice(QStringLiteral("次の標準宅地はOPSのデータに無いため、取り込んでいません。"), notInOps),
           vbInformation);
    // True means the run reached its end; lots missing from the OPS data may still have been left
    // out.
    return true;
}

} // namespace doza
