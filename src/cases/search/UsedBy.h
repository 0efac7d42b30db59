#pragma once
// Which cases the standard lots of the open work file use: the approach records name transaction cases
// (SI_05, five slots), a direct-method and an indirect-method case (SI_06), a land-development case (SI_07),
// an official and a benchmark point (SI_08), and a direct-method case names up to three rental cases. A use
// counts only for a lot that the municipality's register still holds.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class GridModel;

// A case key named by a lot: 管理１ text and 管理２ number; a published point also has a second number.
struct UsedCaseKey {
    QString text;
    double number = 0;
    double number2 = 0;
    bool operator==(const UsedCaseKey &o) const { return text == o.text && number == o.number && number2 == o.number2; }
};
size_t qHash(const UsedCaseKey &key, size_t seed = 0);

// Every use of a case of the kind ("取引宅地", "取引林地", "直接法", "間接法", "造成", "公示地", "基準地", "賃貸") by a
// lot of the register: the register and the approach databases are those of `folder`; rental cases are read
// from the direct-method cases of JireiDB_Path("S01.MDB"). A use whose text is empty and whose numbers are 0
// is not one. False when nothing could be read (another kind, no register, no direct-method database for the
// rental cases, an unreadable file); a missing approach database is no use.
bool ForEachCaseUse(const QString &folder, const QString &kindName,
                    const std::function<void(const UsedCaseKey &)> &use);

// Clears the marks (column 1) of the case list, ticks the rows of the cases that lots use (columns 2 and 3
// hold the key; columns 2, 3 and 4 for published points) and tells how many it ticked.
void Jirei_MarkUsedBy(const QString &kindName, GridModel &list);
// The ticking alone: the number of rows it newly ticked (0 for another kind).
int Jirei_UsedByKind(const QString &kindName, GridModel &list);

// The distinct keys of the cases that lots use, for the kind texts of the renumbering and drawing screens
// ("取引(宅地・見込地)", "取引宅地", "取引(林地)", "収益(直接)", "直接法", "収益(間接)", "造成事例", "造成",
// "賃貸事例"), with both key parts given, in key order. Returns their count; the lists are emptied first. Another kind
// text asks "事例の種類を選択してください！".
int Jirei_UsedByLots(const QString &kindText, QStringList &texts, QList<qint32> &numbers);

} // namespace doza
