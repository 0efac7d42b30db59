#pragma once
// The standard-lot code masters ("sicd_" files in the lot code folder): eras, prefectures and, per
// prefecture, municipalities, appraisers and block names. Entries are found by code (index IDX2) or by row
// number (IDX1); the last-lookup pair and the list-entry splitting are those of the choice masters.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace doza {

class PickListTarget;
class ListBoxOwner;

// Kinds in the order of the editor's list.
enum LotCodeKind : int {
    LotCodeEra = 1,
    LotCodePrefecture = 2,
    LotCodeCity = 3,
    LotCodeAppraiser = 4,
    LotCodeBlock = 5
};

// "和暦", "県コード", "市区町村", "鑑定評価員", "ブロック名"; empty for another kind.
QString LotCodeKindName(int kind);
// Rows of the editor grid: 10, 50, 200, 500, 50; 0 for another kind.
int LotCodeEditorRows(int kind);
// Kinds 1 and 2: "sicd_" + kind as three digits; kinds 3 to 5: "sicd_" + kind + the prefecture as two
// digits; then ".MDB". Empty for another kind.
QString LotCodeFileName(int kind, int prefCode);
// The file in the lot code folder (an existing file in whatever letter case it has); empty for another kind.
QString LotCodePath(int kind, int prefCode);
// Sets the shared master path (pickList().gszMdbPath) to the kind's file and creates it when it is
// missing; returns the path. Creation failures (a missing folder) are thrown as DbError.
QString EnsureLotCode(int kind, int prefCode);

// One column of the editor grid (counted from 1) and the field it is stored in.
struct LotCodeGridColumn {
    int column;
    const char *field;
    bool numeric; // stored as the number of the cell text (blank gives 0)
};
// Column 1 is the code in every kind; the others as the kind lays them out. Empty for another kind.
std::vector<LotCodeGridColumn> LotCodeGridColumns(int kind);

// The entry of the row whose indexed field ("IDX2" code, "IDX1" row number) equals key: its trimmed 項目１,
// with the last-lookup pair set; empty when the file, the row or its name is missing. With flag 1 and a
// printText, the row's 項目３ (when not blank) is handed to the title page's print-text input.
QString LotCode_Lookup(const QString &path, double key, const QString &indexName, int flag = 0,
                       QString *printText = nullptr);
// The same giving the code and the name through code and text (reset first); the last-lookup pair is not
// touched.
QString LotCode_LookupOut(const QString &path, double key, const QString &indexName, double &code, QString &text,
                          int flag = 0, QString *printText = nullptr);
// The point-number prefix of a municipality: 項目３ for "公示地", 項目４ for "基準地", trimmed; another kind
// name gives the empty text while the pair keeps the found code.
QString LotCode_LookupPointName(const QString &path, double key, const QString &indexName, const QString &kindName);

// A code-list entry: the code ("####0") right-aligned in five characters, "|" and the text.
QString CodeListEntry(double code, const QString &text);

// Fills the pick-list window with the entries of a code master (項目３ for kind name "公示地", 項目４ for
// "基準地", else 項目１; rows without a name are left out). An appraiser master is filtered by the
// window's 分科会 check and number.
void LotCode_FillList(PickListTarget &window, const QString &path, const QString &kindName = QString());
// The same for a screen's own list box, which is never filtered.
void LotCode_FillList(ListBoxOwner &owner, const QString &path, const QString &kindName = QString());

// Writes the editor grid into the kind's file (kinds 3 to 5 of the prefecture), creating the file when it
// is missing: grid row i (rows[i - 1], column c at [c - 1]) goes to 行番号 i. Rows of the file beyond the
// grid stay; a blank code is stored without a value. One transaction. Kind 0 does nothing. With
// skipUncoded a row whose code is blank or 0 leaves the record of its row number as it was.
void LotCode_SaveGrid(int kind, int prefCode, const QList<QStringList> &rows, bool skipUncoded = false);

// 内容2 of the first row of a case master's "マスタ" whose 内容 equals text; the empty text on any failure.
QString CaseMaster_GetNaiyou2(const QString &path, const QString &text);

} // namespace doza
