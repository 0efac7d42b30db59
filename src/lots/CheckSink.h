#pragma once
// Where the messages of the lot check chain go. The chain's steps that the approaches and the lot floor own
// report through it as well.
#include <QString>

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

} // namespace doza
