/*
 * Gives the card drawers their common steps on a report page: open it, hide the marks, fill
 * fields, show the marks that apply, then close it. Drawers address objects by name, and names the
 * form lacks gather on the page until CloseCardPage records them. Card inputs reach the page
 * through CardField tables, and choice words reach their circles through MarkChoice tables. A
 * fresh page shows its circles, so hiding has to come before any ShowMark call.
 */
#include "reports/cards/CardPageTools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

std::unique_ptr<ReportPage> OpenCardPage(const CardPageArgs &a) {
    OpenPageArgs args;
    args.formPath = ReportFormPath(a.form);
    args.mode = a.mode;
    args.offsetX = a.offsetX;
    args.offsetY = a.offsetY;
    args.duplex = a.duplex;
    args.beginJob = a.beginJob;
    args.paper = a.paper;
    args.formName = a.printerKey;
    args.fit = a.fit;
    args.pdfOption = a.pdfQuality;
    // A form that cannot be opened is recorded under its file name and yields a null pointer, so
    // callers test the page before drawing.
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        RecordSkippedStep(a.form, QStringLiteral("form cannot be opened"));
    return page;
}

void CloseCardPage(std::unique_ptr<ReportPage> &page, int mode) {
    if (!page)
        return;
    // The form name and the unknown names are read while the page still exists; CloseReportPage
    // comes after them because it takes the page over.
    const QString form = QFileInfo(page->path()).fileName();
    for (const QString &name : page->unknownNames())
        RecordSkippedStep(name, QStringLiteral("no such object in ") + form);
    CloseReportPage(page, mode);
    // Pending events are delivered here, so slots of an open window may run between two pages of a
    // print.
    QCoreApplication::processEvents();
}

// Ownership tells the two cases apart: own is filled only for a page opened here, while page is a
// plain pointer to whichever page is in use. Moving the DrawerPage keeps page valid, because the
// owned object itself does not move.
DrawerPage OpenDrawerPage(ReportPage *shared, const CardPageArgs &args) {
    DrawerPage p;
    p.page = shared;
    if (!p.page) {
        p.own = OpenCardPage(args);
        p.page = p.own.get();
    }
    return p;
}

void CloseDrawerPage(DrawerPage &p, int mode) {
    if (p.own)
        CloseCardPage(p.own, mode);
    // The pointer is cleared for a shared page too, so the drawer cannot go on writing after its
    // close.
    p.page = nullptr;
}

void SetObjVisible(ReportPage &page, const QString &name, bool visible) {
    if (ReportObject *o = page.object(name))
        o->visible = visible;
}

// The page's font is copied at the moment of the call, so a drawer that wants another face sets it
// on the page first.
void SetObjTextInPageFont(ReportPage &page, const QString &name, const QString &text) {
    if (ReportObject *o = page.object(name)) {
        o->text = text;
        o->font = page.font;
    }
}

namespace {

// Turns one card input into the text its rule asks for. The caller catches read errors, so nothing
// is handled here.
QString FieldText(const CardBuffer &card, const CardField &f) {
    const QString array = QString::fromUtf8(f.array);
    const QString format = f.format ? QString::fromUtf8(f.format) : QString();
    switch (f.rule) {
    case CardRule::Text:
        return card.text(array, f.index);
    case CardRule::Format:
        return FormatPrintNum(card.number(array, f.index), format);
    case CardRule::KeepZero:
        return FormatPrintNum(card.number(array, f.index), format, 1);
    case CardRule::Plus100:
        // The stored value is a difference from 100: -5 becomes 95, and 0 becomes 100 and
        // therefore prints, unlike under Format.
        return FormatPrintNum(card.number(array, f.index) + 100, format);
    case CardRule::Distance:
        return DistanceText_Case(card.value({array, f.index}));
    case CardRule::LotUse:
        return LotUseNoText(card.number(array, f.index));
    case CardRule::LotUse2:
        return LotUseNoText2(card.number(array, f.index));
    }
    return {};
}

} // namespace

// Every field gets its own error guard, so one unreadable input is recorded under its field name
// and the fields after it are still written.
void FillCardFields(ReportPage &page, const CardBuffer &card, std::span<const CardField> fields) {
    for (const CardField &f : fields)
        ignoringErrors(QString::fromUtf8(f.field),
                       [&] { SetObjText(page, QString::fromUtf8(f.field), FieldText(card, f)); });
}

QStringList CardFieldNames(std::span<const CardField> fields) {
    QStringList names;
    for (const CardField &f : fields)
        names << QString::fromUtf8(f.field);
    return names;
}

// The text is written only for 1 and 2; for other values the label keeps its old text and is
// merely hidden along with its circle.
void SetYakiLabelMark(ReportPage &page, int labelOption) {
    const bool shown = labelOption == 1 || labelOption == 2;
    if (shown)
        SetObjText(page, QStringLiteral("焼区分ラベル"),
                   labelOption == 1 ? QStringLiteral("焼") : QStringLiteral("再"));
    SetObjVisible(page, QStringLiteral("焼区分ラベル"), shown);
    SetObjVisible(page, QStringLiteral("焼区分マル"), shown);
}

void HideMarkObjects(ReportPage &page, std::span<const char *const> names) {
    for (const char *name : names)
        SetObjVisible(page, QString::fromUtf8(name), false);
}

// Joins item and value into the object name, so 日照 with 良 shows 日照_良. An empty value returns
// early, since it would otherwise look for 日照_ with nothing behind the underscore.
void ShowMarkFor(ReportPage &page, const QString &item, const QString &value) {
    if (value.isEmpty())
        return;
    const QString name = item + QLatin1Char('_') + value;
    // The lookup goes through the const page so that a miss is not noted among the unknown names;
    // SetObjVisible then runs only for a name known to exist.
    if (std::as_const(page).object(name))
        SetObjVisible(page, name, true);
}

// Words are compared exactly and the first match wins, so 都市ガス in kGas shows ガス_有. The result
// points into the caller's table and is valid as long as that table is. It is returned even when
// the form lacks the circle, which is then recorded as an unknown name.
const MarkChoice *ShowMarkChoice(ReportPage &page, const QString &word, std::span<const MarkChoice> choices) {
    for (const MarkChoice &c : choices)
        if (word == QString::fromUtf8(c.word)) {
            // A name without a bar splits into a single part, so one circle and several take the
            // same path.
            for (const QString &name : QString::fromUtf8(c.object).split(u'|'))
                SetObjVisible(page, name, true);
            return &c;
        }
    return nullptr;
}

namespace {

// Both MarkLandClass and LandClassMarkNames read this table, so a class added here is shown and
// also hidden beforehand.
constexpr MarkChoice kLandClasses[] = {
    {"住宅地（高級）", "土地の種別_高級"},         {"住宅地（共同）", "土地の種別_共同"},
    {"住宅地（戸建）", "土地の種別_戸建"},         {"住宅地（混在）", "土地の種別_混在"},
    {"住宅地（農家）", "土地の種別_農家"},         {"住宅地（別荘その他）", "土地の種別_別荘その他"},
    {"商業地（高度）", "土地の種別_高度"},         {"商業地（オフィス街）", "土地の種別_オフィス街"},
    {"商業地（準高度）", "土地の種別_準高度"},     {"商業地（普通）", "土地の種別_普通"},
    {"商業地（近隣）", "土地の種別_近隣"},         {"商業地（路線）", "土地の種別_路線"},
    {"工業地（工場）", "土地の種別_工場"},         {"工業地（家内）", "土地の種別_家内"},
    {"工業地（流通業務）", "土地の種別_流通業務"}, {"その他", "土地の種別_その他"},
};

// Older classes have no circle: the class is printed in the spare slot, spaced to the form's columns (the "object"
// is that text).
constexpr MarkChoice kOlderLandClasses[] = {
    {"住宅地（優良）", "(   住宅地（   　　　優良　   　　）   )"},
    {"住宅地（準優良）", "(   住宅地（   　　準優良　   　　）   )"},
    {"住宅地（標準）", "(   住宅地（   　　　標準   　　　）   )"},
    {"住宅地（その他）", "(   住宅地（   　　その他　   　　）   )"},
    {"商業地（一般高度）", "(   商業地（   　　一般高度　   　）   )"},
    {"商業地（業務高度）", "(   商業地（   　　業務高度　   　）   )"},
    {"商業地（複合高度）", "(   商業地（   　　複合高度　  　 ）   )"},
    {"工業地（工業）", "(   工業地（   　　　工業　   　　）   )"},
    {"工業地（大工業）", "(   工業地（   　　大工業　   　　）   )"},
    {"工業地（中工業）", "(   工業地（   　　中工業　   　　）   )"},
    {"工業地（小工業）", "(   工業地（   　　小工業　   　　）   )"},
    {"宅地見込地（森林）", "(   　　　　  宅地見込地（森林）   　  )"},
    {"林地", "(　　　　　　　　　　林地　　　　　　　)"},
    {"現況林地", "(　　　　　　　　　現況林地　　　　　　)"},
};

} // namespace

bool MarkLandClass(ReportPage &page, const QString &landClass) {
    if (ShowMarkChoice(page, landClass, kLandClasses))
        return true;
    // These entries hold text to print instead of an object name, which is why they cannot go
    // through ShowMarkChoice. 林地, for example, is missing from the first table, matches here, and
    // has its spaced text written before the shared mark is shown.
    for (const MarkChoice &c : kOlderLandClasses)
        if (landClass == QString::fromUtf8(c.word)) {
            SetObjText(page, QStringLiteral("土地の種別TXT"), QString::fromUtf8(c.object));
            SetObjVisible(page, QStringLiteral("土地の種別TXT_M"), true);
            return true;
        }
    return false;
}

QStringList LandClassMarkNames() {
    QStringList names;
    for (const MarkChoice &c : kLandClasses)
        names << QString::fromUtf8(c.object);
    names << QStringLiteral("土地の種別TXT_M");
    return names;
}

// The drawing calls use the page's current settings, so the font is set before the word, and the
// line and fill before the ellipse.
void DrawSecretRing(ReportPage &page, const SecretRing &r) {
    QString face;
    SetPrintFont(page, r.fontWidth, r.fontHeight, face, r.bold);
    DrawTextBox(page, r.x, r.y, 400, r.fontHeight, 1, QStringLiteral("秘"));
    SetLineStyle(page, 0, 20, 0);
    SetFillPattern(page, 0);
    DrawEllipse(page, r.left, r.top, r.right, r.bottom);
    SetDefaultFont(page);
}

// A key of A and 12 gives 【 A － 12 】.
QString ManagementKeyText(const QString &kanri1, double kanri2) {
    return QStringLiteral("【 ") + kanri1 + QStringLiteral(" － ") + FormatPrintNum(kanri2, QStringLiteral("#")) +
           QStringLiteral(" 】");
}

} // namespace doza
