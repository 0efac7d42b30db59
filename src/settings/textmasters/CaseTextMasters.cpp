/*
 * Keeps each phrase list in a database file of its own and reads, stores and deletes its entries.
 * kMasters gives the width of a list and the kana arrays its layout; kan_mst2_init uses both to
 * make a file that is missing. withMaster calls it before opening, so the reading and writing
 * functions need no setup by their callers. Writes look a text up on IDX1 first, which is how a
 * text keeps a single record. mst219_put is the one function that works on two masters at once.
 */
#include "settings/textmasters/CaseTextMasters.h"

#include <algorithm>
#include <array>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterDbs.h"

namespace doza {

namespace {

// Looked up by number, so the order of the entries does not matter. The width counts when a file
// is made and when a sibling's master is taken over; changing it here does not resize a file that
// already exists.
constexpr CaseTextMasterDef kMasters[] = {
    {8, u"建物用途（直接法）", 24},
    {9, u"収益事例番号", 20},
    {10, u"その他の収入摘要", 60},
    {11, u"公租公課算出根拠", 50},
    {12, u"貸倒れ準備金算出根拠", 40},
    {13, u"その他費用算出根拠", 40},
    {14, u"所在及び地番", 60},
    {15, u"建物用途（間接法）", 36},
    {16, u"入居状況", 36},
    {17, u"事情の内容", 18},
    {18, u"付近の目標物", 30},
    {19, u"地域の特性", 100},
    {20, u"道路名", 24},
    {21, u"最寄駅幹線", 20},
    {22, u"最寄駅名", 20},
    {23, u"最寄りバス停", 20},
    {24, u"最寄り公共施設", 20},
    {25, u"最寄り商業施設", 20},
    {26, u"その他施設", 28},
    {27, u"危険・嫌悪施設", 20},
    {28, u"環境条件その他", 100},
    {29, u"画地条件その他", 32},
    {30, u"支払時期", 20},
    {31, u"総収益内訳用途（様式１）", 14},
    {32, u"取引事例番号", 20},
    {33, u"現況地目", 16},
    {34, u"樹種", 20},
    {35, u"最寄り集落", 28},
    {36, u"最寄り市場", 28},
    {37, u"造成事例番号", 20},
    {38, u"造成主要接続道路名", 30},
    {39, u"造成地の周辺土地利用", 70},
    {40, u"周辺地域の状況", 60},
    {41, u"市街化進行の程度", 60},
    {42, u"造成画地その他", 26},
    {43, u"直接工事費項目", 18},
    {44, u"間接工事費項目", 18},
    {45, u"付帯費用項目", 18},
    {46, u"標準化補正の内訳", 24},
    {47, u"敷地利用の状況", 36},
    {48, u"周辺の土地利用状況", 44},
    {49, u"主要な交通施設", 40},
    {50, u"標準的使用", 44},
    {51, u"最有効使用（宅地）", 54},
    {52, u"原価法不適用理由", 80},
    {53, u"基準地の敷地利用の現況宅地", 48},
    {54, u"基準地の周辺の土地利用現況", 64},
    {55, u"基準地の利用の現況・見込地", 48},
    {56, u"基準地の利用の現況・林地", 48},
    {57, u"搬出地点までの搬出方法", 24},
    {58, u"搬出地点の道路の状況", 16},
    {59, u"最寄駅", 28},
    {60, u"最寄集落", 22},
    {61, u"地域の特性", 12},
    {62, u"最有効使用（見込地・林地）", 50},
    {63, u"標準地の敷地利用の現況宅地", 36},
    {64, u"標準地の周辺の土地利用現況", 44},
    {65, u"間取り　（賃貸事例）", 14},
    {66, u"間取り（Ｈ１１賃貸事例）", 16},
    {67, u"事情の内容（Ｈ１１賃貸事例）", 18},
    {68, u"用途（Ｈ１１賃貸事例）", 36},
    {69, u"取引価格その他特記事項", 64},
    {70, u"備考欄その他特記事項", 100},
    {71, u"維持管理の状態", 6},
    {72, u"タイプ商業系", 16},
    {73, u"タイプ住宅系", 16},
    {74, u"建物品等", 6},
    {75, u"維持管理の状態", 6},
    {76, u"費用項目名", 24},
    {77, u"空調設備", 26},
    {78, u"セキュリティ", 26},
    {79, u"テナントの状況", 26},
    {80, u"間取り（収益取引）", 26},
    {81, u"管理人", 26},
    {82, u"購入目的", 20},
    {83, u"用途（利回り事例）", 16},
    {84, u"倍率種別", 14},
    {85, u"開発形態", 40},
    {86, u"想定用途モデル", 34},
    {87, u"総収益内訳用途", 24},
    {88, u"共益費の算出根拠", 64},
    {89, u"貸倒れ損失の算出根拠", 46},
    {90, u"道路名称(H23取引)", 36},
    {91, u"所在地(H23取引事例)", 40},
    {92, u"最寄り商業施設(H23取引事例)", 40},
    {103, u"その他の地域地区その他の時", 16},
    {104, u"カナ置換", 100},
    {207, u"再構築の適否", 4},
    {208, u"再構築不可の理由", 40},
    {209, u"取引価格特記事項", 70},
    {210, u"最寄り駅の性格", 30},
    {211, u"最寄圏域中心名", 40},
    {212, u"最寄商業中心名", 40},
    {213, u"最寄幹線道路名", 40},
    {214, u"地域の特性（公的）", 120},
    {215, u"最寄りバス停（公的）", 40},
    {216, u"最寄り公共施設（公的）", 40},
    {217, u"その他施設（公的）", 40},
    {218, u"危険・嫌悪施設（公的）", 50},
    {219, u"最寄駅名（公的）", 30},
};

// Kana masters whose typed reading is kept in half-width katakana.
constexpr std::array kHalfWidthKana{14, 91};
// With the two numbers above and master 104 these make the seventeen masters with a reading.
// Membership also selects the layout of a new file and the query that reads it, so a number added
// here needs its existing files converted as well.
constexpr std::array kFullWidthKana{22, 23, 24, 25, 26, 92, 210, 211, 212, 213, 215, 216, 217, 219};
// Has a definition and a reading like the others, but its list row, 203, is kept off the screen.
constexpr int kHiddenMaster = 210;

const QString kTable = QStringLiteral("マスタ");
const QString kText = QStringLiteral("内容");
const QString kKana = QStringLiteral("内容２");
const QString kIndex = QStringLiteral("IDX1");

bool contains(const auto &list, int no) {
    return std::find(std::begin(list), std::end(list), no) != std::end(list);
}

// A master file made if needed, opened, handed to `use` and closed.
template <class Use> bool withMaster(int no, Use &&use) {
    // Must come before the opening: it makes the folder and the file when they are missing.
    kan_mst2_init(no);
    return WithOpenDatabase(CaseTextMasterPath(no), std::forward<Use>(use), MissingDatabase::Report);
}

// Runs the changes in one transaction: a failure leaves the master as it was.
template <class Change> void inTransaction(Database &db, Change &&change) {
    db.BeginTrans();
    try {
        change();
        // Inside the try block, so a commit that fails is rolled back too.
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        // Passed on after the rollback, so the failure still reaches the code that started the
        // change.
        throw;
    }
}

// Makes the record of the text the one being written: the record found on IDX1, else a new one.
void editOrAdd(Recordset &rs, const QString &text) {
    // Seek works on the recordset's current index, so the caller must have set IDX1. The caller
    // also has to call Update, without which the change is lost.
    rs.Seek(QStringLiteral("="), text);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    // Written for a found record too, so the text as given now replaces a stored form that the
    // index counts as equal.
    rs.SetValue(kText, text);
}

} // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const CaseTextMasterDef *CaseTextMaster(int no) {
    const auto it =
        std::find_if(std::begin(kMasters), std::end(kMasters), [no](const CaseTextMasterDef &m) { return m.no == no; });
    return it == std::end(kMasters) ? nullptr : it;
}

// Row 1 is master 8. Row 86 stands for 93, which has no definition, and is hidden; row 203 is
// hidden as master 210.
bool CaseTextListRowHidden(int row) {
    const int no = row + 7;
    return !CaseTextMaster(no) || no == kHiddenMaster;
}

bool CaseTextMasterHasKana(int no) {
    return no == kKanaReplaceMaster || contains(kHalfWidthKana, no) || contains(kFullWidthKana, no);
}

// Number 8 gives "mst_008.MDB".
QString CaseTextMasterPath(int no) {
    return ResolvePath(AddBackslash(folders().gszCaseMasterPath) +
                       QStringLiteral("mst_%1.MDB").arg(no, 3, 10, QLatin1Char('0')));
}

void INIT_MST(TextMasterLayout layout, int width, const QString &path, Database &db) {
    // Kind 4 is the plain text list, kind 6 the text with its reading.
    Create_MasterDB(layout == TextMasterLayout::Kana ? 6 : 4, width, path, db);
}

// Expects a number from kMasters; another one has no definition and gives width 0.
int kan_mst2_init(int no) {
    const CaseTextMasterDef *def = CaseTextMaster(no);
    const int width = def ? def->width : 0;
    const QString folder = folders().gszCaseMasterPath;
    if (!FolderExists(folder))
        MakeFolderTree2(folder);
    const QString path = CaseTextMasterPath(no);
    // A file that exists is left as it is; its width and layout are not compared with the table.
    if (!FileExists(path)) {
        Database db;
        INIT_MST(CaseTextMasterHasKana(no) ? TextMasterLayout::Kana : TextMasterLayout::Plain, width, path, db);
    }
    return width;
}

std::vector<CaseTextEntry> CaseTextEntries(int no) {
    std::vector<CaseTextEntry> entries;
    const bool kana = CaseTextMasterHasKana(no);
    withMaster(no, [&](Database &db) {
        // Equal readings keep the order of their texts.
        Recordset rs = db.OpenRecordset(kana ? QStringLiteral("SELECT 内容, 内容２ FROM マスタ ORDER BY 内容２, 内容")
                                             : QStringLiteral("SELECT 内容 FROM マスタ ORDER BY 内容"),
                                        RecordsetType::Snapshot);
        // The reading is asked for only when the query selected it; the plain query returns 内容
        // alone.
        for (; !rs.IsEOF(); rs.MoveNext())
            entries.push_back({Nz_Str(rs.Value(kText)), kana ? Nz_Str(rs.Value(kKana)) : QString()});
        rs.Close();
    });
    return entries;
}

bool SaveCaseTextEntry(int no, const QString &text, const QString &kana) {
    // Trim serves the test only: " A" is stored with its space. A blank text is refused before the
    // file is made or opened.
    if (Trim(text).isEmpty())
        return false;
    const bool hasKana = CaseTextMasterHasKana(no);
    return withMaster(no, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
        rs.SetIndex(kIndex);
        editOrAdd(rs, text);
        // An empty kana is written as well, so saving a known text without a reading clears the
        // one it had. Plain masters ignore the argument.
        if (hasKana)
            rs.SetValue(kKana, kana);
        rs.Update();
        rs.Close();
    });
}

std::vector<bool> DeleteCaseTextEntries(int no, const QStringList &texts) {
    std::vector<bool> found(size_t(texts.size()), false);
    withMaster(no, [&](Database &db) {
        // One transaction spans all the texts, so a failure halfway brings back those already
        // deleted.
        inTransaction(db, [&] {
            Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
            rs.SetIndex(kIndex);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                rs.Seek(QStringLiteral("="), texts[i]);
                // A text that is not there keeps its false flag and the loop goes on. The same
                // text given twice yields true, then false, as the first pass removed its record.
                if (rs.NoMatch())
                    continue;
                rs.Delete();
                found[size_t(i)] = true;
            }
            rs.Close();
        });
    });
    return found;
}

// The reading "えき" becomes "ｴｷ" for master 14 and "エキ" for master 22.
QString TypedKanaReading(int no, const QString &reading) {
    if (contains(kHalfWidthKana, no))
        return StrConv(reading, vbKatakana | vbNarrow);
    if (contains(kFullWidthKana, no))
        return StrConv(reading, vbKatakana | vbWide);
    return QString();
}

void mst219_put() {
    kan_mst2_init(kStationMaster);
    kan_mst2_init(kPublicStationMaster);
    Database source;
    // Leaves before master 219 is touched, so its old content survives a source that cannot be
    // opened.
    if (!DB_Open(source, CaseTextMasterPath(kStationMaster)))
        return;
    // Closes the source on every way out, also when the copy throws. It is declared after
    // `source`, so it runs while that object still exists.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closeSource{source};
    withMaster(kPublicStationMaster, [&](Database &target) {
        inTransaction(target, [&] {
            // Part of the same transaction as the copy: if a later step fails, the old list
            // returns.
            target.Execute(QStringLiteral("DELETE * FROM マスタ"));
            Recordset from = source.OpenRecordset(kTable, RecordsetType::Table);
            from.SetIndex(kIndex);
            Recordset to = target.OpenRecordset(kTable, RecordsetType::Table);
            to.SetIndex(kIndex);
            for (from.MoveFirst(); !from.IsEOF(); from.MoveNext()) {
                const QString text = Nz_Str(from.Value(kText));
                // Used instead of a plain AddNew so that source texts the target's index counts as
                // equal share one record. 内容２ is not set, as master 22's readings are not carried
                // over.
                editOrAdd(to, text);
                to.Update();
            }
            // Both recordsets are closed before inTransaction commits and before the source
            // database closes.
            to.Close();
            from.Close();
        });
    });
}

} // namespace doza
