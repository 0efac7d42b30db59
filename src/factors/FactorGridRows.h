#pragma once
// The row map of the factor grids (83 rows): the condition group each item row belongs to.
#include <QString>

namespace doza {

// "街路条件" for rows 4 to 18, "交通条件" 20 to 35, "環境条件" 37 to 54, "行政条件" 56 to 72, "その他条件" 74 to 83;
// the empty text for any other row.
QString Get_JokenName(int row);
// "街路", "交通接近", "環境", "行政", "他" over the same ranges; else empty.
QString Get_JokenShortName(int row);
// The group number of the row as text over the same ranges: "1" to "4", "0" for その他条件; else empty.
QString Get_JokenNo(int row);

} // namespace doza
