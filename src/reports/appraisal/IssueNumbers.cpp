/*
 * Builds issue-number texts, writes them into the marked rows of the cover list and keeps the
 * inputs behind them in one INI section. WriteIssueNumbers gets each text from ComposeIssueNumber,
 * so a number composed alone for the same counter has the same text and the same length verdict.
 * Loading and saving must agree on the key names, which are spelled out in both.
 */
#include "reports/appraisal/IssueNumbers.h"

#include "common/IniFiles.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("FrmNo");

QString iniPath() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

// Option k pads to k + 1 digits: with option 2 the format is "000", so 7 becomes "007" while 1234
// keeps all its digits. Any other option gives the plain number.
QString digits(double n, int option) {
    if (option >= 1 && option <= 4)
        return VbFormat(n, QString(option + 1, QLatin1Char('0')));
    return CStr(n);
}

} // namespace

IssueNumberText ComposeIssueNumber(const IssueNumberInputs &inputs, double counter) {
    IssueNumberText t;
    t.text = inputs.prefix + inputs.separator + inputs.second + digits(counter, inputs.digitsOption);
    t.showDai = !t.text.contains(QStringLiteral("第"));
    // The limit counts bytes, not characters: a kanji takes two, so ten kanji just fit and an
    // eleventh character is too much.
    t.tooLong = AnsiLen(t.text) > kIssueNumberMaxBytes;
    return t;
}

bool WriteIssueNumbers(GridModel &grid, const IssueNumberInputs &inputs) {
    double n = inputs.start;
    bool anyTooLong = false;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (grid.GetText(kIssueMarkCol, row) != QLatin1String("1"))
            continue;
        const IssueNumberText t = ComposeIssueNumber(inputs, n);
        grid.SetText(kIssueNumberCol, row, t.tooLong ? QString() : t.text);
        anyTooLong = anyTooLong || t.tooLong;
        // Only marked rows use up a number: from start 5 with rows 1 and 3 marked, they get 5 and
        // 6.
        n += 1;
    }
    return anyTooLong;
}

void LoadIssueNumberInputs(IssueNumberInputs &inputs) {
    const QString file = iniPath();
    auto read = [&](const char *key) { return ReadIni(kSection, QString::fromLatin1(key), file); };
    if (const QString v = read("ImText1_00"); !v.isEmpty())
        inputs.prefix = v;
    if (const QString v = read("ImText1_01"); !v.isEmpty())
        inputs.second = v;
    if (const QString v = read("ImNumber1_00"); !v.isEmpty())
        inputs.start = Val(v);
    if (const QString v = read("Combo1_00"); !v.isEmpty())
        inputs.separator = v;
    if (const QString v = read("Option1"); !v.isEmpty()) {
        // Text that is no number reads as 0 and so selects option 0; an index outside 0 to 4
        // leaves the option as it was.
        const int index = int(Val(v));
        if (index >= 0 && index <= 4)
            inputs.digitsOption = index;
    }
}

void SaveIssueNumberInputs(const IssueNumberInputs &inputs, const QString &startShown) {
    const QString file = iniPath();
    WriteIni(kSection, QStringLiteral("ImText1_00"), file, inputs.prefix);
    WriteIni(kSection, QStringLiteral("ImText1_01"), file, inputs.second);
    WriteIni(kSection, QStringLiteral("ImNumber1_00"), file, startShown);
    WriteIni(kSection, QStringLiteral("Combo1_00"), file, inputs.separator);
    WriteIni(kSection, QStringLiteral("Option1"), file, QString::number(inputs.digitsOption));
}

} // namespace doza
