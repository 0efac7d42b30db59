#include "maps/MapRowsCommon.h"


#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "grid/ClaSpread.h"
#include "grid/GridTypes.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

MapOpenDb::~MapOpenDb() {
    Close();
}

bool MapOpenDb::Open(const QString &path) {
    Close();
    return DB_Open(db, path);
}

void MapOpenDb::Close() {
    if (db.IsOpen())
        DB_Close(db);
}

bool Map_SeekIdx1(Recordset &rs, const QVariantList &keys) {
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), keys);
    return !rs.NoMatch();
}

MapTitleRead Map_ReadTitle(MapTitle &title) {
    const QString path = Map_WorkFile(QStringLiteral("SI_01.MDB"));
    if (!FileExists(path))
        return MapTitleRead::NoFile;
    MapOpenDb f;
    if (!f.Open(path))
        return MapTitleRead::Refused;
    Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (!Map_SeekIdx1(rs, {1}))
        return MapTitleRead::NoRecord;
    title.prefNo = Nz_Num(rs.Value(QStringLiteral("県コード№")));
    title.prefName = Nz_Str(rs.Value(QStringLiteral("県コード")));
    title.cityNo = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
    title.cityName = Nz_Str(rs.Value(QStringLiteral("市区町村コード")));
    return MapTitleRead::Ok;
}

QString Map_WorkFile(const QString &name) {
    return WorkFolderPath() + name;
}

QString Map_LotFile(double cityNo, const QString &suffix) {
    return Map_WorkFile(QStringLiteral("SI_") + VbFormat(cityNo, QStringLiteral("000")) + suffix);
}

int Map_PageCount(int rows, int pageSize) {
    if (pageSize < 1 || rows <= pageSize)
        return 1;
    return (rows + pageSize - 1) / pageSize;
}

namespace {

MapPriceSummaryCreator &summaryCreator() {
    static MapPriceSummaryCreator creator;
    return creator;
}

} // namespace

void SetMapPriceSummaryCreator(MapPriceSummaryCreator creator) {
    summaryCreator() = std::move(creator);
}

void Map_EnsurePriceSummary(const QString &path) {
    if (FileExists(path) || !summaryCreator())
        return;
    summaryCreator()(path);
}

QString Map_LabelChoicesFile() {
    return AddBackslash(AppPath()) + QStringLiteral("Map/FrmMapDisp.ini");
}

bool Map_LayoutPanel(GridModel &prop, const MapPanelLayout &layout) {
    ClaSpread spd;
    try {
        spd.StartObject(&prop);
        const int rows = int(layout.captions.size());
        // From nothing: ticks and hidden rows of the previous panel must not survive.
        prop.SetMaxRows(0);
        if (prop.MaxCols() < 4)
            prop.SetMaxCols(4);
        prop.SetMaxRows(rows);
        for (int c = 2; c <= prop.MaxCols(); ++c)
            spd.CellLock(c, kGridAll, true);
        spd.ColWidth(3, layout.captionWidth);
        spd.ColWidth(4, 60);
        spd.CellHidden(2, kGridAll, true);

        for (int r = 1; r <= rows; ++r) {
            spd.CellValue(3, r, layout.captions.at(r - 1));
            if (layout.untickable.contains(r))
                spd.SetupCellTypeLabel(1, r, QString(), true, 2, 2, false);
            else
                spd.SetupCellTypeCheck(1, r, true, QString());
        }
        if (layout.multiLine > 0)
            spd.CellMultiLine(4, layout.multiLine, true);
        for (int r : layout.hidden)
            spd.CellHidden(kGridLeave, r, true);

        const QString file = Map_LabelChoicesFile();
        for (int r = 1; r <= rows; ++r) {
            spd.CellBackColor(3, r, kColorButtonFace);
            spd.CellBackColor(4, r, 0xFFFFFF);
            const QString key = VbFormat(r, QStringLiteral("000"));
            spd.CellValue(2, r, key);
            if (Val(ReadIni(layout.section, key, file)) == 1 && spd.CellType(1, r) == kCellTypeCheckBox)
                spd.CellValue(1, r, 1);
        }
        if (layout.redRow > 0)
            spd.CellForeColor(3, layout.redRow, 255);
        spd.EndObject();
        return true;
    } catch (...) {
        spd.EndObject();
        return false;
    }
}

int Map_PriceRow(int choice, std::initializer_list<MapPriceRow> rows) {
    for (const MapPriceRow &r : rows)
        if (r.choice == choice)
            return r.row;
    return 0;
}

} // namespace doza
