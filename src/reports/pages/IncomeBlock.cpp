/*
 * Prints the income figures of one lot from its row in SI_06.MDB, choosing them by the stored
 * calculation method, the summary style and the page kind. Tables pair report fields with record
 * columns, and the Writer walks a table and writes what it can read. Guards on key figures can
 * hold back a whole group when the value is negative. The reason text is written last, whichever
 * method applies, as long as the lot has a row.
 */
#include "reports/pages/IncomeBlock.h"

#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/DirectCapDetail.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

#include <optional>

namespace doza {

namespace {

const QString kSlashLine = QStringLiteral("Line収益");

// A field the record lacks reads as nothing, so that its figure is left out rather than printed as 0.
std::optional<double> readNum(const Recordset &rs, const char *field) {
    // An empty field gives 0, while a field that cannot be read gives no value at all; the callers
    // treat the two differently.
    try {
        return Nz_Num(rs.Value(QString::fromUtf8(field)));
    } catch (const DbError &) {
        return std::nullopt;
    }
}

QString readText(const Recordset &rs, const char *field) {
    try {
        return Nz_Str(rs.Value(QString::fromUtf8(field)));
    } catch (const DbError &) {
        return QString();
    }
}

// The names are UTF-8 literals and are converted with fromUtf8 at the point of use.
struct Figure {
    const char *field;  // report field
    const char *source; // field of 主テーブル
    const char *format;
};

// Holds references to the context and the record, so it must not outlive either of them.
class Writer {
public:
    Writer(PageContext &ctx, const Recordset &rs) : m_ctx(ctx), m_rs(rs) {}

    void text(const QString &field, const QString &value) {
        Out_SetText(m_ctx.page, m_ctx.sheet, m_ctx.mode, field, value);
    }
    void prop(const QString &field, int property, const QVariant &value) {
        Out_SetProp(m_ctx.page, m_ctx.sheet, m_ctx.mode, field, property, value);
    }
    // Print-number form (0 is the empty text) or the plain form (0 as the format gives it).
    void figures(const Figure *begin, const Figure *end, bool plain) {
        for (const Figure *f = begin; f != end; ++f) {
            // An unreadable column leaves the form's field untouched and the rest of the table is
            // still written.
            const std::optional<double> v = readNum(m_rs, f->source);
            if (!v)
                continue;
            const QString format = QString::fromUtf8(f->format);
            text(QString::fromUtf8(f->field), plain ? VbFormat(*v, format) : FormatPrintNum(*v, format));
        }
    }
    // The guard of a group: a negative (or unreadable) value hides it unless negatives are to be printed.
    bool guardPasses(const char *source) const {
        // 0 passes, and -5 passes only with the setting at 1. An unreadable value fails whatever
        // the setting is.
        const std::optional<double> v = readNum(m_rs, source);
        return v && (*v >= 0 || gtSettings().IncomePrintNegative == 1);
    }

private:
    PageContext &m_ctx;
    const Recordset &m_rs;
};

// The farmland table fills these same report fields from other columns, so a run prints either
// this group or that table.
const Figure kGroupA[] = {
    {"総収益", "直総収益", "#,###"},
    {"総費用", "直総費用", "#,###"},
    {"純収益", "直純収益", "#,###"},
    {"建物帰属純収益", "直建物純収益", "#,###"},
    {"標準的画地純収益", "直画地純収益", "#,###"},
};

const Figure kGroupB[] = {
    {"純収益率", "直純収益率", "0.0000"}, {"純収益総額", "直純収益総額", "#,###"},
    {"還元利回り", "還元利回り", "0.0"},  {"還元利回りｒ", "r", "0.0"},
    {"還元利回りｇ", "G", "0.0"},
};

// The field names do not describe what is printed here: farmland figures reuse the boxes of the
// direct method, so the pairing has to follow the form's layout and not the names.
const Figure kFarmland[] = {
    {"総収益", "農主産物", "#,##0.00"},
    {"総費用", "農副産物", "#,##0.00"},
    {"純収益", "農粗利益計", "#,###"},
    {"建物帰属純収益", "農生産費", "#,##0.00"},
    {"標準的画地純収益", "農資産利子", "#,##0.00"},
    {"純収益総額", "農純収益単価", "#,###"},
    {"還元利回りｒ", "農ｒ", "#,##0.0"},
    {"還元利回りｇ", "農ｇ", "#,##0.0"},
    {"還元利回り", "農還元利回り", "#,##0.0"},
    {"収益価格", "農収益価格", "#,###"},
};

void groupB(PageContext &ctx, const Recordset &rs, Writer &w) {
    w.figures(std::begin(kGroupB), std::end(kGroupB), false);
    if (const std::optional<double> price = readNum(rs, "直収益価格総額")) {
        const QString field = QStringLiteral("収益価格");
        // Turned on from ten digits up: 1,000,000,000 sets it and 999,999,999 clears it.
        w.prop(field, kPropDefaultPitch, *price >= 1000000000.0);
        w.text(field, FormatPrintNum(*price, QStringLiteral("#,###")));
    }
    // Through the site's cache: the lot block of the page holds the register open already.
    double scale = 0;
    // If the register is not open or the lot is not in it, the scale stays 0 and is still written
    // below.
    if (Database reg = ReportDb(RegisterDbFileName(long(ctx.call.key.shikuNo))); reg.IsOpen()) {
        Recordset row = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(row, ctx.call.key))
            scale = Nz_Num(row.Value(QStringLiteral("標準規模")));
        row.Close();
    }
    w.text(QStringLiteral("標準的画地の地積"), gtSettings().StandardScaleDecimals == 1
                                                   ? VbFormat(scale, QStringLiteral("###,###,##0.00"))
                                                   : FormatDecimalText(scale, 0));
}

} // namespace

void H24_IncomeBlock(PageContext &ctx) {
    if (ctx.page) {
        QString face = DefaultReportFont();
        SetPrintFont(*ctx.page, 300, 300, face);
    }
    const int kind = giPageKind();
    // Hidden before the record is looked up, so a lot without a row does not keep the line; method
    // 4 shows it again further down.
    if (kind == kPageForm2)
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, kSlashLine, kPropVisible, false);

    std::optional<Recordset> row = ReportLotRow(QStringLiteral("SI_06.MDB"), ctx.call.key);
    if (!row)
        return;
    Recordset &rs = *row;
    Writer w(ctx, rs);
    const int style = gtSettings().SummaryStyleNo;
    // A missing method becomes 0, which matches no branch, so just the reason text is written.
    const int method = int(readNum(rs, "算定方法").value_or(0));
    if (method == 1) {
        if (style == kStyleFarmland) {
            // One guard covers the whole farmland table, and this branch does not test the page
            // kind.
            if (w.guardPasses("農収益価格")) {
                Out_SetProp(ctx.page, ctx.sheet, ctx.mode, kSlashLine, kPropVisible, false);
                w.figures(std::begin(kFarmland), std::end(kFarmland), true);
            }
        } else if (style == kStyleTokyo || style == kStyleStandard) {
            // These two values pick the case that the supplement pages print; 様式2 does not use
            // them.
            const QString kanri1 = RTrimBlanks(readText(rs, "直管理"));
            const double kanri2 = readNum(rs, "直番号").value_or(0);
            if (kind == kPageForm2) {
                // The guards are nested: a negative total hides both groups, while a negative
                // figure for the lot alone still prints the first group and drops the rates and
                // the price.
                if (w.guardPasses("直純収益総額")) {
                    w.figures(std::begin(kGroupA), std::end(kGroupA), false);
                    if (w.guardPasses("直画地純収益"))
                        groupB(ctx, rs, w);
                }
            } else if (kind == kPageSupp3 || kind == kPageSupp4) {
                H24_DirectCapDetail(ctx, kanri1, kanri2);
            }
        }
    } else if (method == 4 && kind == kPageForm2) {
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, kSlashLine, kPropVisible, true);
    }
    // An unreadable reason counts as empty text, so the field is then overwritten with nothing.
    w.text(QStringLiteral("収益理由"), RTrimBlanks(readText(rs, "理由")));
    rs.Close();
}

void InstallIncomeBlocks() {
    // Only registers the drawer under its name; nothing is written until a page runs the block.
    SetPageBlock(QStringLiteral("Income"), [](PageContext &ctx) { H24_IncomeBlock(ctx); });
}

} // namespace doza
