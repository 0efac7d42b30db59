#pragma once
// A work folder with an output grid of two rows laid out from the column table, a scratch database for the
// links, and the reading of a row's cells by format column.
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"
#include "storage/LotTreeDbs.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class TokyoBlockFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        grid.SetMaxRows(2);
        temp = Database::CreateDatabase(path("TempTokyo.mdb"));
        work = AddBackslash(LotWorkFolder());
    }
    void TearDown() override {
        temp.Close();
        spd.EndObject();
        LotTestEnv::TearDown();
    }

    // The lot in the lot setting, which every appraisal-lot filler requires.
    void setLot(const LotKey &k) const { InsertRow("SI_04.MDB", "主テーブル", {{"親", 1.0}, {"位置", 1.0}}, &k); }
    void makeLotSetting() const {
        Database made;
        CreateDb_SI_04(1, LotFilePath("SI_04.MDB"), made);
    }

    // A cell of a row by format column: its text, or its number.
    QString text(int formatCol, int row = 1) { return Nz_Str(spd.CellValue(formatCol + 2, row)); }
    double number(int formatCol, int row = 1) { return Nz_Num(spd.CellValue(formatCol + 2, row)); }
    int decimals(int formatCol, int row = 1) { return grid.TypeFloatDecimalPlaces(formatCol + 2, row); }
    void put(int formatCol, const QVariant &value, int row = 1) { spd.CellValue(formatCol + 2, row, value); }

    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
    Database temp;
    QString work;
    const LotKey key = TokyoLotKey(QStringLiteral(u"千代田"), 1, 5, 2);
};

} // namespace doza::test
