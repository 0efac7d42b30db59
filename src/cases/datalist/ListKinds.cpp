#include "cases/datalist/ListKinds.h"

#include <array>
#include <utility>

#include "cases/points/PointCard.h"
#include "common/CaseDbLocation.h"

namespace doza {
namespace {

constexpr std::array<ListKind, 8> kKinds{{
    {u"取引宅地", u"T01", u"SI_T01", u"T01.MDB", u"取引宅地１", u"取引宅地２", u"取引宅地３", u"取引宅地補正",
     u"取引事例宅地（宅地・見込地）データ一覧"},
    {u"取引林地", u"T02", u"", u"T02.MDB", u"取引林地１", u"取引林地２", u"取引林地３", u"取引林地補正", u""},
    {u"直接法", u"S01", u"SI_S01", u"S01.MDB", u"直接法１", u"直接法２", u"直接法３", u"",
     u"収益事例マスタ（直接法）データ一覧"},
    {u"間接法", u"S02", u"SI_S02", u"S02.MDB", u"間接法１", u"間接法２", u"間接法３", u"",
     u"収益事例マスタ（間接法）データ一覧"},
    {u"賃貸", u"S05", u"SI_S05", u"S05.MDB", u"賃貸事例１", u"賃貸事例２", u"賃貸事例３", u"",
     u"収益事例マスタ（賃貸）データ一覧"},
    {u"造成", u"Z01", u"SI_Z01", u"Z01.MDB", u"造成１", u"造成２", u"造成３", u"造成補正", u"造成事例マスタデータ一覧"},
    {u"公示地", u"K01", u"SI_KJN", u"SI_KOUJI.MDB", u"主テーブル", u"サブテーブル１", u"", u"", u"", true},
    {u"基準地", u"K02", u"SI_KJN", u"SI_KIJUN.MDB", u"主テーブル", u"サブテーブル１", u"", u"", u"", true},
}};

} // namespace

const ListKind *FindListKind(const QString &name) {
    for (const ListKind &k : kKinds)
        if (name == QStringView(k.name))
            return &k;
    return nullptr;
}

QString ListKindFile(const ListKind &kind) {
    if (kind.point)
        return PointDbPath(QString::fromUtf16(kind.name));
    return JireiDB_Path(QString::fromUtf16(kind.fileName));
}

QString ListKindCaption(const ListKind &kind) {
    if (*kind.caption)
        return QString::fromUtf16(kind.caption);
    return QString::fromUtf16(kind.name) + QStringLiteral("データ一覧");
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
