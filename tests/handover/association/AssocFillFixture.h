#pragma once
// A work folder with one lot and an association record as a writer hands it to the fillers.
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "platform/text/TextLiterals.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {

inline const LotKey kAssocFillLot = LotKey::FromInputs(7, QStringLiteral(u"東町"), QStringLiteral(u"宅"), 12, 3);
// The register of the lot's municipality 7.
inline const QString kAssocFillRegister = QStringLiteral("SI_007_H.MDB");

inline void MakeAssocFillRegister(long, const QString &path, Database &db) {
    CreateDb_H(1, path, db, kAssocFillRegister, false);
}

class AssocFillFixture : public LotTestEnv {
protected:
    ClsKyokaiFmt rec;
    AssocLot lot;

    void SetUp() override {
        LotTestEnv::SetUp();
        lot.key = kAssocFillLot;
        lot.workFolder = LotWorkFolder();
    }
    // A cleared record of file kind 1 to 4.
    void start(int kind) {
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(fileName(kind)), 3));
        rec.ClearData();
        lot.pageKind = kind;
    }
    // The line of a record that no filler touched.
    QString clearedLine() const {
        ClsKyokaiFmt cleared;
        cleared.InitClass(rec.TextFileName(), 3);
        cleared.ClearData();
        return cleared.RecordLine();
    }
    // A column of the current layout: a misspelt name, which the record passes over, fails here.
    QVariant col(const QString &name) const {
        EXPECT_NE(rec.Column(name), nullptr) << name.toStdString();
        return rec.COLDATA(name);
    }
    QString text(const QString &name) const { return col(name).toString(); }
    double number(const QString &name) const { return col(name).toDouble(); }
    // Replaces a work-folder database by bytes that are no database.
    static void damage(const QString &file) {
        QFile f(LotFilePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a database");
    }

private:
    static const char *fileName(int kind) {
        const char *files[] = {"HYOUTAKU_10.TXT", "HYOUTAKU_20.TXT", "HYOUTAKU_30.TXT", "HYOUTAKU_40.TXT"};
        return files[kind - 1];
    }
};

} // namespace doza::test
