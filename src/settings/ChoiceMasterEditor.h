#pragma once
// What the choice-master editor reads and writes: a master as its 100 item rows.
#include <QString>
#include <QVector>

namespace doza {

inline constexpr int kChoiceEditorRows = 100;

struct ChoiceMasterRow {
    QString item;
    QString kana; // masters with a kana reading only
};

// The 100 rows of master n (index 0 is row 1); the file is made when missing. Rows numbered outside 1 to
// 100 are not shown.
QVector<ChoiceMasterRow> LoadChoiceMasterRows(int n);
// Replaces the master's rows by the given ones, numbered from 1; empty items are written too. False when
// the file could not be opened.
bool SaveChoiceMasterRows(int n, const QVector<ChoiceMasterRow> &rows);
// The items of master n by row number (1 to 100), for copying one master into another; empty when the file
// is missing or holds nothing.
QVector<QPair<int, QString>> ChoiceMasterItems(int n);
// The district names appended to the taxation use classes.
QStringList DistrictClassNames();

} // namespace doza
