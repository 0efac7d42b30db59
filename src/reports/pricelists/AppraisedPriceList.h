#pragma once
// The appraised-price list (鑑定価格一覧表) of the lots ticked on the memo-price screen, without its window: the
// dialog's choices and their INI keys, the client layouts as one table of traits, and the run that prints one
// municipality's price pages and record pages (調書) as one print job.
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "lots/LotKey.h"
#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class GridModel;
class ReportPage;

inline constexpr const char *kAppraisedPriceListForm = "SI_prn_03";
inline constexpr int kPriceListLayoutButtons = 15;

// Which header fields a price page fills.
enum PriceListHeader : unsigned {
    kHeadCity = 1,         // 市区町村
    kHeadBlock = 2,        // 分科会名 = the block or group name
    kHeadAppraiser = 4,    // 担当不動産鑑定士 = the appraiser's name
    kHeadOffice = 8,       // 担当不動産鑑定士 = the office name of the title record
    kHeadSubmission = 16,  // 提出年月日
    kHeadAssociation = 32, // 分科会名 = the dialog's 団体名 when it is not empty
    kHeadMinchoYears = 64, // 記載年度1/2 printed in Mincho
};

// Where the record page of a layout draws its columns; a zero lot edge means the prefectural record form.
struct RecordColumns {
    int number, lot, area, shape, use, road, utilities, station, zoning;
};

// One client layout: its forms, titles, geometry and columns.
struct PriceListLayout {
    int code;
    const char *priceForm;
    const char *recordForm; // nullptr: no record page
    const char *priceTitle; // nullptr: the form's own
    const char *recordTitle;
    int rows, pitch, firstRow;
    unsigned header;
    int numberRight;          // 0: no number column
    int lotLeft;              // 0: the lot number goes into the field "宅地番号" + row
    std::array<int, 6> price; // right edges of A, B, C, D, rate 1, rate 2; 0 not printed
    bool blockPerRow;         // "分科会" + row and "代表鑑定士" + row
    bool remarks;             // "意見" + row
    bool nextYear;            // header years from the next year (else the price year)
    bool kisaiYears;          // "記載年度1/2" = the header year
    bool tochigiYears;        // "年度A1" to "年度D1"
    bool chiba;               // the Chiba fonts and 環境その他1 as the use district
    bool rur;                 // the rur fonts
    bool styleMark;           // "様式１－１/２" for prefecture 8, municipality 214
    bool officeName;          // reads 名称 of the title record
    bool prefectureCode;      // reads 県コード№ of the title record
    RecordColumns record;
};

// The layout of a code (1, 8 to 19, 21, 22); nullptr for another code.
const PriceListLayout *FindPriceListLayout(int code);
// The layout code of the dialog's layout button (0 to 14), and the caption of that button.
int PriceListLayoutCode(int option1);
QString PriceListLayoutCaption(int option1);
bool IsRecordFormLayout(const PriceListLayout &layout); // the prefectural record forms (18, 19, 21, 22)

// What the dialog holds for the run and keeps in the work folder's "Vovov.ini" under "SI_prn_03".
struct AppraisedPriceListOptions {
    int option1 = 9;                   // layout button
    int option2 = 0;                   // output style button: 0 両方印刷, 1 価格のみ, 2 調書のみ
    int option3 = 0;                   // numbering; -1 none chosen
    std::array<bool, 10> check1{};     // print options
    std::array<QString, 6> imText1;    // block name, era name, titles 1 and 2, submission era, 団体名
    std::array<double, 7> imNumber1{}; // block code, era code, year, submission era code, year, month, day
    // vaSpread3: the register's use district and its print name, row by row.
    std::vector<std::pair<QString, QString>> useNames;

    int outputStyle() const { return option2 == 1 ? 1 : option2 == 2 ? 2 : 0; }
    // The print name of a use district: the first row holding it, when its print name is not empty.
    QString useDistrictPrintName(const QString &useDistrict) const;
};

// Restores and stores the remembered choices (the use-district rows as far as `options.useNames` reaches).
void LoadAppraisedPriceListOptions(AppraisedPriceListOptions &options);
void SaveAppraisedPriceListOptions(const AppraisedPriceListOptions &options);

// The use-district choice master (simt_002) by row: row n at [n - 1], empty where the master has no name.
std::vector<QString> UseDistrictMasterRows();

// The title record's values for the dialog: the appraiser's name (empty with "不動産鑑定士名は印刷しない") and the
// price year; a zero era code or year and an empty era name are filled from the record. False when
// "SI_01.MDB" or its record 1 is missing (the name is then empty and the year 0).
struct PriceListTitle {
    QString appraiser;
    int priceYear = 0;
};
bool SI_01_get(AppraisedPriceListOptions &options, PriceListTitle &title);

// The work grid (vaSpread2) columns.
namespace price_work {
inline constexpr int CityNo = 1, City = 2, LotNo = 3, LotNo1 = 4, LotNo2 = 5, ScreenRow = 8, Cols = 8;
}

// The arguments of one municipality's run.
struct PriceListRunArgs {
    int layout = 21;
    int firstPage = 0, lastPage = 0; // clamped by the run to the printed range
    double cityNo = 0;               // names the register and memo-price databases
    QString cityName;
    QString appraiser;
    QString block;
    QString representative;
    int outputStyle = 0; // 0 both, 1 price pages, 2 record pages
    int mode = 0;        // 0 printer, 1 preview, 2 PDF
};

// The memo-price screen's list as the run reads it: the grid and its header's municipality.
struct MemoPriceSource {
    const GridModel *grid = nullptr; // column 1 tick, 3 to 5 the lot key
    double cityNo = 0;               // ImNumber1(0)
    QString cityName;                // ImText1(0)
};

class AppraisedPriceListRun {
public:
    AppraisedPriceListRun(const AppraisedPriceListOptions &options, GridModel &workList, SitePrintProgress &progress)
        : m_options(options), m_work(workList), m_progress(progress) {}

    // Prints the ticked lots of one municipality: price page p followed by record page p. The range of pages
    // printed is left in args.firstPage and args.lastPage. False when a document was begun and could not be
    // completed (refused, cut short by a missing form, or not taken by the printer or the file).
    bool H24_PriceListPages(PriceListRunArgs &args, const MemoPriceSource &memo);

    // The lot drawn last (the shared memo key).
    const LotKey &lastKey() const { return m_key; }
    int pageCount() const { return m_pages; }

private:
    friend struct PriceListPageDrawer;
    const AppraisedPriceListOptions &m_options;
    GridModel &m_work;
    SitePrintProgress &m_progress;
    LotKey m_key;
    int m_pages = 0;
};

// The dialog's print (PRN_MAIN): every ticked municipality of `cities` (column 1 tick "1", 2 number, 3 name,
// 4 first and 5 last page) whose register and memo-price databases exist, each as a print job of its own.
// The title record is read again first, so the options may change.
void PrintAppraisedPriceList(AppraisedPriceListOptions &options, const GridModel &cities, AppraisedPriceListRun &run,
                             SitePrintProgress &progress, const MemoPriceSource &memo, int mode);

// Header years and lot-number texts of the pages.
QString EraYearShiftText(const QString &era, int year, int month, int day, int addYears);
void PriceList_HeaderYears(ReportPage &page, int mode, const PriceListLayout &layout, const QString &era, int year);
// mode -1 without an abbreviation, 0 with one.
void DrawLotNumberCell(ReportPage &page, int x, int top, const QString &name, double no1, double no2,
                       const QString *abbreviation, int mode);
QString LotNumberFieldText(const QString &name, double no1, double no2, const QString *abbreviation);
// The lot number of the prefectural record forms (name, line break, numbers).
QString RecordLotNumberText(const QString &name, double no1, double no2, const QString *abbreviation);

} // namespace doza
