/*
 * Walks a quoted-field text file of standard lots and copies one lot into a municipality's
 * register database. ForEachKagakuRecord does the walking and numbering, so the listing screen and
 * ImportKagakuLot see the same records under the same numbers. Once the lot is found, the column
 * tables say which file position goes to which register field, with columnValue, KagakuDistance
 * and storeLevel converting on the way. Positions in the tables count from 1, as KagakuField
 * expects, while FieldOr counts from 0. The register row and the note row go through one
 * LotTransaction.
 */
#include "handover/othersystems/kagaku/KagakuCsv.h"

#include <QFileInfo>
#include <stdexcept>

#include "common/Context.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/report_text/ImportRows.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterStore.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// How a field of the file becomes its register value.
enum class KagakuKind { Text, NoSquareMetre, NoMetre, NoBrackets };

// One copy rule: file position, register field and clean-up. A position may serve several fields:
// 7 fills both 地積 and 標準規模, and 61 fills 標準その他１ of the main table and 標準その他 of the サブテーブル.
struct KagakuColumn {
    int pos;
    const char16_t *field;
    KagakuKind kind = KagakuKind::Text;
};

// Register 主テーブル fields taken as they are (numbers by the leading-number rule of Field_Set).
constexpr KagakuColumn kMainColumns[] = {
    {3, u"所在地番"},
    {5, u"住居表示"},
    {6, u"所有者名"},
    {7, u"地積", KagakuKind::NoSquareMetre},
    {7, u"標準規模", KagakuKind::NoSquareMetre},
    {9, u"近隣地域"},
    {10, u"道路幅員", KagakuKind::NoMetre},
    {12, u"道路舗装"},
    {13, u"道路種別"},
    {14, u"道路系統"},
    {16, u"最寄駅"},
    {18, u"最寄バス停", KagakuKind::NoBrackets},
    {20, u"圏域中心"},
    {22, u"商業中心"},
    {24, u"幹線道路"},
    {38, u"上水道"},
    {39, u"下水道"},
    {40, u"都市ガス"},
    {41, u"公害嫌悪"},
    {42, u"施設名"},
    {44, u"自然的状態"},
    {45, u"営業種別"},
    {46, u"土地区画"},
    {48, u"区域"},
    {49, u"用途地域"},
    {50, u"指定建ぺい率"},
    {51, u"指定容積率"},
    {52, u"防火規制"},
    {55, u"標準形状"},
    {56, u"標準間口"},
    {57, u"標準奥行"},
    {61, u"標準その他１"},
    {63, u"標準標準的使用"},
    {64, u"対象規模"},
    {65, u"対象形状"},
    {66, u"対象間口"},
    {67, u"対象奥行"},
    {72, u"対象接面関係"},
    {75, u"対象利用現況"},
    {76, u"対象最有効使用"},
};

// The name field and its distance: the distance field lies just behind the name.
struct KagakuDistanceColumn {
    int namePos;
    const char16_t *field;
};
// These positions must agree with kMainColumns, which stores the names themselves: position 16
// gives 最寄駅 there, and position 17 gives 最寄駅ｍ through this table.
constexpr KagakuDistanceColumn kDistances[] = {
    {16, u"最寄駅ｍ"}, {18, u"最寄バス停ｍ"}, {20, u"圏域中心ｍ"}, {22, u"商業中心ｍ"}, {24, u"幹線道路ｍ"},
};

// The notes of the register サブテーブル.
constexpr KagakuColumn kSubColumns[] = {
    {15, u"街路その他"}, {37, u"交通その他"}, {47, u"環境その他"},     {53, u"行政その他"},
    {61, u"標準その他"}, {73, u"対象その他"}, {74, u"対象その他特記"},
};

// The mark is taken out after the trimming, so a blank in front of it stays: "120 ㎡" becomes "120
// ". For the road width only the lower-case "m" is removed.
QString columnValue(const QStringList &fields, const KagakuColumn &c) {
    QString v = KagakuField(fields, c.pos);
    switch (c.kind) {
    case KagakuKind::NoSquareMetre:
        v.remove(U("㎡"));
        break;
    case KagakuKind::NoMetre:
        v.remove(u'm');
        break;
    case KagakuKind::NoBrackets:
        v.remove(U("「")).remove(U("」"));
        break;
    case KagakuKind::Text:
        break;
    }
    return v;
}

// The level class with its two differences, into the 標準 or 対象 fields; an unknown class changes nothing.
void storeLevel(Recordset &rs, const QString &prefix, const QStringList &fields, int classPos) {
    // Three neighbouring positions are read: the class and the two differences, so classPos 58
    // uses 58, 59 and 60. 高 gives class 2 with level 1, 低 gives class 2 with level 2, and 等高 gives
    // class 1 with level 0 and an empty level text.
    const QString cls = KagakuField(fields, classPos);
    double kubunNo = 0, levelNo = 0;
    QString kubun, level;
    if (cls == u"等高") {
        kubunNo = 1;
        kubun = cls;
    } else if (cls == u"高" || cls == u"低") {
        kubunNo = 2;
        kubun = U("高低差");
        levelNo = cls == u"高" ? 1 : 2;
        level = cls;
    } else {
        return;
    }
    Field_Set(rs, prefix + U("高低差区分№"), kubunNo);
    Field_Set(rs, prefix + U("高低差区分"), kubun);
    Field_Set(rs, prefix + U("高低差１"), KagakuField(fields, classPos + 1));
    Field_Set(rs, prefix + U("高低差２"), KagakuField(fields, classPos + 2));
    Field_Set(rs, prefix + U("高低差№"), levelNo);
    Field_Set(rs, prefix + U("高低差"), level);
}

} // namespace

bool IsKagakuHeading(const QStringList &fields) {
    // The test runs on each line of the walk, not just the first, so a heading repeated further
    // down is skipped too.
    return Trim(FieldOr(fields, 2)) == u"所在及び地番";
}

bool ForEachKagakuRecord(const QString &path,
                         const std::function<bool(int seiriNo, const QStringList &fields)> &visit) {
    QuotedLineReader reader;
    if (!reader.Open(path))
        return false;
    QStringList fields;
    // Skipped lines use up no number: heading, lot, blank line, lot gives the lots 1 and 2. The
    // number becomes both the grid row of the listing and the stored 整理番号, so a change here shifts
    // both.
    int seiriNo = 0;
    while (reader.Next(fields)) {
        // A line blank after trimming cuts into one field at most.
        if (fields.size() < 4 || IsKagakuHeading(fields))
            continue;
        if (!visit(++seiriNo, fields))
            break;
    }
    // Reached at the end of the file and after a visitor's stop alike; both count as success.
    reader.Close();
    return true;
}

QString KagakuField(const QStringList &fields, int position) {
    return TrimNoCrLf(FieldOr(fields, position - 1));
}

double KagakuDistance(const QString &name, const QString &distance) {
    if (Trim(name).isEmpty())
        return 0;
    QString text = distance;
    // "km" has to be tested before "m": "1.2km" becomes "1.2" and then 1200, whereas taking out
    // the "m" first would leave "1.2k", which reads as 1.2.
    if (text.contains(QLatin1String("km"), Qt::CaseInsensitive)) {
        text.remove(QLatin1String("km"), Qt::CaseInsensitive);
        return Trim(text).isEmpty() ? 0 : Val(text) * 1000;
    }
    return Val(text.remove(u'm', Qt::CaseInsensitive));
}

KagakuLotResult ImportKagakuLot(const QString &path, double shikuNo, const QString &lotNo,
                                const std::function<void()> &found) {
    TitleInfo title;
    ReadTitleInfo(LotWorkFolder(), title);
    if (shikuNo == 0)
        return KagakuLotResult::NoMunicipality;

    QStringList record;
    // Records are numbered from 1, so 0 still standing after the walk means that no record matched
    // or that the file could not be opened. Both end as NotInFile.
    int seiriNo = 0;
    const QString wanted = Trim(lotNo);
    ForEachKagakuRecord(path, [&](int no, const QStringList &fields) {
        if (KagakuField(fields, 1) != wanted)
            return true;
        // Returning false ends the walk here, so a later line with the same lot number is not
        // looked at.
        seiriNo = no;
        record = fields;
        return false;
    });
    if (seiriNo == 0)
        return KagakuLotResult::NotInFile;
    if (found)
        found();

    // The register chosen by the listed municipality also gives the key's number, so a title page changed since
    // the listing cannot put a row under another municipality's number into this file.
    const LotKey key = LotKey::FromInputs(shikuNo, RTrimBlanks(title.gszCityName), wanted, 0, 0);
    registerEntry().registerKey = key;

    // Both tables are written through this one save. Each throw below leaves the function before
    // Commit succeeds, so a register row cannot be kept without its notes.
    LotTransaction save;
    Database *db = save.Open(RegisterDbPath(shikuNo), [](const QString &file) {
        Database made;
        CreateDb_H(workFile().glFileNo, file, made, QFileInfo(file).fileName(), false);
    });
    if (!db)
        throw std::runtime_error("the register could not be opened");

    Recordset &main = save.Table(db, QStringLiteral("主テーブル"));
    EditOrAddRow(main, key);
    Field_Set(main, U("略称"), wanted);
    Field_Set(main, U("整理番号"), double(seiriNo));
    Field_Set(main, U("担当鑑定士№"), title.gdTantoShimeiNo);
    Field_Set(main, U("担当鑑定士"), RTrimBlanks(title.gszTantoShimei));
    for (const KagakuColumn &c : kMainColumns)
        Field_Set(main, QString::fromUtf16(c.field), columnValue(record, c));
    // The name is passed along with the distance because a blank name forces the distance to 0,
    // whatever the distance field holds.
    for (const KagakuDistanceColumn &d : kDistances)
        Field_Set(main, QString::fromUtf16(d.field),
                  KagakuDistance(KagakuField(record, d.namePos), KagakuField(record, d.namePos + 1)));
    storeLevel(main, U("標準"), record, 58);
    storeLevel(main, U("対象"), record, 68);
    main.Update();

    bool anyNote = false;
    // The notes are looked at before the サブテーブル is opened, so a record without any does not touch
    // that table. Once one note is filled, the blank ones are passed to Field_Set as well.
    for (const KagakuColumn &c : kSubColumns)
        anyNote = anyNote || !Trim(columnValue(record, c)).isEmpty();
    if (anyNote) {
        Recordset &sub = save.Table(db, QStringLiteral("サブテーブル"));
        EditOrAddRow(sub, key);
        for (const KagakuColumn &c : kSubColumns)
            Field_Set(sub, QString::fromUtf16(c.field), columnValue(record, c));
        sub.Update();
    }
    if (!save.Commit())
        throw std::runtime_error("the register could not be saved");
    return KagakuLotResult::Imported;
}

} // namespace doza
