/*
 * Opens a page on its form file, lets a callback fill it and closes it, and supplies the lot-row
 * access and the two blocks shared between pages. H21_DrawPage stores the page kind in
 * giPageKind() before anything else, and the shared blocks read it back to choose their fields, so
 * the kind has to be set before they run. They reach their data through H21_WithLotRecord, which
 * stops a DbError at the block, so the rest of the page is still drawn.
 */
#include "reports/pages/H21Frame.h"

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/PageOpening.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

constexpr int kPageOffset = 500;

QString Money(const QVariant &value) {
    return FormatPrintNum(Nz_Num(value), QStringLiteral("###,###,###,###"));
}

} // namespace

// Both references passed to `use` are good only during the call. A DbError thrown inside `use`
// skips the Close below and ends in the catch here; exceptions of another type go on to the
// caller.
void H21_WithLotRecord(const QString &fileName, const LotKey &key,
                       const std::function<void(Database &, Recordset &)> &use) {
    const QString path = LotFilePath(fileName);
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key))
                use(db, rs);
            rs.Close();
        });
    } catch (const DbError &e) {
        // an unreadable table leaves the block's fields as the form has them, and is told
        DB_ReportReadError(e, path);
    }
}

void H21Page::set(const QString &field, const QString &text) const {
    if (page)
        SetObjText(*page, field, text);
}

void H21Page::show(const QString &label, bool visible) const {
    // Outside workbook mode an empty sheet reference is passed, so only the form object is named
    // as the target.
    const SheetRef sheet = mode == kPrintWorkbook ? reportWorkbook().goXlsSheet : SheetRef{};
    Out_SetProp(page, sheet, mode, label, kPropVisible, visible);
}

void H21Page::setVisible(const QString &name, bool visible) const {
    // A name the form does not have is ignored, so callers may name objects that only some form
    // files contain.
    if (page)
        if (ReportObject *o = page->object(name))
            o->visible = visible;
}

void H21Page::defaultFont() const {
    if (!page)
        return;
    QString face; // the engine takes the face of the font setting
    SetPrintFont(*page, 300, 300, face);
}

int H21Page::check(int n) const {
    // Without a dialog each option reads as 0, so a test such as check(1) == 1 fails and the block
    // takes its unchecked path.
    return dialog ? dialog->Check(n) : 0;
}

bool H21_DrawPage(const PageDrawCall &call, int kind, const QString &formFile,
                  const std::function<void(H21Page &)> &fill) {
    // Set before the form file is looked for, so the new kind stays in force even when this
    // returns false.
    giPageKind() = kind;
    if (formFile.isEmpty())
        return false;
    const QString formPath = ReportFormPath(formFile);
    if (!FileExists(formPath))
        return false;
    OpenPageArgs args = PageOpenArgs(call, formPath);
    args.offsetX = args.offsetY = kPageOffset;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return false;
    H21Page p{call.options, page.get(), call.mode, call.key};
    if (call.pageNo)
        p.set(U(u"頁"), *call.pageNo);
    // Done before `fill`, so a drawer that sets no font of its own starts from the default one.
    p.defaultFont();
    if (fill)
        fill(p);
    // A dropped page is freed by the unique_ptr without being closed. The result is still true,
    // because it tells that a page was opened, not that it was output.
    if (!p.drop)
        CloseReportPage(page, call.mode);
    return true;
}

void H21_LotHeaderBlock(const H21Page &p) {
    p.defaultFont();
    const bool withCity = p.check(1) == 1;
    const int kind = giPageKind();
    H21_WithLotRow(RegisterDbFileName(long(p.key.shikuNo)), p.key, [&](const Recordset &reg) {
        if (kind >= kH21Form1 && kind <= kH21Form3) {
            std::optional<QString> abbreviation;
            // The optional stays unset unless the setting asks for the abbreviation, which keeps
            // "not wanted" apart from an abbreviation that is stored empty.
            if (gtSettings().LotNumberAbbrev == 1)
                abbreviation = Nz_Str(reg.Value(U(u"略称")));
            LotNumberScope scope(kind, p.mode);
            PutLotNumberFields(p.page, p.key.lotNo, p.key.lotNo1, p.key.lotNo2, 0, abbreviation);
        }
        if (kind == kH21Form1 || kind == kH21Form2)
            p.set(U(u"所在地番"), CityLocationText(withCity ? 1 : 0, Nz_Num(reg.Value(U(u"市区町村№"))),
                                                   Nz_Str(reg.Value(U(u"所在地番")))));
        if (kind == kH21Form1)
            p.set(U(u"住居表示"), Nz_Str(reg.Value(U(u"住居表示"))));
        if (kind == kH21Form2)
            p.set(U(u"地積"), AreaText(Nz_Num(reg.Value(U(u"地積")))));
    });
}

void H21_PriceSummaryBlock(const H21Page &p) {
    p.defaultFont();
    const SettingsRecord &s = gtSettings();
    const int kind = giPageKind();
    H21_WithLotRow(U(u"SI_00.MDB"), p.key, [&](const Recordset &rs) {
        const auto money = [&](const char16_t *field, const char16_t *column) {
            p.set(U(field), Money(rs.Value(U(column))));
        };
        // Kind 1 prints these three prices for each print style, kind 2 only for kH21PrintRur.
        const auto headline = [&] {
            money(u"標準価格", u"標準価格");
            money(u"鑑定総額", u"総額");
            money(u"鑑定価格", u"鑑定価格");
        };
        switch (kind) {
        case kH21Form1:
            headline();
            break;
        case kH21Form2: {
            money(u"比準価格", u"比準価格");
            const QVariant income = rs.Value(U(u"収益価格"));
            // A null or negative income price leaves the form's own text in place, while a stored
            // 0 is written.
            if (!income.isNull() && income.toDouble() >= 0)
                money(u"収益価格", u"収益価格");
            money(u"積算価格", u"積算価格");
            if (s.PrintStyleNo == kH21PrintRur)
                headline();
            break;
        }
        case kH21Form3: {
            money(u"標準価格", u"標準価格");
            // Form field and column differ in name here: 公示価格 fills 規準価格, and 基準価格 on the next
            // line fills (比)準価格.
            money(u"規準価格", u"公示価格");
            money(u"(比)準価格", u"基準価格");
            if (s.SummaryStyleNo != kH21SumRur) {
                const double rate = Nz_Num(rs.Value(U(u"個性率")));
                // The pattern 0.0 forces a digit on both sides of the point, so 100 prints as
                // 100.0, while #.# makes both optional.
                p.set(U(u"個性率"), s.PrintRateOneDecimal == 1 ? VbFormat(rate, QStringLiteral("0.0"))
                                                               : FormatPrintNum(rate, QStringLiteral("#.#")));
            }
            money(u"鑑定価格", u"鑑定価格");
            money(u"鑑定総額", u"総額");
            break;
        }
        default:
            break;
        }
    });
}

} // namespace doza
