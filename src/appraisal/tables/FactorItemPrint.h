#pragma once
// The pages of the factor-item printing: one layout per kind of set, laid out in 1/100 mm on the page, the
// job over the ticked rows of the set list, and the output of the pages on their report forms.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "appraisal/tables/TickedRowsPrint.h"

namespace doza {

class Database;
class GridModel;

struct FactorPrintPage {
    QString form; // the report form, "SI_YOU_1.crf", "SI_YOU_2.crf", "SI_YOU_5.crf" or "SI_YOU_6.crf"
    std::vector<PrintTextBox> texts;
    // Named list fields of the form (kinds 3 and 4): their lines from 0, in column 0.
    std::map<QString, QStringList> lists;
};

// The kind of the editor form "SI_YOU_1" to "SI_YOU_4"; 0 for any other name.
int FactorKindOfForm(const QString &formName);
// The report form of a kind (1 to 4).
QString FactorPrintForm(int kind);

// The pages of one set of the kind read from its open database: none when the key is empty, or for kinds 3
// and 4 when the set's 主テーブル row is missing (kinds 1 and 2 then give the empty form page).
std::vector<FactorPrintPage> FactorSetPages(Database &db, int kind, const QString &youtoKuiki,
                                            const QString &shoshikiName);

// Puts the page out in the print job on its report form of "Zav_U8" (the paper of SI_YOU_P01): the texts
// drawn, the list fields filled. False when the form file is missing (nothing is printed).
bool OutputFactorPage(const FactorPrintPage &page, int mode);

// The print job over the ticked rows of the set list (column 1 the tick, columns 2 and 3 用途区域 and 書式名),
// reading the kind's database in the current folder; with print off every ticked row is still unticked and
// counted; begin runs once the rows are counted; the job of the mode is ended as RunTickedRowsJob does.
// Returns the number of ticked rows.
int RunFactorPrintJob(GridModel &list, int kind, bool print, const std::function<void(const FactorPrintPage &)> &page,
                      const PrintProgress &progress, const std::function<void()> &begin = {}, int mode = 0);

} // namespace doza
