#include "cases/datalist/ListKinds.h"

#include <array>
#include <utility>

#include "cases/points/PointCard.h"
#include "common/CaseDbLocation.h"
#include "storage/CaseKinds.h"

namespace doza {
namespace {

constexpr std::array<ListKind, 8> kKinds{{
    {kCaseKindT01.name, kCaseKindT01.code, u"SI_T01", kCaseKindT01.cardFile, kCaseKindT01.header, kCaseKindT01.values,
     kCaseKindT01.codes, kCaseKindT01.correction, u"取引事例宅地（宅地・見込地）データ一覧"},
    {kCaseKindT02.name, kCaseKindT02.code, u"", kCaseKindT02.cardFile, kCaseKindT02.header, kCaseKindT02.values,
     kCaseKindT02.codes, kCaseKindT02.correction, u""},
    {kCaseKindS01.name, kCaseKindS01.code, u"SI_S01", kCaseKindS01.cardFile, kCaseKindS01.header, kCaseKindS01.values,
     kCaseKindS01.codes, "", u"収益事例マスタ（直接法）データ一覧"},
    {kCaseKindS02.name, kCaseKindS02.code, u"SI_S02", kCaseKindS02.cardFile, kCaseKindS02.header, kCaseKindS02.values,
     kCaseKindS02.codes, "", // the list reads no correction rows of 間接法

     u"収益事例マスタ（間接法）データ一覧"},
    {kCaseKindS05.name, kCaseKindS05.code, u"SI_S05", kCaseKindS05.cardFile, kCaseKindS05.header, kCaseKindS05.values,
     kCaseKindS05.codes, "", u"収益事例マスタ（賃貸）データ一覧"},
    {kCaseKindZ01.name, kCaseKindZ01.code, u"SI_Z01", kCaseKindZ01.cardFile, kCaseKindZ01.header, kCaseKindZ01.values,
     kCaseKindZ01.codes, kCaseKindZ01.correction, u"造成事例マスタデータ一覧"},
    {"公示地", "K01", u"SI_KJN", "SI_KOUJI.MDB", "主テーブル", "サブテーブル１", "", "", u"", true},
    {"基準地", "K02", u"SI_KJN", "SI_KIJUN.MDB", "主テーブル", "サブテーブル１", "", "", u"", true},
}};

} // namespace

const ListKind *FindListKind(const QString &name) {
    for (const ListKind &k : kKinds)
        if (name == QString::fromUtf8(k.name))
            return &k;
    return nullptr;
}

QString ListKindFile(const ListKind &kind) {
    if (kind.point)
        return PointDbPath(QString::fromUtf8(kind.name));
    return JireiDB_Path(QString::fromUtf8(kind.fileName));
}

QString ListKindCaption(const ListKind &kind) {
    if (*kind.caption)
        return QString::fromUtf16(kind.caption);
    return QString::fromUtf8(kind.name) + QStringLiteral("データ一覧");
}

long ListKindColumn(const QString &kindName, const QString &columnName) {
    if (kindName != u"取引宅地")
        return 0;
    static const std::pair<const char16_t *, long> kCols[] = {{u"管理番号1", 2},   {u"管理番号2", 3},
                                                              {u"県名", 48},       {u"市区町村ｺｰﾄﾞ", 11},
                                                              {u"市区町村名", 49}, {u"土地の種別", 30}};
    for (const auto &[n, c] : kCols)
        if (columnName == QStringView(n))
            return c;
    return 0;
}

} // namespace doza
