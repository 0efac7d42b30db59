#pragma once
// The area-difference breakdown of one standard lot in one of four layouts: two report-form pages, page 1
// with the lot's head (number, location, owner, area) and the first factor rows, page 2 with the lot number,
// the remaining rows and the total area differences; the body is the matrix of AreaDiffRows.h. The caller
// has begun the print job and set the lot's comparison-table style (LoadStyleName), and ends the job.
#include "lots/LotKey.h"

#include <QString>

namespace doza {

enum class AreaDiffLayout { Cases, NonCases, Kitakyushu, ParentChild };

// formName is the printing screen's name (its print settings); mode 0 printer, 1 preview, 2 PDF.
void AreaDiffPages(AreaDiffLayout layout, const QString &formName, const LotKey &lot, int mode);

// 【取引事例】 "SI_OPT_03_05.crf" / "SI_OPT_03_06.crf".
void AreaDiffPages_Cases(const QString &formName, const LotKey &lot, int mode);
// 【事例以外】 the same forms with the income, development and point columns.
void AreaDiffPages_NonCases(const QString &formName, const LotKey &lot, int mode);
// 【北九州様式】 "SI_OPT_03_03.crf" / "SI_OPT_03_04.crf".
void AreaDiffPages_Kitakyushu(const QString &formName, const LotKey &lot, int mode);
// 親子格差 "SI_OPT_03_05_oyako.crf" / "SI_OPT_03_06_oyako.crf".
void AreaDiffPages_ParentChild(const QString &formName, const LotKey &lot, int mode);

} // namespace doza
