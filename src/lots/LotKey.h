#pragma once
// The five-part key that finds every record of a standard lot, where the per-lot files of the open work file
// lie, and the one way a per-lot service reaches its row: seek the key on IDX1.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace doza {

class Recordset;

struct LotKey {
    double shikuNo = 0; // 市区町村№
    QString shiku;      // 市区町村
    QString lotNo;      // 標準宅地番号
    double lotNo1 = 0;  // 標準宅地番号１
    double lotNo2 = 0;  // 標準宅地番号２

    // From key inputs as typed: trailing blanks of the two texts are not part of the key.
    static LotKey FromInputs(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1,
                             double lotNo2);
    // Parts 3 to 5 all empty or 0: such a key is never sought, read or written.
    bool IsEmpty() const;
    // The five parts in key order, for Seek and bound parameters.
    QVariantList Values() const;
    bool operator==(const LotKey &other) const = default;
};
// Lot keys as hash keys (found by argument lookup): equal keys, -0 and 0 alike, hash alike.
size_t qHash(const LotKey &k, size_t seed = 0);

// The key's fields in key order (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２), and the
// parent key's fields of the lot tree (親 + each name).
const QStringList &LotKeyFields();
const QStringList &ParentKeyFields();

// The key in messages: "###" municipality number, name, lot number, "####" 番号１, "－", "####" 番号２, a
// number 0 printing as nothing (12, 東町, A, 5, 0 reads 12東町A5－).
QString LotKeyText(const LotKey &key);

// Criteria naming the five key fields joined by AND (field = value); numbers in plain decimal text, texts in
// single quotes with every quote inside doubled, so no key text can change the criteria.
QString LotKeyCriteria(const LotKey &key);
// The same as SQL with five ? parameters in key order (bind Values()).
QString LotKeyWhere();

// The open work file's folder without a trailing separator, and a file in it.
QString LotWorkFolder();
QString LotFilePath(const QString &fileName);
// The register database of a municipality in the open work folder: "SI_" + "000" + "_H.MDB".
QString RegisterDbPath(double shikuNo);

// Sets the table record set's index to IDX1 unless it is already (setting it again drops its prepared seeks).
void UseIndex1(Recordset &rs);
// Sets the table recordset's index to IDX1 and seeks "=" on the key. True when a row matches.
bool SeekLot(Recordset &rs, const LotKey &key);
// The same on IDX1 for the key followed by the index's further values (row numbers ...).
bool SeekLot(Recordset &rs, const LotKey &key, const QVariantList &more);
// The named fields of the row SeekLot finds, read alone (Recordset::SeekFields: a name the table lacks reads
// Null); none without the row. The record set's position is left where it was.
std::optional<QVariantList> SeekLotFields(Recordset &rs, const LotKey &key, const QStringList &fields);
// Reads the key of the current row (null numbers as 0, null texts as empty); `prefix` is "" or "親".
LotKey LotKeyOfRow(const Recordset &rs, const QString &prefix = QString());
// Writes the key into the row being added or edited.
void WriteLotKey(Recordset &rs, const LotKey &key, const QString &prefix = QString());

// A value table's 値 under IDX1 (管理１, 管理２, 頁番号 and, when given, 値番号 and a fifth part): the value
// when the row exists and 値 is not null, else 0, or the empty text when 値 is a text or memo column.
QVariant SeekValueRow(Recordset &rs, const QString &kanri1, double kanri2, double pageNo,
                      std::optional<double> valueNo = std::nullopt, std::optional<QVariant> fifth = std::nullopt);

} // namespace doza
