#pragma once
// The title figures of the open work file (price point, prefecture, municipality, recipient) that many
// screens read without opening the title page themselves, the work-file caption, and the price-year warning
// of the case cards.
#include <QString>

namespace doza {

class Database;

struct TitleInfo {
    double prefectureNo = 0; // 県コード№: names the per-prefecture masters
    double gdShikuNo = 0;    // 市区町村コード№: names the register database
    QString gszCityName;
    QString gszPriceEra;
    double gdPriceYear = 0; // year within the era
    double gdPriceMonth = 0;
    QString gszTeishutsusaki;
    double gdTantoShimeiNo = 0; // the appraiser of the title page: the register's default 担当鑑定士
    QString gszTantoShimei;
    double gdPriceYearAD = 0; // Gregorian year of the price point; 0 when the era date does not convert
    QString gszWorkFileTitle; // caption of the open work file (WorkFileTitleText)
    bool operator==(const TitleInfo &) const = default;
};

// The shared values of the open work file.
TitleInfo &titleInfo();
void ResetTitleInfo();

// Reads the title page "SI_01.MDB" of a folder into `info`. False (and `info` untouched) when the file is
// missing or has no title row. Database failures go to the caller.
bool ReadTitleInfo(const QString &folder, TitleInfo &info);
// The same from the title page's open handle (a save that has just written it).
bool ReadTitleInfo(Database &titleDb, TitleInfo &info);

// Fills the shared values from the open work file's title page; a missing file or row leaves them as they
// were.
void LoadTitleInfo();

// Builds the caption of work file `fileNo` from its row of the catalogue "SI_FILE.MDB" in the data folder
// into gszWorkFileTitle; layout 1 gives two lines, any other one line. Only kind 3 does anything. The
// catalogue's path is left in pickList().gszMdbPath. A catalogue that cannot be opened has been reported
// by the opener and leaves the caption as it was.
void WorkFileTitleText(int kind, long fileNo, int layout);

// "価格年" gives the Gregorian price year, "価格月" the price month of the open work file, read by the
// storage mode of the case databases (3: the title page, 2: the survey storage "CO_01.MDB"); 0 for any
// other name or mode, or when the file or its rows are missing.
double GetKakakuJiten(const QString &itemName);

// The time-correction period the fluctuation-rate master opens on without a case: from one year before the
// price point to the price point, both on day 1.
void SetPeriodToPricePoint();

// The month of the work file's price point from its title page "SI_01.MDB", whatever the storage mode; 1 when
// the page, its row or its month is missing.
double Get_KakakuTsuki();

// True when the Gregorian year is 0 or lies within the three years up to the work file's price year.
bool PriceYearWithin3(int year);

// Warning of a case card's price year: empty when there is nothing to warn about (no era and no year
// entered, or a Gregorian year within three years of the price point).
QString PriceYearWarnText(const QString &era, double eraYear, int year);

// Shows the warning in a label (anything with setText and setVisible), hidden when there is none.
template <class Label> void PriceYearWarnLabel(const QString &era, double eraYear, int year, Label &label) {
    label.setVisible(false);
    const QString caption = PriceYearWarnText(era, eraYear, year);
    label.setText(caption);
    if (!caption.isEmpty())
        label.setVisible(true);
}

} // namespace doza
