#pragma once
// The checks of the lot check chain and its total recompute: the title record of the work file, the lot's
// register record, its cover record, the total of its decision record and the price figures of its summary.
// Each reports through AppendCheckMessage; `label` begins the lot's messages.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

// The title record's items every report needs. rptPrintMode is the print mode of the report run in progress
// (3: the Excel workbook), which changes the wording of the office-name message.
void LotCheck_SI_01(const CheckSink *sink, int rptPrintMode = 0);
// The register row and its area; with an area, the lot's own direct-method case is refreshed from it.
void LotCheck_SI_02(const CheckSink *sink, const QString &label, const LotKey &key);
// The cover registration of the lot against what the report's cover and condition pages print.
void LotCheck_SI_10(const CheckSink *sink, const QString &label, const LotKey &key);
// 総額 of the decision record from 鑑定価格 and the area, and the lot's summary row.
void LotRecalc_SI_09(const CheckSink *sink, const QString &label, const LotKey &key);
// Compares the summary's figures with the ones recomputed from them (and, for the print dialog, those of the
// child lots); never writes.
void LotCheck_Prices(const CheckSink *sink, const QString &label, const LotKey &key);

} // namespace doza
