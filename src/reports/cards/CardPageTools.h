#pragma once
// What the case-card drawers share: opening a card form of "Zav_U8" as a page of the run and closing it, named
// objects shown or written, fields filled from a table of card inputs, the ○ label and the ○-mark objects.
// A name the form lacks is passed over and recorded as a skipped step when the page closes.
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

#include "reports/cards/CardMarkChoices.h"

namespace doza {

class CardBuffer;
class ReportPage;

struct CardPageArgs {
    QString form;      // file name under Zav_U8
    int mode = 0;      // 0 printer, 1 preview, 2 PDF
    int offsetX = 500; // 1/100 mm
    int offsetY = 500;
    int duplex = 0; // 1: both sides
    bool beginJob = true;
    QString paper;      // "A4", "B4", "A3" or empty (the form's own)
    QString printerKey; // the "QvPrinter.ini" key: the dialog's form name
    bool fit = false;
    int pdfQuality = 2; // imNumber2(0)
};

// None when the form cannot be opened (recorded as a skipped step).
std::unique_ptr<ReportPage> OpenCardPage(const CardPageArgs &args);
// Outputs the page, records the names it lacked and lets pending events run.
void CloseCardPage(std::unique_ptr<ReportPage> &page, int mode);

// The page a drawer writes on: the page its caller shares with it (a sheet of two halves), or one of its own.
struct DrawerPage {
    std::unique_ptr<ReportPage> own;
    ReportPage *page = nullptr;
};
// The shared page when there is one, else a page of its own opened from `args` (page none when it cannot be).
DrawerPage OpenDrawerPage(ReportPage *shared, const CardPageArgs &args);
// Closes the drawer's own page; a shared page stays open.
void CloseDrawerPage(DrawerPage &p, int mode);

// Shows or hides a named object; a name the form lacks is passed over.
void SetObjVisible(ReportPage &page, const QString &name, bool visible);
// Writes the text in the page's current font (a narrowed field keeps its narrow face).
void SetObjTextInPageFont(ReportPage &page, const QString &name, const QString &text);

// How a field of a card page is filled from one input of the card.
enum class CardRule {
    Text,     // copied
    Format,   // FormatPrintNum, nothing for 0
    KeepZero, // the number format applied directly: 0 prints
    Plus100,  // value + 100 by the format
    Distance, // DistanceText_Case
    LotUse,   // LotUseNoText (基準地)
    LotUse2,  // LotUseNoText2 (標準地)
};
struct CardField {
    const char *field;
    const char *array;
    int index;
    CardRule rule;
    const char *format = nullptr;
};
// Each field from its input; a value that cannot be read is a skipped step.
void FillCardFields(ReportPage &page, const CardBuffer &card, std::span<const CardField> fields);
// The names a table writes.
QStringList CardFieldNames(std::span<const CardField> fields);

// The ○ label of the dialogs' option (SSOption5): 1 "焼", 2 "再" in "焼区分ラベル" with its circle "焼区分マル";
// any other value hides both.
void SetYakiLabelMark(ReportPage &page, int labelOption);

// ○-mark objects are named item + "_" + word. Hides every object of the list (a fresh page shows them all).
void HideMarkObjects(ReportPage &page, std::span<const char *const> names);
// Shows the object item + "_" + value; a value the form has no object for marks nothing (and is not recorded).
void ShowMarkFor(ReportPage &page, const QString &item, const QString &value);

// Shows the circle (or the circles "a|b") of the first choice whose word is `word`; that choice, or none.
const MarkChoice *ShowMarkChoice(ReportPage &page, const QString &word, std::span<const MarkChoice> choices);

// 土地の種別 on a ○ card: the circle of a current class, or an older class written spaced into "土地の種別TXT"
// with its mark "土地の種別TXT_M"; false for a class the card has neither for.
bool MarkLandClass(ReportPage &page, const QString &landClass);
// The circles of the current classes and "土地の種別TXT_M".
QStringList LandClassMarkNames();

// The ringed "秘" a card prints at its top for a confidential case: the word in a font of that size (bold when
// asked) from (x, y) in a box 400 wide, the ellipse around it in a line 20 wide; the default font after.
struct SecretRing {
    int fontWidth, fontHeight;
    bool bold;
    int x, y;
    int left, top, right, bottom;
};
void DrawSecretRing(ReportPage &page, const SecretRing &ring);

// "【 管理１ － 管理２ 】" with 管理２ by "#" (0 prints nothing).
QString ManagementKeyText(const QString &kanri1, double kanri2);

} // namespace doza
