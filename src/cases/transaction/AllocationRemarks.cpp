/*
 * Turns the sheet's figures into the remarks text and carries its condition defaults, master
 * values and memos between the grid and ini files. InstallSheetExtras ties this to the sheet,
 * which then calls Make_Bikou through remarksBuilder when an option changes and Kitei_Load through
 * afterClear when it is cleared. Choices are written as plain cell text, so Kitei_Load and
 * HaiMst_Load run Keisan_SAR after writing them. PrintSheet borrows five rows at the foot of the
 * same grid for the wrapped remarks and gives them back after drawing.
 */
#include "cases/transaction/AllocationRemarks.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <algorithm>

#include "cases/transaction/AllocationMaster.h"
#include "cases/transaction/AllocationSheet.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "grid/GridPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSection = QStringLiteral("SI_T01_SAR");
const QString kBuiltLand = QStringLiteral("建付地価格＝");

// Width of a text in CP932 bytes, where a full-width character counts 2 and an ASCII one 1.
int sjisBytes(const QString &text) {
    return int(ToCp932(text).size());
}

struct Unit {
    double divisor;
    QString word;
    QString format;
};

// The empty text that setAmountUnit stores for an unknown unit ends in the last line, so it means
// 百万円.
Unit unitOf(const QString &unitText) {
    if (unitText == QStringLiteral("千円"))
        return {1000, QStringLiteral("千円"), QStringLiteral("#,##0")};
    if (unitText == QStringLiteral("１円"))
        return {1, QStringLiteral("円"), QStringLiteral("#,##0")};
    return {1000000, QStringLiteral("百万円"), QStringLiteral("#,##0.#")};
}

// The comparison is strict: under 千円, 25,000 is divided to 25 and gets the unit's word, while
// exactly 1,000 stays in plain yen. Zero and negative amounts also stay in yen, whatever the unit.
QString amount(double x, const Unit &u) {
    if (x > u.divisor)
        return FormatPrintNum(x / u.divisor, u.format) + u.word;
    return VbFormat(x, QStringLiteral("#,##0")) + QStringLiteral("円");
}

QString memoFile() {
    return QDir(AppPath()).filePath(QStringLiteral("SI_T01_SAR.Ini"));
}

// The row is padded to two digits, so row 7 gives Memo07.
QString memoKey(int row) {
    return QStringLiteral("Memo%1").arg(row, 2, 10, QLatin1Char('0'));
}

// The key of a choice cell: column 1, then column 2 when that is a label.
QString choiceKey(const AllocationSheet &sheet, int row) {
    const GridModel &g = sheet.grid();
    QString key = g.GetText(1, row);
    // Row 33 has its combo box in column 2, so its key is 総合現価率 alone. Row 7 has a label there,
    // which is appended.
    if (sheet.IsLabelOrButton(2, row))
        key += g.GetText(2, row);
    return key;
}

// The last row follows the formula in use. Rows 42 and 44 carry the same label, so both formulas
// share one stored default.
std::vector<int> visibleChoiceRows(const AllocationSheet &sheet) {
    return {7, 18, 33, 39, sheet.presentRow()};
}

bool ask(const QString &first) {
    return MsgBox(first + kCrLf + QStringLiteral("よろしいですか？"), vbOKCancel | vbQuestion) == vbOK;
}

} // namespace

// Each pass takes one line off the front of the rest. At 116 bytes a line holds 58 full-width
// characters; text left over after the tenth line is dropped.
QStringList GET_BUN(const QString &text, int limitBytes) {
    QStringList lines;
    QString rest = ToWide(RTrimBlanks(text));
    while (!rest.isEmpty() && lines.size() < 10) {
        // The characters that fit in the limit.
        int fit = 0;
        int bytes = 0;
        while (fit < rest.size()) {
            const int b = sjisBytes(rest.mid(fit, 1));
            if (bytes + b > limitBytes)
                break;
            bytes += b;
            ++fit;
        }
        const qsizetype cr = rest.indexOf(u'\r');
        // A CR that lies beyond the fitting part does not end this line yet. max(fit, 1) takes at
        // least one character even when it is wider than the limit, since otherwise the loop would
        // not advance.
        if (cr < 0 || cr >= fit) {
            lines << rest.left(std::max(fit, 1));
            rest = rest.mid(std::max(fit, 1));
            continue;
        }
        // A CR at the very start adds no line. This swallows the break right after a line that was
        // exactly full, and it also means that blank lines in the text are skipped.
        if (cr > 0)
            lines << rest.left(cr);
        int next = int(cr) + 1;
        if (next < rest.size() && rest.at(next) == u'\n')
            ++next;
        rest = rest.mid(next);
    }
    return lines;
}

// Builds the text from left to right: the kept card remarks, the formula with its figures filled
// in, the unit price, then the questionnaire answers. Figures are read from the sheet as they
// stand, so the calculation has to be up to date before this runs.
void Make_Bikou(AllocationSheet &sheet, const QString &cardRemarks) {
    const QString F =
        sheet.presentDigits() == QStringLiteral("小数点1桁") ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0");
    const Unit u = unitOf(sheet.amountUnit());
    const int R = sheet.rateRow();
    const int P = sheet.presentRow();
    auto n = [&](int row) { return sheet.Num(row); };
    auto amt = [&](int row) { return amount(n(row), u); };
    // With no option selected, a nonzero rate or present-value row selects 2, otherwise 0.
    // setRemarksOption already rebuilds through the installed builder; the explicit call serves a
    // sheet without one. The recursion ends there because the option is no longer negative.
    if (sheet.remarksOption() < 0) {
        sheet.setRemarksOption(n(R) != 0 || n(P) != 0 ? 2 : 0);
        Make_Bikou(sheet, cardRemarks);
        return;
    }
    if (sheet.remarksOption() == 0) {
        sheet.setRemarks(QString());
        return;
    }
    QString s;
    if (sheet.remarksOption() == 2) {
        s = cardRemarks;
        // The generated part begins with this same text, so cutting here replaces an earlier
        // result held in the card instead of adding a second one after it. The unit-price line
        // reads 建付地価格（単価）＝ and does not match.
        const qsizetype at = s.indexOf(kBuiltLand);
        if (at >= 0)
            s.truncate(at);
        if (!s.isEmpty() && !s.endsWith(kCrLf))
            s += kCrLf;
    }
    const QString rate = CStr(n(R));
    const QString incidental = QStringLiteral("×付帯現価") + VbFormat(n(P), F) + QStringLiteral("％");
    // The factors of the building price and the deduction of row 40. A part whose row is zero is
    // left out, so a missing 設計監理料 does not print as a factor of 0.0％.
    QString options;
    if (n(33) != 0)
        options += QStringLiteral("×建物現価") + VbFormat(n(33), F) + QStringLiteral("％");
    if (n(14) != 0)
        options +=
            QStringLiteral("×（１＋設計監理料率") + VbFormat(n(14), QStringLiteral("#,##0.0")) + QStringLiteral("％）");
    if (n(40) != 0)
        options += QStringLiteral("－その他立木価格") + amt(40);
    // Both texts spell out row 34 by its factors, [13] × (1 + [14]) × [33], where the caption of
    // row 45 just names [34]. The first formula divides the whole difference by 1 + rate × present
    // value; the second divides the transaction price alone.
    if (!sheet.secondFormula()) {
        s += kBuiltLand + QStringLiteral("（取引価格") + amt(39) + QStringLiteral("－建物再調達原価") + amt(13) +
             QStringLiteral("×付帯") + rate + QStringLiteral("％") + incidental + QStringLiteral("－建物再調達原価") +
             amt(13) + options + QStringLiteral("）÷（１＋付帯") + rate + QStringLiteral("％") + incidental +
             QStringLiteral("）＝") + amt(45);
    } else {
        s += kBuiltLand + QStringLiteral("取引価格") + amt(39) + QStringLiteral("÷（１＋付帯") + rate +
             QStringLiteral("％") + incidental + QStringLiteral("）－建物再調達原価") + amt(13) + options +
             QStringLiteral("＝") + amt(45);
    }
    s += kCrLf + QStringLiteral("建付地価格（単価）＝") + amt(45) + QStringLiteral("÷規模") +
         VbFormat(n(2), QStringLiteral("#,##0.00")) + QStringLiteral("㎡＝") +
         VbFormat(n(46), QStringLiteral("#,##0")) + QStringLiteral("円／㎡");
    // The total of row 9 is written even when it is zero; the parts that follow appear only when
    // they are nonzero.
    if (sheet.writeAnswers()) {
        s += kCrLf + QStringLiteral("アンケート回答　取引価格") + amt(9);
        const std::pair<int, const char *> parts[] = {
            {3, "、土地価格"}, {5, "、建物価格"}, {7, "、その他立木等価格"}, {10, "、消費税"}};
        for (const auto &[row, word] : parts)
            if (n(row) != 0)
                s += QString::fromUtf8(word) + amt(row);
        s += QStringLiteral("。");
    }
    // Widening comes last, so the half-width digits and separators of the formatted figures become
    // full-width too.
    sheet.setRemarks(ToWide(s));
}

// The card's remarks are fetched anew at each build, so later changes to the card are picked up;
// an empty function counts as empty remarks. The sheet's constructor has already cleared it once
// by the time the hooks can be set, so that first clearing does not load the saved defaults.
void InstallSheetExtras(AllocationSheet &sheet, std::function<QString()> cardRemarks) {
    sheet.remarksBuilder = [cardRemarks](AllocationSheet &s) {
        Make_Bikou(s, cardRemarks ? cardRemarks() : QString());
    };
    sheet.afterClear = [](AllocationSheet &s) { Kitei_Load(s); };
}

void Kitei_Save(const AllocationSheet &sheet) {
    const QString file = QDir(AppPath()).filePath(QStringLiteral("Vovov.ini"));
    WriteIni(kSection, QStringLiteral("Combo2(0)"), file, sheet.presentDigits());
    for (int row : visibleChoiceRows(sheet))
        WriteIni(kSection, choiceKey(sheet, row), file, sheet.Choice(row));
    // An unselected option (-1) is stored as 0, which loads again as no remarks.
    WriteIni(kSection, QStringLiteral("Option1"), file, QString::number(std::max(0, sheet.remarksOption())));
    WriteIni(kSection, QStringLiteral("Check1(0)"), file,
             sheet.writeAnswers() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteIni(kSection, QStringLiteral("Combo2(1)"), file, sheet.amountUnit());
}

void Kitei_Load(AllocationSheet &sheet) {
    const QString file = QDir(AppPath()).filePath(QStringLiteral("Vovov.ini"));
    // The keys in one read of the file: nothing below writes it.
    const std::vector<int> rows = visibleChoiceRows(sheet);
    std::vector<ProfileValue> keys;
    keys.reserve(rows.size() + 4);
    keys.push_back({kSection, QStringLiteral("Combo2(0)"), {}});
    for (int row : rows)
        keys.push_back({kSection, choiceKey(sheet, row), {}});
    for (const char *key : {"Option1", "Check1(0)", "Combo2(1)"})
        keys.push_back({kSection, QString::fromLatin1(key), {}});
    const QStringList values = ReadIniValues(file, keys);
    // Runs through the values in the order in which the keys were pushed: digits, choice rows,
    // option, answers, unit. A key added above needs its read at the same place below.
    qsizetype at = 0;
    if (const QString &v = values.at(at++); !v.isEmpty())
        sheet.setPresentDigits(v);
    bool choiceChanged = false;
    for (int row : rows) {
        // The digits' recalculation may have filled an empty choice, which is part of its row's key.
        const QString key = choiceKey(sheet, row);
        const QString v = key == keys[std::size_t(at)].key ? values.at(at) : ReadIni(kSection, key, file);
        ++at;
        if (!v.isEmpty()) {
            sheet.SetChoice(row, v);
            choiceChanged = true;
        }
    }
    // Text without a number gives 0, and setRemarksOption ignores values outside -1 to 2.
    if (const QString &v = values.at(at++); !v.isEmpty())
        sheet.setRemarksOption(int(Val(v)));
    if (const QString &v = values.at(at++); !v.isEmpty())
        sheet.setWriteAnswers(Val(v) != 0);
    if (const QString &v = values.at(at++); !v.isEmpty())
        sheet.setAmountUnit(v);
    // SetChoice only writes the cell, so one recalculation here covers all the choices written in
    // the loop.
    if (choiceChanged)
        Keisan_SAR(sheet);
}

bool AskKitei_Save(const AllocationSheet &sheet) {
    if (!ask(QStringLiteral("計算条件規定値として保存します。")))
        return false;
    Kitei_Save(sheet);
    return true;
}

bool AskKitei_Load(AllocationSheet &sheet) {
    if (!ask(QStringLiteral("計算条件規定値を読み込みます。")))
        return false;
    Kitei_Load(sheet);
    return true;
}

QStringList HaiMst_List() {
    QStringList list;
    const QString file = AllocationMaster::FilePath();
    if (!QFileInfo::exists(file))
        return list;
    // Groups without a structure name are skipped, so a position in the list is not a section
    // number; HaiMst_Load therefore looks the section up again by name.
    for (int g = 1; g <= AllocationMaster::kGroups; ++g)
        if (const QString name = ReadIni(QString::number(g), QStringLiteral("構造"), file); !name.isEmpty())
            list << name;
    return list;
}

bool HaiMst_Load(AllocationSheet &sheet, const QString &structure) {
    const QString file = AllocationMaster::FilePath();
    if (!QFileInfo::exists(file) || structure.isEmpty())
        return false;
    QString section;
    // The search stops at the first group with this name.
    for (int g = 1; g <= AllocationMaster::kGroups && section.isEmpty(); ++g)
        if (ReadIni(QString::number(g), QStringLiteral("構造"), file) == structure)
            section = QString::number(g);
    if (section.isEmpty())
        return false;
    if (MsgBox(QStringLiteral("マスタを読み込みます。") + kCrLf + QStringLiteral("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    GridModel &g = sheet.grid();
    g.SetReDraw(false);
    // The rows the master gives standard values for. The building cost total of row 13 is not
    // among them, though the unit cost of row 12 is.
    for (int row : {12, 14, 15, 22, 23, 24, 25, 26, 27, 32, sheet.rateRow()}) {
        // The master keys are the sheet's own labels, such as 耐用年数躯体 for row 22. Row 43 is
        // labelled 付帯費用割合 here but shares the master entry of row 41, hence the fixed key.
        const QString key = row == 43 ? QStringLiteral("新築時の付帯費用割合") : g.GetText(1, row) + g.GetText(2, row);
        sheet.SetNum(row, Val(ReadIni(section, key, file)));
        // Each value goes through the same path as a typed one, so the follow-up of an edit runs
        // row by row.
        sheet.CellEdited(AllocationSheet::kValueCol, row);
    }
    // This choice comes from a section of its own, so it is the same for every structure.
    sheet.SetChoice(sheet.presentRow(), ReadIni(QStringLiteral("SI_T01_HAI"), QStringLiteral("付帯費用現価率"), file));
    Keisan_SAR(sheet);
    g.SetReDraw(true);
    return true;
}

void Memo_Save(const AllocationSheet &sheet) {
    QStringList entries;
    for (int row = 1; row <= AllocationSheet::kRows; ++row) {
        QString memo = sheet.grid().GetText(AllocationSheet::kMemoCol, row);
        // An entry must stay on one line. CR LF has to be replaced before the lone LF, or the CR
        // would be left in the text.
        memo.replace(kCrLf, QStringLiteral("##RETURN##"));
        memo.replace(u'\n', QStringLiteral("##RETURN##"));
        entries << memoKey(row) + u'=' + memo;
    }
    WriteIniSection(kSection, memoFile(), entries.join(QChar(0)));
}

void Memo_Load(AllocationSheet &sheet) {
    const QString file = memoFile();
    if (!QFileInfo::exists(file))
        return;
    for (int row = 1; row <= AllocationSheet::kRows; ++row) {
        QString memo = ReadIni(kSection, memoKey(row), file);
        // Every mark comes back as CR LF, including one that stood for a lone LF.
        memo.replace(QStringLiteral("##RETURN##"), kCrLf);
        sheet.grid().SetText(AllocationSheet::kMemoCol, row, memo);
    }
    Set_RowHeight(sheet);
}

void Set_RowHeight(AllocationSheet &sheet, int row) {
    if (row == 0) {
        for (int r = 1; r <= AllocationSheet::kRows; ++r)
            Set_RowHeight(sheet, r);
        return;
    }
    const double least = row == 39 ? 18.75 : 12.6;
    // Three lines give 3 × 12.6 = 37.8. An empty memo counts as one line, which leaves row 39 at
    // 18.75.
    const int lines = int(sheet.grid().GetText(AllocationSheet::kMemoCol, row).count(u'\n')) + 1;
    sheet.grid().SetRowHeight(row, std::max(least, lines * 12.6));
}

int PrintSheet(AllocationSheet &sheet, const QString &windowCaption, const QString &kanri1, double kanri2,
               const SheetOutput &output) {
    if (!ask(QStringLiteral("シートを印刷します。")))
        return 0;
    GridModel &g = sheet.grid();
    const int last = g.MaxRows();
    g.SetMaxRows(last + 5);
    g.SetText(1, last + 1, QStringLiteral("その他特記事項"));
    // GET_BUN may return up to ten lines, but only the first five find a row below the sheet.
    const QStringList lines = GET_BUN(sheet.remarks(), 116);
    for (int i = 0; i < 5; ++i) {
        const GridBlock cell(2, last + 1 + i);
        g.SetCellType(cell, kCellTypeStaticText);
        g.SetTypeHAlign(cell, 0);
        // The remarks are wrapped for this face and size.
        g.SetFontName(cell, QStringLiteral("ＭＳ ゴシック"));
        g.SetFontSize(cell, 8);
        g.SetText(2, last + 1 + i, i < lines.size() ? lines.at(i) : QString());
    }
    GridPrintOptions options;
    options.jobName = QStringLiteral("配分法シート");
    options.header = QStringLiteral("/l●") + windowCaption + QStringLiteral("　") + kanri1 + QStringLiteral("－") +
                     VbFormat(kanri2, QStringLiteral("0")) + QStringLiteral("/r") +
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    options.marginTop = options.marginBottom = 1000;
    options.marginLeft = options.marginRight = 80;
    options.color = false;
    options.usedAreaOnly = true;
    options.textOverflow = true; // the remarks run on over the empty cells beside them
    options.fitToPageWidth = true;
    options.zoom = 0.85;
    const int pages = output ? output([&](QPagedPaintDevice &device) { return PrintGrid(g, device, options); }) : 0;
    // The added rows must last until the output has drawn, because the drawing reads this same
    // grid. They go even when there was no output, so memos and later prints see the usual row
    // count.
    g.SetMaxRows(last);
    return pages;
}

} // namespace doza
