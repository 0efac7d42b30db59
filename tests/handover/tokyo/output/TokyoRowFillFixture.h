#pragma once
// A work folder with one appraised Tokyo lot (101 千代田区 千代田 5-2) in the lot setting and the register, the
// output grid laid out with one row, and a fill over a scratch database. Cells are read and written by format
// column.
#include <memory>

#include "common/Paths.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/AttachedFiles.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class TokyoRowFillFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // As in the program: the open work file's databases stay open between uses.
        KeepDatabasesOpenIn(LotWorkFolder());
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        grid.SetMaxRows(kRow);
        temp = Database::CreateDatabase(LotFilePath(U("TempTokyo.mdb")));
        fill = std::make_unique<TokyoOutputFill>(spd, temp, fmt, AddBackslash(LotWorkFolder()), U("si_101_H.MDB"));
        PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, key, {{U("親"), 1}, {U("位置"), 1}});
        putRegister({{U("地積"), 150.0}});
    }
    void TearDown() override {
        fill.reset();
        temp.Close();
        KeepDatabasesOpenIn(QString());
        LotTestEnv::TearDown();
    }

    void putRegister(const QVariantMap &values) {
        PutLotRow(
            U("SI_101_H.MDB"),
            [](long no, const QString &p, Database &d) { CreateDb_H(no, p, d, RegisterDbFileName(101), true); }, key,
            values);
    }
    // Runs a filler with the links it reads attached, as the driver does, over grid rows 1 and 2 of the same
    // lot (the driver runs a filler over every row before it detaches): what the first row leaves open must not
    // stop the second, whose cells the tests read.
    template <class Filler> void run(std::initializer_list<const char *> links, Filler &&filler) {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, links));
        filler(1);
        filler(kRow);
    }

    static constexpr int kRow = 2;
    // The cell of a format column as the grid keeps it.
    QString cell(int formatCol) { return grid.GetText(formatCol + 2, kRow); }
    void setCell(int formatCol, const QString &text) { grid.SetText(formatCol + 2, kRow, text); }
    int decimals(int formatCol) { return grid.TypeFloatDecimalPlaces(formatCol + 2, kRow); }
    bool isNumberCell(int formatCol) { return spd.CellType(formatCol + 2, kRow) == kCellTypeCurrency; }
    // Marks a block of cells ("#", -7 in a number cell) so that a test sees which ones a filler left alone.
    void markCells(int from, int to) {
        for (int c = from; c <= to; ++c)
            setCell(c, IsNumericCellType(spd.CellType(c + 2, kRow)) ? U("-7") : U("#"));
    }
    bool marked(int formatCol) { return cell(formatCol) == U("#") || cell(formatCol) == U("-7"); }

    const LotKey key{101, U("千代田区"), U("千代田"), 5, 2};
    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
    Database temp;
    std::unique_ptr<TokyoOutputFill> fill;
};

} // namespace doza::test
