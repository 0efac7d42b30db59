#pragma once
// A work folder for the association files: parent lots of the lot setting with their register rows, the
// memo prices every written lot of HYOUTAKU_10 reads, and a destination folder.
#include <QDir>
#include <QFile>
#include <QList>

#include "lots/LotFixture.h"
#include "platform/text/TextLiterals.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

inline const QStringList kAssocFiles = {U("HYOUTAKU_10.TXT"), U("HYOUTAKU_20.TXT"), U("HYOUTAKU_30.TXT"),
                                        U("HYOUTAKU_40.TXT")};

class AssocFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        QDir().mkpath(path(U("dest")));
    }

    QString dest() const { return path(U("dest")); }

    // A parent lot at 位置 `position`; with register values its register row (whose 市区町村№, the key's, is the
    // grid's 市区町村コード) and memo-price row too.
    void addLot(const LotKey &key, double position, const QVariantMap &reg = {}) {
        addParent(key, position);
        if (reg.isEmpty())
            return;
        put(RegisterDbFileName(7), CreateRegister, key, reg);
        put(MemoPriceDbFileName(7, MemoPriceDb::M), memoDb, key, {});
    }
    static QVariantMap reg(double appraiser, const QString &abbrev = QString()) {
        return {{U("担当鑑定士№"), appraiser}, {U("略称"), abbrev}};
    }

    // The lines of a file, each without its CR LF; none for a missing file.
    static QList<QByteArray> lines(const QString &file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> out = f.readAll().split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        for (QByteArray &l : out)
            l.chop(l.endsWith('\r') ? 1 : 0);
        return out;
    }
    static QString inWork(const QString &name) { return LotFilePath(name); }

private:
    static void memoDb(long fileNo, const QString &p, Database &db) {
        CreateDb_M(fileNo, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
    }
};

} // namespace doza::test
