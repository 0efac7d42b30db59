#include "cases/transaction/TransactionCaseList.h"

#include "cases/CaseCardSession.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {

struct Heading {
    int col;
    const char16_t *text;
    double width;
};
// Column 2 is 16 characters wide on the card (the data list gives it 18).
constexpr Heading kHeadings[] = {
    {1, u"印", 3},      {2, u"管　理", 16}, {3, u"番号", 6},     {4, u"事例区分", 4},
    {5, u"事　例", 16}, {6, u"番号", 6},    {7, u"評価員名", 4},
};

} // namespace

void SetupTransactionCaseList(GridModel &grid) {
    grid.SetMaxCols(kTransactionListCols);
    grid.SetMaxRows(0);
    for (const Heading &h : kHeadings) {
        grid.SetText(h.col, 0, QString::fromUtf16(h.text));
        grid.SetColWidth(h.col, h.width);
    }
    grid.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    grid.SetColHidden(1, true);
    grid.SetLock(GridBlock(1, kGridAll, kTransactionListCols, kGridAll), true);
}

void KanriBangou_Kensaku(const QString &path, const QString &keyText, GridModel &grid) {
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    grid.SetMaxRows(0);
    WithOpenDatabase(path, [&](Database &db) {
        QString sql =
            QStringLiteral("SELECT h.管理１, h.管理２, h.事例区分公開, h.事例番号, v.値, h.評価員 FROM 取引宅地１ AS h"
                           " LEFT JOIN 取引宅地２ AS v ON v.管理１ = h.管理１ AND v.管理２ = h.管理２"
                           " AND v.頁番号 = 1 AND v.値番号 = 4");
        QVariantList params;
        if (!keyText.isEmpty()) {
            sql += QStringLiteral(" WHERE h.管理１ = ?");
            params << keyText;
        }
        sql += QStringLiteral(" ORDER BY h.管理１, h.管理２");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            grid.SetMaxRows(++row);
            grid.SetText(2, row, Nz_Str(rs.Value(0)));
            grid.SetText(3, row, CaseKeyNumberText(Nz_Num(rs.Value(1))));
            grid.SetText(4, row, Nz_Num(rs.Value(2)) == 9 ? QStringLiteral("秘") : QString());
            grid.SetText(5, row, Nz_Str(rs.Value(3)));
            if (!rs.Value(4).isNull())
                grid.SetText(6, row, CaseKeyNumberText(Nz_Num(rs.Value(4))));
            grid.SetText(7, row, Nz_Str(rs.Value(5)));
        }
    });
    grid.SetReDraw(redraw);
}

CaseKey TransactionListRowKey(const GridModel &grid, int row) {
    return {grid.GetText(2, row), Nz_Num(grid.GetText(3, row))};
}

int FindTransactionListRow(const GridModel &grid, const CaseKey &key) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (TransactionListRowKey(grid, row) == key)
            return row;
    return 0;
}

QString TransactionListModeSetting() {
    return ReadIni(QStringLiteral("取引宅地_検索"), QStringLiteral("検索方法"));
}

bool IsProspectiveLandType(const QString &landType) {
    const QString t = landType.trimmed();
    return t == u"宅地見込地" || t == u"宅地見込地（森林）";
}

bool TransactionMapAvailable(const CardBuffer &card, const QString &mapSwitch) {
    if (mapSwitch.isEmpty())
        return false;
    const CaseKey key{card.text("ImT_T01_1", 0), card.number("ImN_T01_1", 0)};
    if (key.IsEmpty())
        return false;
    if (card.number("ImN_T01_3", 24) > 0 && card.number("ImN_T01_3", 25) > 0)
        return true;
    return card.number("ImN_T01_1", 2) != 0 &&
           (!card.text("ImT_T01_1", 7).isEmpty() || !card.text("ImT_T01_1", 6).isEmpty());
}

} // namespace doza
