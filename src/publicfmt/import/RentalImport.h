#pragma once
// One rental case of the public-evaluation rental file saved into a rental case database: the header of
// 賃貸事例１ (codes turned back into their names), the value rows of 賃貸事例２ and the code rows of 賃貸事例３.
#include <QString>

namespace doza {

class ClsPubFmt2027;
class Database;

struct RentalSaveContext {
    Database *db = nullptr;                // the open rental case database
    QString codeFolder;                    // the unified code folder whose CODE_nnn.MDB give the names
    bool chomeDigits = false;              // Check1(1): kanji numerals before 丁目 as digits
};

// 1 when the case was written (new or overwritten) as one unit, 0 when it was skipped (overwrite answered
// いいえ or 中止), -1 when writing failed and nothing of the case was kept.
int SAVE_SO_05(const ClsPubFmt2027 &record, const QString &kanri1, double kanri2, const RentalSaveContext &context);

} // namespace doza
