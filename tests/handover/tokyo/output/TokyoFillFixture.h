#pragma once
// A work folder with one Tokyo lot (千代田 1-7 of ward 101), the output grid laid out with one row, and the
// scratch database the fillers' links are attached to.
#include <gtest/gtest.h>

#include "common/Paths.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/LotFixture.h"
#include "platform/text/TextLiterals.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

class TokyoFillFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        grid.SetMaxRows(1);
        temp = Database::CreateDatabase(path("TempTokyo.mdb"));
        fill = std::make_unique<TokyoOutputFill>(spd, temp, fmt, AddBackslash(LotWorkFolder()), U("si_101_H.MDB"));
    }
    void TearDown() override {
        fill.reset();
        temp.Close();
        LotFixture::TearDown();
    }

    static LotKey tokyoLot() { return LotKey{101, U("千代田区"), U("千代田"), 1, 7}; }
    static void CreateWardRegister(long fileNo, const QString &p, Database &db) {
        CreateDb_H(fileNo, p, db, U("SI_101_H.MDB"), false);
    }

    // The text or the number of the cell of a format column in the row.
    QString text(int formatCol) { return spd.CellValue(formatCol + 2, 1).toString(); }
    double number(int formatCol) { return spd.CellValue(formatCol + 2, 1).toDouble(); }
    // Marks the cells of format columns first to last (texts "未", numbers 99), to see which a filler leaves
    // alone.
    void mark(int first, int last) {
        for (int c = first; c <= last; ++c)
            spd.CellValue(c + 2, 1, spd.CellType(c + 2, 1) == kCellTypeEdit ? QVariant(U("未")) : QVariant(99.0));
    }

    // A factor-item set row of "SI_YOU_4.MDB" (row 0: the count in 比準項目).
    void setRow(const QString &use, const QString &table, int row, const QString &item, const QString &name = {}) {
        const QString p = LotFilePath(U("SI_YOU_4.MDB"));
        if (!FileExists(p))
            CreateDb_SI_YOU_4(p);
        InsertRow(U("SI_YOU_4.MDB"), "サブテーブル1",
                  {{"用途区域", use},
                   {"書式名", table},
                   {"行番号", double(row)},
                   {"比準項目", item},
                   {"比準方法", U("相乗")},
                   {"項目名", name}});
    }
    // A cell of the area-factor grid (grid number 2) of the lot in "SI_05.MDB" or "SI_08.MDB".
    void areaCell(const QString &file, int col, int row, const QVariant &value) {
        const LotKey k = tokyoLot();
        InsertRow(file, value.typeId() == QMetaType::QString ? "サブテーブル２" : "サブテーブル",
                  {{"№", 2.0}, {"列", double(col)}, {"行", double(row)}, {"値", value}}, &k);
    }

    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
    Database temp;
    std::unique_ptr<TokyoOutputFill> fill;
};

} // namespace doza::test
