#pragma once
// The check chain of a lot: after any of its records changed, every record that depends on it is recomputed
// and stored, and the lot's price-summary row is brought up to date; the checks report what is missing.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// Where the chain's messages go: the message grid of the report check (SI_UT_001 vaSpread2) or of the report
// print dialog (SI_prn_01 ssCheck), one message per row in column 1. A null sink discards them.
struct CheckSink {
    enum class Form { ReportCheck, PrintDialog };
    Form form = Form::ReportCheck;
    GridModel *grid = nullptr;
};

// Appends one message to the sink's grid; nothing without a sink.
void AppendCheckMessage(const CheckSink *sink, const QString &text);

// The lot's steps in their order: the register check, SI_05 to SI_09 recomputed and stored, the cover
// registration check.
void RunLotChainSteps(const CheckSink *sink, const QString &label, const LotKey &key);

// titleCheck 0 skips the title check. Runs inside the caller's LotTransaction when there is one; a run of its
// own first reloads the settings record (inside a caller's run the caller has loaded it once for all lots).
void LotRecalcAll(const CheckSink *sink, const LotKey &key, int titleCheck);

// One number field of the lot's price-summary row; 0 without the file, the row, the field name or a value.
double GetLotSummaryValue(const QString &field, const LotKey &key);

} // namespace doza
