#pragma once
// The title figures of the open work file (price point, prefecture, municipality, recipient) that many
// screens read without opening the title page themselves.
#include <QString>

namespace doza {

struct TitleInfo {
    double prefectureNo = 0; // 県コード№: names the per-prefecture masters
    double gdShikuNo = 0;    // 市区町村コード№: names the register database
    QString gszCityName;
    QString gszPriceEra;
    double gdPriceYear = 0; // year within the era
    double gdPriceMonth = 0;
    QString gszTeishutsusaki;
    double gdPriceYearAD = 0; // Gregorian year of the price point; 0 when the era date does not convert
};

// The shared values of the open work file.
TitleInfo &titleInfo();
void ResetTitleInfo();

// Reads the title page "SI_01.MDB" of a folder into `info`. False (and `info` untouched) when the file is
// missing or has no title row. Database failures go to the caller.
bool ReadTitleInfo(const QString &folder, TitleInfo &info);

// Fills the shared values from the open work file's title page; a missing file or row leaves them as they
// were.
void LoadTitleInfo();

} // namespace doza
