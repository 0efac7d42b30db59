/*
 * Turns the current row of the staged lot text files into database records: DATA_SI_02 fills the
 * register's main and sub tables, DATA_SI_09 the decision record and the price summary. Each
 * converter opens its files and hands ApoScanLot a callback that writes one matching row. The
 * ApoLotFileSet is the state they share: the writers choose no line themselves but read the row
 * the scan stands on. An error while writing leaves as an exception before LotTransaction::Commit
 * is reached, so a half-written lot is not committed.
 */
#include "handover/apoffice/ApoRegisterImport.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/report_text/ImportCaseSupport.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "storage/CodeTableCache.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/RegisterDb.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

constexpr int kModeName = 3;  // 内容 of a unified code table
constexpr int kModeKanpo = 4; // 官報公示 of a unified code table

QString codeWord(const QString &codeFile, int mode, const QString &code) {
    return MasterName(UnifiedCodeMaster(codeFile), mode, code);
}

// The code tables of 00511.TXT, matched on the column's exact text.
QString codeTable(const QString &code, const std::initializer_list<const char16_t *> &words) {
    bool ok = false;
    const int n = code.toInt(&ok);
    if (!ok || code.size() != 1 || n < 0 || n >= int(words.size()))
        return QString();
    return QString::fromUtf16(words.begin()[n]);
}

QString naturalState(const QString &code) {
    return codeTable(code, {u"その他", u"平坦地", u"高台地", u"低　地", u"傾斜地", u"埋立地"});
}
QString readjustment(const QString &code) {
    return codeTable(code, {u"事業計画なし", u"施行済", u"施行中", u"未施行"});
}
QString businessKind(const QString &code, const QString &otherText) {
    // Code 0 takes the free text of the file. The empty first entry of the list below only keeps
    // the places, so that "1" is 事務所街.
    if (code == u"0")
        return otherText;
    return codeTable(code,
                     {u"", u"事務所街", u"小売店街", u"娯楽街", u"中小飲食店街", u"問屋街", u"沿道型施設", u"旅館街"});
}

// 標準 or 対象: "等高" leaves the level-difference word as it was.
void setLevel(Recordset &rs, const QString &prefix, const QString &code) {
    const QString word = codeWord(QStringLiteral("CODE_063.MDB"), kModeName, code);
    if (word == u"等高") {
        Field_Set(rs, prefix + QStringLiteral("高低差区分"), QStringLiteral("等高"));
    } else {
        // Every word other than 等高 takes this branch, an empty one included, and the word itself
        // goes into the second field.
        Field_Set(rs, prefix + QStringLiteral("高低差区分"), QStringLiteral("高低差"));
        Field_Set(rs, prefix + QStringLiteral("高低差"), word);
    }
}

// Lets a second column stand in for the first, so a 0 in the first column counts as not given.
double orWhenZero(double first, double second) {
    return first != 0 ? first : second;
}

// Fills one register row that the caller has already put into edit state; the caller also does the
// Update. Codes are turned into words before they are stored, so the register keeps the wording of
// the code tables as it was at import.
void writeRegisterMain(Recordset &rs, const ApoLotFileSet &files, const LotKey &key) {
    const Rec0051 &a = files.R0051();
    const Rec00511 &b = files.R00511();
    namespace A = Col0051;
    namespace B = Col00511;
    const auto set = [&](const char16_t *field, const QVariant &value) {
        Field_Set(rs, QString::fromUtf16(field), value);
    };
    // A number column already holds its leading number.
    const auto num = [&](const char16_t *field, double value) { rs.SetValue(QString::fromUtf16(field), value); };

    set(u"略称", ApoAbbreviation(key.lotNo, key.lotNo2));
    set(u"担当鑑定士№", a.Text(A::AppraiserNo));
    set(u"担当鑑定士", AppraiserName(Val(a.Text(A::PrefCode)), a.Text(A::AppraiserNo)));
    set(u"所在地番", a.Text(A::Address));
    set(u"住居表示", a.Text(A::ResidenceDisplay));
    set(u"所有者名", a.Text(A::Owner));
    // Worked out once from three columns; 対象規模 further down takes the same figure.
    const double area = ApoLotArea(files);
    rs.SetValue(QStringLiteral("地積"), area);
    set(u"近隣地域", Trim(b.Text(B::NeighbourhoodFirst)) + Trim(b.Text(B::NeighbourhoodSecond)));
    set(u"道路方位", codeWord(QStringLiteral("CODE_007.MDB"), kModeKanpo, a.Text(A::RoadDirectionCode)));
    num(u"道路幅員", a.Number(A::RoadWidth));
    set(u"道路舗装", codeWord(QStringLiteral("CODE_058.MDB"), kModeName, a.Text(A::PavementCode)));
    set(u"道路種別", codeWord(QStringLiteral("CODE_010.MDB"), kModeKanpo, a.Text(A::RoadKindCode)));
    set(u"路線名", a.Text(A::RouteName));
    set(u"道路系統", codeWord(QStringLiteral("CODE_059.MDB"), kModeName, a.Text(A::RoadSystemCode)));
    // 線 is added only when a line is named: 中央 and 東京 give 中央線東京駅, while 東京 alone gives 東京駅.
    const QString line = Trim(a.Text(A::StationLine));
    set(u"最寄駅", line + (line.isEmpty() ? QString() : QStringLiteral("線")) + Trim(a.Text(A::StationName)) +
                       QStringLiteral("駅"));
    // The first distance wins and the second is used only when it is 0: 300 and 450 give 300, 0
    // and 450 give 450.
    num(u"最寄駅ｍ", orWhenZero(a.Number(A::StationDistance), a.Number(A::StationDistance2)));
    set(u"最寄バス停", a.Text(A::BusStop));
    num(u"最寄バス停ｍ", orWhenZero(a.Number(A::BusStopDistance), a.Number(A::BusStopDistance2)));
    set(u"圏域中心", b.Text(B::RegionCentre));
    num(u"圏域中心ｍ", b.Number(B::RegionCentreDistance));
    set(u"商業中心", a.Text(A::CommerceCentre));
    num(u"商業中心ｍ", a.Number(A::CommerceCentreDistance));
    set(u"幹線道路", a.Text(A::MainRoad));
    num(u"幹線道路ｍ", a.Number(A::MainRoadDistance));
    set(u"上水道", codeWord(QStringLiteral("CODE_060.MDB"), kModeName, a.Text(A::WaterSupplyCode)));
    set(u"下水道", codeWord(QStringLiteral("CODE_062.MDB"), kModeName, a.Text(A::SewerageCode)));
    set(u"都市ガス", codeWord(QStringLiteral("CODE_110.MDB"), kModeName, a.Text(A::CityGasCode)));
    set(u"公害嫌悪", Trim(a.Text(A::NuisanceFacility)).isEmpty() ? QStringLiteral("無") : QStringLiteral("有"));
    set(u"施設名", a.Text(A::NuisanceFacility));
    set(u"自然的状態", naturalState(b.Text(B::NaturalStateCode)));
    set(u"営業種別", businessKind(b.Text(B::BusinessKindCode), b.Text(B::BusinessKindText)));
    set(u"土地区画", readjustment(b.Text(B::ReadjustmentCode)));
    set(u"区域", codeWord(QStringLiteral("CODE_041.MDB"), kModeName, a.Text(A::PlanningAreaCode)));
    set(u"用途地域", codeWord(QStringLiteral("CODE_017.MDB"), kModeKanpo, a.Text(A::UseDistrictCode)));
    num(u"指定建ぺい率", a.Number(A::CoverageRatio));
    num(u"指定容積率", a.Number(A::FloorAreaRatio));
    num(u"基準容積率", a.Number(A::BaseFloorAreaRatio));
    set(u"防火規制", codeWord(QStringLiteral("CODE_018.MDB"), kModeKanpo, a.Text(A::FireZoneCode)));
    num(u"標準規模", b.Number(B::StandardSize));
    set(u"標準形状", codeWord(QStringLiteral("CODE_004.MDB"), kModeName, b.Text(B::StandardShapeCode)));
    num(u"標準間口", b.Number(B::StandardFrontage));
    num(u"標準奥行", b.Number(B::StandardDepth));
    // The prefix picks the pair of fields, so here 標準高低差区分 and 標準高低差 are written; the call for 対象
    // does the same for the lot itself.
    setLevel(rs, QStringLiteral("標準"), b.Text(B::StandardLevelCode));
    num(u"標準高低差１", b.Number(B::StandardLevel1));
    num(u"標準高低差２", b.Number(B::StandardLevel2));
    set(u"標準接面関係", codeWord(QStringLiteral("CODE_080.MDB"), kModeName, b.Text(B::StandardFrontageRelationCode)));
    set(u"標準標準的使用", b.Text(B::StandardUse));
    // Read back from the row being edited, so 地積 must have been set before this point.
    rs.SetValue(QStringLiteral("対象規模"), rs.Value(QStringLiteral("地積")));
    num(u"対象間口", a.Number(A::Frontage));
    num(u"対象奥行", a.Number(A::Depth));
    setLevel(rs, QStringLiteral("対象"), a.Text(A::LevelCode));
    num(u"対象高低差１", a.Number(A::Level1));
    num(u"対象高低差２", a.Number(A::Level2));
    set(u"対象形状", codeWord(QStringLiteral("CODE_004.MDB"), kModeName, a.Text(A::ShapeCode)));
    set(u"対象接面関係", codeWord(QStringLiteral("CODE_080.MDB"), kModeName, a.Text(A::FrontageRelationCode)));
    set(u"対象利用現況", b.Text(B::PresentUse));
    // Where the code table only says その他, the file's own description of the structure replaces
    // that word. The comparison is on the looked-up word, not on the code.
    QString structure = codeWord(QStringLiteral("CODE_006.MDB"), kModeKanpo, a.Text(A::StructureCode));
    if (structure == u"その他")
        structure = a.Text(A::StructureOther);
    set(u"対象構造", structure);
    num(u"対象階層Ｆ", a.Number(A::FloorsAbove));
    num(u"対象階層Ｂ", a.Number(A::FloorsBelow));
    set(u"対象最有効使用", b.Text(B::BestUse));
    // No column of the files feeds the two 予備 fields; they are set to blank and 0.
    rs.SetValue(QStringLiteral("予備文字"), QString());
    rs.SetValue(QStringLiteral("予備数字"), 0.0);
}

void writeRegisterSub(Recordset &rs, const Rec00511 &b) {
    namespace B = Col00511;
    // Pairs each text field of the sub table with its 00511 column. One more text field needs only
    // one more pair here.
    const std::pair<const char16_t *, int> fields[] = {
        {u"街路その他", B::StreetOther},        {u"交通その他", B::TrafficOther},
        {u"環境その他", B::EnvironmentOther},   {u"行政その他", B::AdministrativeOther},
        {u"標準その他", B::StandardOther},      {u"対象その他", B::LotOther},
        {u"対象その他特記", B::LotOtherRemark},
    };
    for (const auto &[field, column] : fields)
        Field_Set(rs, QString::fromUtf16(field), b.Text(column));
}

// The 収益価格 of the lot's income record; 0 without one.
double incomePrice(LotTransaction &tx, const QString &workFolder, const LotKey &key) {
    const QString path = AddBackslash(workFolder) + QStringLiteral("SI_06.MDB");
    // A missing income database is created first, so that the open below has a file to find. The
    // IsOpen test keeps a database that this save already holds from being created a second time.
    if (!FileExists(path) && !tx.IsOpen(path)) {
        Database made;
        CreateDb_SI_06(workFile().glFileNo, path, made);
    }
    // Opened through the save's own transaction object rather than separately, so that the read
    // goes through the same save as the writes.
    Database *db = tx.OpenToRead(path);
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A lot without an income record is a normal case and gives 0, which later drops the 収益価格
    // clause from the sentence.
    const double price = SeekLot(rs, key) ? rs.Value(QStringLiteral("収益価格")).toDouble() : 0;
    rs.Close();
    return price;
}

} // namespace

double ApoLotArea(const ApoLotFileSet &files) {
    const Rec0051 &a = files.R0051();
    // The deduction applies whichever area column was taken: AreaB 0, AreaA 250.5 and AreaDeducted
    // 10.5 give 240.
    return orWhenZero(a.Number(Col0051::AreaB), a.Number(Col0051::AreaA)) - a.Number(Col0051::AreaDeducted);
}

QString ApoAbbreviation(const QString &lotNo, double lotNo2) {
    // Full-width digits become half-width before trimming, so "５" with lot number 2 gives "5-2",
    // and with lot number 0 just "5".
    QString out = Trim(StrConv(lotNo, vbNarrow));
    if (lotNo2 != 0)
        out += QStringLiteral("-") + VbFormat(lotNo2, QStringLiteral("0"));
    return out;
}

QString ApoStandardPriceSentence(const ApoLotFileSet &files, double income) {
    const Rec00701 &c = files.R00701();
    // Each price is named only when its figure is not 0. The ＄ marks stay in the text as
    // placeholders; the amounts themselves are not inserted here.
    QString s = QStringLiteral("以上により、");
    if (c.Number(Col00701::ComparisonPrice) != 0)
        s += QStringLiteral("比準価格 ＄Ｊ円/㎡ ");
    if (income != 0)
        s += QStringLiteral("収益価格 ＄Ｓ円/㎡ ");
    if (c.Number(Col00701::OfficialPrice2) != 0)
        s += QStringLiteral("公示価格を規準とした価格 ＄Ｏ円/㎡ ");
    if (c.Number(Col00701::BenchmarkPrice2) != 0)
        s += QStringLiteral("基準価格を比準とした価格 ＄Ｃ円/㎡ ");
    s += QStringLiteral("が求められた。\r\n");
    // The appraiser's own wording, joined from its pieces in 00702, stands between the list of
    // prices and the closing decision.
    s += ApoJoinPieces(files.R00702(), Col00702::StandardSentence, false) + QStringLiteral("\r\n");
    s += QStringLiteral("上記により、標準価格を ＄Ｈ円/㎡ と決定した。");
    return s;
}

void WriteApoRegisterRow(const ApoLotFileSet &files, const QString &workFolder, const LotKey &key) {
    // Main and sub row are written under one transaction and one key, so the register does not end
    // up with one of them new and the other old.
    LotTransaction tx;
    const QString fileName = RegisterDbFileName(long(key.shikuNo));
    // The callback builds the register database when it is missing; which file that is depends on
    // the municipality number in the key.
    Database *db = tx.Open(AddBackslash(workFolder) + fileName, [&](const QString &path) {
        Database made;
        CreateDb_H(workFile().glFileNo, path, made, fileName, false);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, fileName);
    Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(main, key);
    writeRegisterMain(main, files, key);
    main.Update();
    main.Close();
    Recordset sub = db->OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    EditOrAddCleared(sub, key);
    writeRegisterSub(sub, files.R00511());
    sub.Update();
    sub.Close();
    // A commit that reports false is turned into an exception, so the caller learns of it in the
    // same way as of a failed open or write.
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, fileName);
}

void WriteApoDecisionRow(const ApoLotFileSet &files, const QString &workFolder, LotKey &key) {
    LotTransaction tx;
    const QString path = AddBackslash(workFolder) + QStringLiteral("SI_09.MDB");
    Database &db = ApoOpenWorkDb(tx, workFolder, QStringLiteral("SI_09.MDB"), CreateDb_SI_09);
    // Fetched before the decision row is begun, because the sentence below depends on whether the
    // lot has an income price.
    const double income = incomePrice(tx, workFolder, key);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(rs, key);
    const Rec0051 &a = files.R0051();
    const Rec00511 &b = files.R00511();
    const auto num = [&](const char *field, double v) { rs.SetValue(QString::fromUtf8(field), v); };
    num("標準価格", b.Number(Col00511::StandardPrice));
    Field_Set(rs, QStringLiteral("標準価格文章"), ApoStandardPriceSentence(files, income));
    num("個性率", a.Number(Col0051::IndividualityRate));
    // The total is the appraised unit price times the net area, rounded: 100000 per ㎡ and 240 ㎡
    // give 24000000 before rounding.
    rs.SetValue(QStringLiteral("総額"), RoundByMethodName(b.Number(Col00511::AppraisedPrice) * ApoLotArea(files), 3));
    num("鑑定価格", b.Number(Col00511::AppraisedPrice));
    Field_Set(rs, QStringLiteral("鑑定価格文章"), ApoJoinPieces(files.R00702(), Col00702::AppraisedSentence, false));
    Field_Set(rs, QStringLiteral("個性率文章"), ApoJoinPieces(files.R00702(), Col00702::IndividualitySentence, true));
    // The four figures are read back from the row before Update ends the edit, so the summary gets
    // what the record's fields hold and not a second calculation.
    const double standard = rs.Value(QStringLiteral("標準価格")).toDouble();
    const double rate = rs.Value(QStringLiteral("個性率")).toDouble();
    const double total = rs.Value(QStringLiteral("総額")).toDouble();
    const double appraised = rs.Value(QStringLiteral("鑑定価格")).toDouble();
    rs.Update();
    rs.Close();
    // The key may be changed by this call, so it comes after the row has been written under the
    // key from the scan. It must also stay before Commit, for the summary belongs to the same
    // save.
    UpdateLotSummary(QStringLiteral("SI_09"), key, standard, rate, total, appraised);
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, path);
}

namespace {

// Success with nothing written, unlike the empty result returned for a missing file, whose ok is
// false.
ApoConvertResult nothingToDo() {
    ApoConvertResult result;
    result.ok = true;
    return result;
}

} // namespace

ApoConvertResult DATA_SI_02(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoLotArgs &lot, const ApoStatusLine &status) {
    if (lot.shikuNo == 0)
        return nothingToDo();
    ApoLotFileSet files;
    if (!files.Open(stagingFolder, {ApoLotFile::F0051, ApoLotFile::F00511})) {
        MsgBox(QStringLiteral("標準宅地調書のファイル【%1】が存在しません！").arg(files.MissingFile()),
               vbOKOnly | vbExclamation);
        // The default result has ok false, so a missing file counts as a failure although no
        // record was touched.
        return {};
    }
    const CodeTableCacheScope masters; // each code master read once for the whole scan
    // 0051 is the file whose lines are matched against the lot. The false lets the scan run on
    // after a match, so that every matching line is written; DATA_SI_09 passes true and ends at
    // the first.
    return ApoScanLot(files, ApoLotFile::F0051, lotGrid, lot, QStringLiteral("標準宅地調書"), status, false,
                      [&](LotKey &key) { WriteApoRegisterRow(files, workFolder, key); });
}

ApoConvertResult DATA_SI_09(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoLotArgs &lot, const ApoStatusLine &status) {
    if (lot.shikuNo == 0)
        return nothingToDo();
    ApoLotFileSet files;
    // All four files are needed, since the price sentence draws on 00701 and 00702 and the figures
    // on 0051 and 00511.
    if (!files.Open(stagingFolder, {ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701, ApoLotFile::F00702}))
        return {};
    // The key written is the one the summary hands back (the title's municipality); the decision screen opens on it.
    const ApoConvertResult result =
        ApoScanLot(files, ApoLotFile::F00702, lotGrid, lot, QStringLiteral("鑑定評価額"), status, true,
                   [&](LotKey &key) { WriteApoDecisionRow(files, workFolder, key); });
    // Without a written line screenKey is empty, and passing it on would replace the decision
    // screen's lot with no lot at all.
    if (result.ok && result.written)
        SetScreenLotKey(QStringLiteral("SI_09"), result.screenKey.lotNo, result.screenKey.lotNo1,
                        result.screenKey.lotNo2);
    return result;
}

} // namespace doza
