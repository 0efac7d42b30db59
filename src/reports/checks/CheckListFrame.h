#pragma once
// What every review check list shares: the page list with its head fields, the parent/child filter of the
// lots and the list's own work database in a per-user temporary folder.
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/output/ReportForm.h"

namespace doza {

class GridModel;
struct LotKey;
struct ReviewOptions;

// The head of every check-list page; each member goes into the field of the same name.
struct CheckPageHeader {
    QString KenNo, KenName, BunkaNo, BunkaName, HyokainNo, HyokainName, SikuNo, SikuName;
};

// Hands the title row of SI_01.MDB (頁番号 1) to `read`; false without the file or the row.
bool ReadCheckTitleRow(const std::function<void(const Recordset &)> &read);
// Fills the municipality and the appraiser from SI_01.MDB (row 頁番号 1); without the file or the row the
// members stay as they are.
void LoadCheckTitleHeader(CheckPageHeader &h);

// The pages of the lists in the order built; the current page is the last one.
class CheckPages {
public:
    // Opens Zav_U8/formFile as the new current page and writes "印刷日付". None when the form cannot be opened.
    ReportPage *AddCheckPage(const QString &formFile);
    // Writes the eight head fields into the current page.
    void SetCheckHeaderFields(const CheckPageHeader &h);
    ReportPage *NewCheckPage(const QString &formFile, const CheckPageHeader &h);
    // Removes the current page (opened for a row that never came).
    void DropLastPage();
    ReportPage *current() { return m_pages.empty() ? nullptr : &m_pages.back(); }
    std::vector<ReportPage> &pages() { return m_pages; }
    const std::vector<ReportPage> &pages() const { return m_pages; }

private:
    std::vector<ReportPage> m_pages;
};

// 1 when the lot takes part in the check lists: a parent lot, or any lot of SI_04 when the group valuation
// is on and the report style is 3 or 6; 0 otherwise, also for a lot missing from SI_04.
int OyaKo_Check(Database &si04, const LotKey &key);

// The folder of the lists' work database: per user and process under the system's temporary folder,
// created when missing.
QString CheckWorkFolder();

// The work database "Work.MDB" of one list: prepare() empties the folder, creates the file (asking before
// replacing a leftover one) and opens it; the destructor closes it and empties the folder again.
class CheckWorkDb {
public:
    CheckWorkDb() = default;
    ~CheckWorkDb();
    CheckWorkDb(const CheckWorkDb &) = delete;
    CheckWorkDb &operator=(const CheckWorkDb &) = delete;

    // False: the list ends without pages.
    bool prepare();
    Database &db() { return m_db; }
    QString path() const;

private:
    Database m_db;
};

// A value as the lists compare it: a currency value of four decimals.
double CheckCurrency(double value);
// A number as plain text: no grouping, decimals only when it has them.
QString CheckPlainNumber(double value);
// The field of row `row` (1 to 99): base + the row in two digits ("Number1_05").
QString CheckRowField(const QString &base, int row);
// Writes a case key, with the narrower full-width glyphs when it is longer than 14 Shift-JIS bytes.
void PutCheckCaseKey(ReportPage *page, const QString &field, const QString &caseKey);

using CheckStatusFn = std::function<void(const QString &)>;

// What a list builder gets: the review screen's limits, the scratch grid (lists 2 and 3), the pages so far
// (it appends its own) and the status line.
struct CheckListRun {
    const ReviewOptions &limits;
    GridModel &scratch;
    CheckPages &pages;
    CheckStatusFn status;
};

// The five lists; each keeps the pages it has built when it meets an error and returns true.
bool MakeList_CaseCorrection(CheckListRun &run);
bool MakeList_SameCaseStandardization(CheckListRun &run);
bool MakeList_AreaFactorRepresentative(CheckListRun &run);
bool MakeList_AreaFactorDesignated(CheckListRun &run);
bool MakeList_CaseTimeCorrection(CheckListRun &run);

} // namespace doza
