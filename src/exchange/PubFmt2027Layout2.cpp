// The 12 columns of the viewing-history layout, in file order.
#include "exchange/PubFmt2027Layouts.h"

namespace doza {

namespace {

// Each row fills PubFmtColumnDef in member order, so values must keep their places. String rows
// carry a length and signRule 2; Long rows have length 0 and signRule 0 and give their limit in
// maxValue, such as 999999.
constexpr PubFmtColumnDef kLayout2[] = {
    {u"閲覧ログ番号", u"[閲覧ログ番号]", "String", 18, 2, 0, 2, 0, ""},
    {u"発行番号", u"[発行番号]", "String", 20, 0, 0, 2, 0, ""},
    {u"標準宅地番号", u"[標準宅地番号]", "String", 20, 0, 0, 2, 0, ""},
    {u"整理番号1", u"[整理番号][整理番号1]", "String", 40, 0, 0, 2, 0, ""},
    {u"整理番号2", u"[整理番号][整理番号2]", "Long", 0, 0, 0, 0, 0, "999999"},
    {u"調査区分", u"[調査区分]", "String", 1, 2, 0, 2, 0, ""},
    {u"取引事例番号1", u"[取引事例番号][取引事例番号1]", "String", 20, 0, 0, 2, 0, ""},
    {u"取引事例番号2", u"[取引事例番号][取引事例番号2]", "Long", 0, 0, 0, 0, 0, "999999"},
    {u"閲覧日", u"[閲覧日]", "Long", 0, 0, 0, 0, 0, "99999999"},
    {u"評価員番号", u"[評価員番号]", "String", 5, 2, 0, 2, 0, ""},
    {u"都道府県コード", u"[都道府県コード]", "String", 2, 1, 0, 2, 0, ""},
    {u"市区町村コード", u"[市区町村コード]", "String", 3, 1, 0, 2, 0, ""},
};

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const PubFmtColumnDef> PubFmtLayout2() {
    return kLayout2;
}

} // namespace doza
