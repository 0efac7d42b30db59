#include "lots/LotListWalk.h"

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

QString ListFilePath(ListFile file) {
    const double shikuNo = titleInfo().gdShikuNo;
    switch (file) {
    case ListFile::LotTree:
        return LotTreeDbPath();
    case ListFile::Register:
        return RegisterDbPath(shikuNo);
    case ListFile::MemoPrices:
        return LotFilePath(MemoPriceDbFileName(static_cast<long>(shikuNo), MemoPriceDb::M));
    case ListFile::PriceSummary:
        return LotFilePath(QStringLiteral("SI_00.MDB"));
    }
    return QString();
}

bool RequireListFiles(std::initializer_list<ListFile> files) {
    for (ListFile file : files) {
        if (FileExists(ListFilePath(file)))
            continue;
        const char *message = file == ListFile::LotTree      ? kNoLotTreeFile
                              : file == ListFile::Register   ? kNoRegisterFile
                              : file == ListFile::MemoPrices ? kNoMemoPriceFile
                                                             : kNoPriceSummaryFile;
        MsgBox(QString::fromUtf8(message), vbExclamation);
        return false;
    }
    return true;
}

std::vector<LotTreeEntry> ListLotTree(Database &lotTree) {
    Recordset parents = lotTree.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    parents.SetIndex(QStringLiteral("IDX1"));
    const int fPosition = parents.FieldIndex(QStringLiteral("位置"));
    const double shikuNo = titleInfo().gdShikuNo;
    const QString shiku = titleInfo().gszCityName;
    const QString num = QStringLiteral("000000");

    std::vector<LotTreeEntry> lots;
    for (const LotTreeRow &row : ReadLotTree(lotTree)) {
        LotTreeEntry lot;
        lot.key = LotKey{shikuNo, shiku, row.key.lotNo, row.key.lotNo1, row.key.lotNo2};
        lot.parent = row.parent;
        QString order;
        if (row.parent) {
            order = TreeSortKey(row.position);
        } else {
            parents.Seek(QStringLiteral("="),
                         QVariantList{shikuNo, shiku, row.parentKey.lotNo, row.parentKey.lotNo1, row.parentKey.lotNo2});
            if (!parents.NoMatch())
                order = TreeSortKey(Nz_Num(parents.Value(fPosition)), row.position);
        }
        if (Val(order) != 0)
            lot.orderKey = order;
        lot.numberKey = lot.key.lotNo + VbFormat(lot.key.lotNo1, num) + VbFormat(lot.key.lotNo2, num);
        lots.push_back(std::move(lot));
    }
    return lots;
}

QString ListNumberText(double value, bool showZero) {
    return value != 0 || showZero ? CStr(value) : QString();
}

QString ListNumber(double value) {
    return CStr(value);
}

void WriteLotTreeColumns(GridModel &grid, int row, const LotTreeEntry &lot, const LotTreeColumns &cols,
                         bool zeroSecond) {
    auto put = [&](int col, const QString &text) {
        if (col > 0)
            grid.SetText(col, row, text);
    };
    put(cols.kubun, lot.parent ? QStringLiteral("主") : QString());
    put(cols.orderKey, lot.orderKey);
    put(cols.lotNo, lot.key.lotNo);
    put(cols.lotNo1, ListNumberText(lot.key.lotNo1));
    put(cols.lotNo2, ListNumberText(lot.key.lotNo2, zeroSecond));
    put(cols.numberKey, lot.numberKey);
}

ListFill::ListFill(GridModel &grid, int cols) : m_grid(grid), m_redraw(grid.ReDraw()) {
    m_grid.SetReDraw(false);
    m_grid.SetMaxRows(0);
    if (m_grid.MaxCols() < cols)
        m_grid.SetMaxCols(cols);
}

ListFill::~ListFill() {
    m_grid.SetReDraw(m_redraw);
}

int ListFill::AddRow() {
    const int row = m_grid.MaxRows() + 1;
    m_grid.SetMaxRows(row);
    return row;
}

ListTable::ListTable(Database *db, const QString &table, const std::vector<const char *> &names) {
    if (!db)
        return;
    rs = db->OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (const char *name : names)
        fields.push_back(rs.FieldIndex(QString::fromUtf8(name)));
}

bool ListTable::Seek(const QVariantList &key) {
    if (!rs.IsOpen())
        return false;
    rs.Seek(QStringLiteral("="), key);
    return !rs.NoMatch();
}

double ListTable::Num(int i) const {
    return Nz_Num(rs.Value(fields[size_t(i)]));
}

QString ListTable::Str(int i) const {
    return Nz_Str(rs.Value(fields[size_t(i)]));
}

PriceListFiles::PriceListFiles(LotTransaction &save)
    : lotTree(save.Open(ListFilePath(ListFile::LotTree))), reg(save.Open(ListFilePath(ListFile::Register))),
      memo(save.Open(ListFilePath(ListFile::MemoPrices))), summary(save.Open(ListFilePath(ListFile::PriceSummary))) {
    income = save.Open(LotFilePath(QStringLiteral("SI_06.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_06(workFile().glFileNo, path, created);
    });
    direct = save.Open(LotFilePath(QStringLiteral("SI_S01.MDB")), [](const QString &path) {
        Database created;
        Create_ShuekiDB(QStringLiteral("SI_S01"), path, created);
    });
}

void WalkListLots(ListFill &fill, GridModel &grid, const std::vector<LotTreeEntry> &lots, const LotTreeColumns &cols,
                  const std::function<void(const LotKey &key)> &recompute, const ListLotRow &onRow) {
    const bool zeroSecond = gtSettings().LotNumberZeroFill == 1;
    HourglassCursor hourglass;
    for (size_t i = 0; i < lots.size(); ++i) {
        const LotTreeEntry &lot = lots[i];
        const int row = fill.AddRow();
        WriteLotTreeColumns(grid, row, lot, cols, zeroSecond);
        recompute(lot.key);
        onRow(int(i), row, lot, lot.key.Values());
    }
}

void EditOrAddLot(Recordset &rs, const LotKey &key) {
    rs.Seek(QStringLiteral("="), key.Values());
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    WriteLotKey(rs, key);
}

bool RunInLotTransaction(const std::function<bool(LotTransaction &)> &work) {
    try {
        LotTransaction files;
        if (!work(files))
            return false;
        files.Commit();
        return true;
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

} // namespace doza
