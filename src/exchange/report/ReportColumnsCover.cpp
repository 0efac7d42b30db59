// Columns 1–46: the lot key and the cover of the report.
#include "exchange/report/ReportColumnRows.h"

namespace doza {

namespace {

// name, type, length, sign rule, max, min, code list, zero-filled
constexpr ReportColumnRow kRows[] = {
    {u"市区町村コード", "String", 3, 2, "", "", 0, true},                                          // 1
    {u"市区町村名", "String", 20, 2, "", "", 0, false},                                            // 2
    {u"標準地番号1", "String", 20, 2, "", "", 0, false},                                           // 3
    {u"標準地番号2", "String", 4, 2, "", "", 3, true},                                             // 4
    {u"標準地番号3", "Long", 0, 0, "999", "0", 0, false},                                          // 5
    {u"価格時点(和暦)", "String", 4, 2, "", "", 0, false},                                         // 6
    {u"価格時点(和暦年)", "Integer", 0, 0, "99", "0", 0, false},                                   // 7
    {u"価格時点(月)", "Integer", 0, 0, "99", "0", 0, false},                                       // 8
    {u"価格時点(日)", "Integer", 0, 0, "99", "0", 0, false},                                       // 9
    {u"県コード", "String", 3, 2, "", "", 0, true},                                                // 10
    {u"県名", "String", 8, 2, "", "", 0, false},                                                   // 11
    {u"提出先", "Memo", 60, 2, "", "", 0, false},                                                  // 12
    {u"発行番号", "String", 20, 2, "", "", 0, false},                                              // 13
    {u"発行年月日(和暦)", "String", 4, 2, "", "", 0, false},                                       // 14
    {u"発行年月日(和暦年)", "Integer", 0, 0, "99", "0", 0, false},                                 // 15
    {u"発行年月日(月)", "Integer", 0, 0, "99", "0", 0, false},                                     // 16
    {u"発行年月日(日)", "Integer", 0, 0, "99", "0", 0, false},                                     // 17
    {u"鑑定業者住所", "Memo", 72, 2, "", "", 0, false},                                            // 18
    {u"鑑定業者名", "Memo", 72, 2, "", "", 0, false},                                              // 19
    {u"評価員資格", "String", 14, 2, "", "", 0, false},                                            // 20
    {u"評価員コード", "String", 5, 2, "", "", 0, true},                                            // 21
    {u"評価員名", "String", 20, 2, "", "", 0, false},                                              // 22
    {u"評価員コード2", "String", 5, 2, "", "", 0, true},                                           // 23
    {u"評価員名2", "String", 20, 2, "", "", 0, false},                                             // 24
    {u"鑑定評価の依頼目的", "Memo", 160, 2, "", "", 0, false},                                     // 25
    {u"不動産の種別・類型", "Memo", 160, 2, "", "", 0, false},                                     // 26
    {u"価格の種類", "Memo", 160, 2, "", "", 0, false},                                             // 27
    {u"評価条件", "Memo", 656, 2, "", "", 0, false},                                               // 28
    {u"価格の種類との関係", "Memo", 320, 2, "", "", 0, false},                                     // 29
    {u"利害関係と縁故関係の有無", "String", 80, 2, "", "", 0, false},                              // 30
    {u"鑑定評価を行った日", "String", 80, 2, "", "", 0, false},                                    // 31
    {u"実地調査日", "String", 80, 2, "", "", 0, false},                                            // 32
    {u"実地調査を行った不動産鑑定士", "String", 60, 2, "", "", 0, false},                          // 33
    {u"立会人の氏名及び職業", "String", 60, 2, "", "", 0, false},                                  // 34
    {u"実地調査を行った範囲", "Memo", 100, 2, "", "", 0, false},                                   // 35
    {u"実地調査の一部を実施できなかった場合にあってはその理由", "Memo", 200, 2, "", "", 0, false}, // 36
    {u"確認に用いた資料", "String", 80, 2, "", "", 0, false},                                      // 37
    {u"照合の結果", "String", 80, 2, "", "", 0, false},                                            // 38
    {u"発行番号表紙", "String", 20, 2, "", "", 0, false},                                          // 39
    {u"発行年月日表紙", "String", 80, 2, "", "", 0, false},                                        // 40
    {u"評価条件その他の追加文章", "Memo", 410, 2, "", "", 0, false},                               // 41
    {u"評価条件別紙", "Memo", 11970, 2, "", "", 0, false},                                         // 42
};

} // namespace

void AddCoverColumns(ReportColumnList &columns) {
    AppendReportColumns(columns, kRows);
    AppendNumberedTextColumns(columns, QStringLiteral(u"表紙-予備"), 2, 5, 100); // 43–46, ASCII hyphen
}

} // namespace doza
