#pragma once
// The circled-choice variants of the standard-lot record page: each printed choice of a register item carries
// an ellipse of its own ("C_..." shapes, hidden in the form) and the page shows the one of the stored value.
#include <QString>

#include "reports/output/ReportFields.h"

namespace doza {

// Where the record page writes: the report page, or the worksheet in print mode 3.
struct RecordFieldWriter {
    ReportPage *page = nullptr;
    SheetRef sheet;
    int mode = 0;

    void text(const QString &field, const QString &value) const { Out_SetText(page, sheet, mode, field, value); }
    void prop(const QString &field, int property, const QVariant &value) const {
        Out_SetProp(page, sheet, mode, field, property, value);
    }
    void show(const QString &field, bool visible = true) const { prop(field, kPropVisible, visible); }
};

// True for the text fields of the record page that the mark forms draw as marks ("舗装", "道路", ...).
bool IsRecordMarkItem(const QString &field);
// Draws the marks of one item from its stored value (trimmed); a value outside the item's choices sets the
// item's "other" mark and, for some items, goes into the text field. An empty value draws nothing.
void DrawRecordMarkItem(const RecordFieldWriter &out, const QString &field, const QString &value);
// The height marks of the standard lot (subject false) or the subject lot: the kind, the two heights as
// texts and the direction.
void DrawRecordHeightMarks(const RecordFieldWriter &out, bool subject, const QString &kind, double height1,
                           double height2, const QString &direction);

} // namespace doza
