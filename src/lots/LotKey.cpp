#include "lots/LotKey.h"

#include <QHash>

#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "storage/FolderSettings.h"
#include "storage/RegisterDb.h"

namespace doza {

size_t qHash(const LotKey &k, size_t seed) {
    return qHashMulti(seed, k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2);
}

LotKey LotKey::FromInputs(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2) {
    return LotKey{shikuNo, RTrimBlanks(shiku), RTrimBlanks(lotNo), lotNo1, lotNo2};
}

bool LotKey::IsEmpty() const { return lotNo.isEmpty() && lotNo1 == 0 && lotNo2 == 0; }

QVariantList LotKey::Values() const { return {shikuNo, shiku, lotNo, lotNo1, lotNo2}; }

const QStringList &LotKeyFields() {
    static const QStringList fields{QStringLiteral("市区町村№"), QStringLiteral("市区町村"),
                                    QStringLiteral("標準宅地番号"), QStringLiteral("標準宅地番号１"),
                                    QStringLiteral("標準宅地番号２")};
    return fields;
}

const QStringList &ParentKeyFields() {
    static const QStringList fields = [] {
        QStringList f;
        for (const QString &name : LotKeyFields())
            f << QStringLiteral("親") + name;
        return f;
    }();
    return fields;
}

QString LotKeyText(const LotKey &key) {
    return VbFormat(key.shikuNo, QStringLiteral("###")) + key.shiku + key.lotNo +
           VbFormat(key.lotNo1, QStringLiteral("####")) + QStringLiteral("－") +
           VbFormat(key.lotNo2, QStringLiteral("####"));
}

namespace {
QString Quoted(const QString &text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
QString PlainNumber(double value) { return QString::number(value, 'g', 17); }
} // namespace

QString LotKeyCriteria(const LotKey &key) {
    const QStringList &f = LotKeyFields();
    return f[0] + QStringLiteral(" = ") + PlainNumber(key.shikuNo) + QStringLiteral(" AND ") + f[1] +
           QStringLiteral(" = ") + Quoted(key.shiku) + QStringLiteral(" AND ") + f[2] + QStringLiteral(" = ") +
           Quoted(key.lotNo) + QStringLiteral(" AND ") + f[3] + QStringLiteral(" = ") + PlainNumber(key.lotNo1) +
           QStringLiteral(" AND ") + f[4] + QStringLiteral(" = ") + PlainNumber(key.lotNo2);
}

QString LotKeyWhere() {
    QStringList parts;
    for (const QString &name : LotKeyFields())
        parts << name + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

QString LotWorkFolder() {
    QString folder = WorkFolderPath();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

QString LotFilePath(const QString &fileName) { return LotWorkFolder() + QLatin1Char('/') + fileName; }

QString RegisterDbPath(double shikuNo) { return LotFilePath(RegisterDbFileName(static_cast<long>(shikuNo))); }

void UseIndex1(Recordset &rs) {
    if (rs.Index().compare(QLatin1String("IDX1"), Qt::CaseInsensitive) != 0)
        rs.SetIndex(QStringLiteral("IDX1"));
}

bool SeekLot(Recordset &rs, const LotKey &key) {
    return SeekLot(rs, key, {});
}

bool SeekLot(Recordset &rs, const LotKey &key, const QVariantList &more) {
    UseIndex1(rs);
    rs.Seek(QStringLiteral("="), key.Values() + more);
    return !rs.NoMatch();
}

std::optional<QVariantList> SeekLotFields(Recordset &rs, const LotKey &key, const QStringList &fields) {
    UseIndex1(rs);
    return rs.SeekFields(QStringLiteral("="), key.Values(), fields);
}

LotKey LotKeyOfRow(const Recordset &rs, const QString &prefix) {
    const QStringList &f = LotKeyFields();
    return LotKey{Nz_Num(rs.Value(prefix + f[0])), Nz_Str(rs.Value(prefix + f[1])), Nz_Str(rs.Value(prefix + f[2])),
                  Nz_Num(rs.Value(prefix + f[3])), Nz_Num(rs.Value(prefix + f[4]))};
}

void WriteLotKey(Recordset &rs, const LotKey &key, const QString &prefix) {
    const QStringList &f = LotKeyFields();
    const QVariantList values = key.Values();
    for (int i = 0; i < f.size(); ++i)
        rs.SetValue(prefix + f[i], values[i]);
}

QVariant SeekValueRow(Recordset &rs, const QString &kanri1, double kanri2, double pageNo, std::optional<double> valueNo,
                      std::optional<QVariant> fifth) {
    rs.SetIndex(QStringLiteral("IDX1"));
    QVariantList keys{kanri1, kanri2, pageNo};
    if (valueNo) {
        keys << *valueNo;
        if (fifth)
            keys << *fifth;
    }
    rs.Seek(QStringLiteral("="), keys);
    const int column = rs.FieldIndex(QStringLiteral("値"));
    const bool textColumn =
        column >= 0 && (rs.Field(column).type == DbType::Text || rs.Field(column).type == DbType::Memo);
    const QVariant empty = textColumn ? QVariant(QString()) : QVariant(0.0);
    if (rs.NoMatch() || column < 0)
        return empty;
    const QVariant value = rs.Value(column);
    return value.isNull() ? empty : value;
}

} // namespace doza
