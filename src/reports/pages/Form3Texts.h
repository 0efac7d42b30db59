#pragma once
// The text and factor blocks of 様式3: the market characteristics and the price-decision sentences, the tax
// bureau's table of factor differences (report style 3) and the list of the lot's individual factors with their
// rates (styles 6 and 7).
#include "reports/pages/PageFrame.h"

#include <QString>

namespace doza {

// Rows 行番号 5 to 14 of the lot in SI_12.MDB サブテーブル１ whose 対象格差率1 is not 0; 0 without the file.
// Opens the database itself, outside the report-database cache.
int H24_CountIndividualFactors(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1,
                               double lotNo2);

// The blocks, as the page frame calls them.
void H24_MarketSentences(PageContext &ctx);
void H24_TaxBureauFactorBlock(PageContext &ctx);
void H24_IndividualFactorList(PageContext &ctx);

// One row of the individual factors list before its indent, by the item name and the lot's data.
QString IndividualFactorText(const QString &itemName, const QString &data);
// The blanks in front of every row for the longest measured row (automatic indent setting).
QString IndividualFactorIndent(int longestBytes);

// Installs "MarketSentences", "TaxBureauFactors" and "IndividualFactors".
void InstallForm3TextBlocks();

} // namespace doza
