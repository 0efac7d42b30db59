/*
 * Gathers the values the bulk-conversion dialogs start from. Pick lists come from running the list
 * filler against an in-memory target that keeps just the text lines; PickedLine then splits such a
 * line back into name and code. The price point is read from the title database of the work file,
 * and two dialog options go to and from the ini file, where an empty entry reads as unticked or as
 * the caller's fallback.
 */
#include "cases/convert/ConvertSources.h"

#include "cases/CardPickList.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// A pick list that only collects the lines a filler adds.
class LineCollector : public PickListTarget {
public:
    QStringList lines;

    void SetMstInfo(const QString &, qint16, qint16) override {}
    void Clear(const QString &) override { lines.clear(); }
    // Empty texts are dropped, so ListCount can be lower than the number of AddItem calls.
    void AddItem(const QString &text) override {
        if (!text.isEmpty())
            lines << text;
    }
    // The key is discarded and only the text line is kept; PickedLine takes the code from that
    // text.
    void AddKeyedItem(const QString &text, qint32) override { AddItem(text); }
    void SetMstButtomEnablead() override {}
    void SetListColors(QRgb, QRgb) override {}
    int ListCount() const override { return int(lines.size()); }
    QString ListItem(int index) const override { return lines.value(index); }
    QString FilterText() const override { return QString(); }
    bool BunkaFilterChecked() const override { return false; }
    double BunkaCode() const override { return 0; }
    void Hide() override {}
    void SetCaption(const QString &) override {}
    void ShowFillterPanel() override {}
    void ShowBunkaPanel() override {}
    void ClearList() override { lines.clear(); }
    void Show() override {}
    void ScreenLeft(QObject *, int) override {}
    void ScreenTop(QObject *, int) override {}
    void ScreenWidth(QObject *, int) override {}
    void ScreenHeight(QObject *, int) override {}
};

// Pads a prefecture code for use in a file name: 5 becomes "05", which gives MST_005_05.MDB.
QString twoDigits(double code) {
    return VbFormat(code, QStringLiteral("00"));
}

const QString kJitenSection = QStringLiteral("KAN_JITENCNV");
const QString kTateSection = QStringLiteral("KAN_TATETUKE");

} // namespace

QString WorkTitleDbPath() {
    return WorkFolderPath() + QStringLiteral("SI_01.MDB");
}

bool LoadWorkPricePoint(PricePointChoice &point) {
    bool found = false;
    // The fields are read into a copy, and `point` is assigned only after a record was found, so
    // the caller's defaults survive a missing file or row.
    PricePointChoice read = point;
    WithOpenDatabase(WorkTitleDbPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch()) {
            // Null columns do not count as missing: they read as an empty era or 0, and the result
            // is still true.
            found = true;
            read.era = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("価格時点"))));
            read.eraCode = int(Nz_Num(rs.Value(QStringLiteral("価格時点№"))));
            read.year = int(Nz_Num(rs.Value(QStringLiteral("価格年"))));
            read.month = int(Nz_Num(rs.Value(QStringLiteral("価格月"))));
        }
        rs.Close();
    });
    if (found)
        point = read;
    return found;
}

QStringList MasterPickLines(const QString &masterPath, int listMode, int width) {
    if (!FileExists(masterPath))
        return {};
    LineCollector list;
    QString path = masterPath;
    Mst_FillPickListInto(list, QStringLiteral("List1"), path, qint16(listMode), qint16(width));
    return list.lines;
}

QString CaseMasterFile(const QString &fileName) {
    return AddBackslash(folders().gszCaseMasterPath) + fileName;
}

QStringList EraPickLines() {
    return MasterPickLines(CaseMasterFile(QStringLiteral("MST_001.MDB")), 2, 4);
}

QStringList PrefecturePickLines() {
    return MasterPickLines(CaseMasterFile(QStringLiteral("MST_002.MDB")), 2, 8);
}

QStringList CommitteePickLines(double prefectureCode) {
    return MasterPickLines(
        CaseMasterFile(QStringLiteral("MST_005_") + twoDigits(prefectureCode) + QStringLiteral(".MDB")), 2, 16);
}

QStringList AppraiserPickLines(double prefectureCode) {
    return MasterPickLines(
        CaseMasterFile(QStringLiteral("MST_004_") + twoDigits(prefectureCode) + QStringLiteral(".MDB")), 0, 20);
}

// `bytes` has to match the width the line was built with, for instance 4 for era lines and 16 for
// subcommittees; the code does not depend on it.
PickedEntry PickedLine(const QString &line, int bytes, bool trimmed) {
    const QString name = PickListName(line, bytes);
    return {trimmed ? Trim(name) : name, PickListCode(line)};
}

bool LoadPriceLevelOption() {
    return Val(ReadIni(kJitenSection, QStringLiteral("Check1(0)"))) != 0;
}

void SavePriceLevelOption(bool ticked) {
    WriteIni(kJitenSection, QStringLiteral("Check1(0)"), QString(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

// Only an empty entry yields the fallback; a stored "0" is returned as 0.
int LoadTateOpt(int fallback) {
    const QString stored = ReadIni(kTateSection, QStringLiteral("TateOpt"));
    return stored.isEmpty() ? fallback : int(Val(stored));
}

// Every value except 1 is stored as "0", so 2 comes back as 0.
void SaveTateOpt(int tateOpt) {
    WriteIni(kTateSection, QStringLiteral("TateOpt"), QString(),
             tateOpt == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace doza
