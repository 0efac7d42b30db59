/*
 * Fills three work databases during the APOffice import: the lot tree from the register's keys,
 * six preset settings, and the income cases from 0071.TXT and 0072.TXT. Each of the three entry
 * functions makes sure its database exists and then does its writing in inOneTransaction, which
 * turns errors into a false result with number and description. For the cases, ApoCaseLine joins a
 * line of each text file, and storeHeader, storeValues and storeCodes spread it over three tables
 * under the same two-part key. Source files that are absent count as success with nothing to do.
 */
#include "handover/apoffice/ApoSetImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <functional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/ShellOps.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/report_text/ImportCaseSupport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");

// Returns false in every case, so a caller can report and leave in one statement. A null failure
// pointer means that the caller does not want the details.
bool fail(ApoListFailure *failure, long number, const QString &description) {
    if (failure)
        *failure = {int(number), description};
    return false;
}

// A step's failure inside its transaction: the words for the user, thrown to the step's rollback.
struct ApoStepStop {
    int number;
    QString description;
};

// One observer for the whole program, kept in a function-local static so that it is constructed at
// first use.
std::function<void(const QString &)> &commitObserver() {
    static std::function<void(const QString &)> observer;
    return observer;
}

// Must be called straight after the refused open, as it reads the last refusal the database layer
// recorded.
bool refused(ApoListFailure *failure) {
    const DbError refusal = DB_LastRefusal();
    return fail(failure, refusal.number, refusal.description);
}

// Runs `write` on the opened database inside one transaction: committed when it returns, rolled back when it
// throws, so the file is all old or all new. False after DB_Open refused the file (it has told the user).
bool inOneTransaction(const QString &path, ApoListFailure *failure, const std::function<void(Database &)> &write) {
    try {
        const bool opened = WithOpenDatabase(
            path,
            [&](Database &db) {
                db.BeginTrans();
                try {
                    write(db);
                    // Runs after the last write but before the commit. An exception thrown by the
                    // observer therefore rolls the file back just like a failed write.
                    if (commitObserver())
                        commitObserver()(QFileInfo(path).fileName());
                    db.CommitTrans();
                } catch (...) {
                    // An error from Rollback itself is swallowed, so that the first error, the one
                    // that explains the failure, is the one thrown on.
                    try {
                        db.Rollback();
                    } catch (const DbError &) {
                    }
                    throw;
                }
            },
            MissingDatabase::Report);
        // opened is false only when the file could not be opened; errors inside the write arrive
        // as exceptions in the handlers below. Exceptions of other types pass through to the
        // caller after the rollback.
        return opened || refused(failure);
    } catch (const ApoStepStop &stop) {
        return fail(failure, stop.number, stop.description);
    } catch (const DbError &e) {
        return fail(failure, e.number, e.description);
    }
}

// ---- lot tree ----

// The register's lot keys in key order; false after a failure to open or read it.
bool registerKeys(const QString &registerPath, std::vector<LotKey> &keys, ApoListFailure *failure) {
    try {
        const bool opened = WithOpenDatabase(registerPath, [&](Database &reg) {
            Recordset rs = reg.OpenRecordset(kMain, RecordsetType::Table);
            rs.SetIndex(U("IDX1"));
            // An empty register skips MoveFirst and leaves the list empty, which is a success: the
            // tree is then rewritten with no lots.
            if (!(rs.IsBOF() && rs.IsEOF()))
                for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                    keys.push_back(LotKeyOfRow(rs));
        }, MissingDatabase::Report);
        return opened || refused(failure);
    } catch (const DbError &e) {
        return fail(failure, e.number, e.description);
    }
}

// The former tree file goes to the trash under its own name while the file itself is rewritten in place.
bool trashFormerTree(const QString &treePath, ApoListFailure *failure) {
    // The temporary folder lies beside the tree file, and QTemporaryDir removes it with any
    // remaining content when this function ends.
    QTemporaryDir aside(QFileInfo(treePath).absolutePath() + U("/~SI_04_XXXXXX"));
    const QString copy = aside.filePath(QFileInfo(treePath).fileName());
    // Validity is tested first, so nothing is copied into a folder that could not be made. Only
    // the copy is ever handed to the trash, which is why the original is unchanged on each failure
    // path here.
    if (!aside.isValid() || !QFile::copy(treePath, copy))
        return fail(failure, 5, U("%1 の控えを作れません。親子設定は元のままです。").arg(treePath));
    const int result = ShellDelete(copy, kShellDeleteFlags);
    // Cancelling in the shell counts as a failure with its own wording, and it stops the rebuild
    // before the first row is touched.
    if (result == kShellCancelled)
        return fail(failure, result, U("親子設定（SI_04.MDB）を作り直さずに元のままとしました。"));
    if (result != kShellOk)
        return fail(failure, result, U("%1 をごみ箱へ移せません。親子設定は元のままです。").arg(treePath));
    return true;
}

// ---- settings ----

struct SettingValue {
    double index;
    double data;
};
// Check boxes 16 to 18 ticked; of the area options 2, 3 and 11 of the direct method, option 3 chosen.
constexpr std::array<SettingValue, 6> kApoSettings{{{116, 1}, {117, 1}, {118, 1}, {202, 0}, {203, 1}, {211, 0}}};

// ---- income cases ----

// A line of 0071.TXT (A) with the line of 0072.TXT (B) of the same case.
class ApoCaseLine {
public:
    ApoCaseLine(const QStringList &a, const QStringList &b, int lineNo) : m_a(a), m_b(b), m_lineNo(lineNo) {}

    // Item numbers count from 1 as in the file's layout, list positions from 0, hence the minus
    // one.
    QString TextA(int item) const { return FieldOr(m_a, item - 1); }
    QString TextB(int item) const { return FieldOr(m_b, item - 1); }
    // Takes the leading number and ignores what follows, so unlike A and B it does not stop the
    // import on odd text: "12a" gives 12 here, while A would throw.
    double LeadA(int item) const { return Val(TextA(item)); }
    // An item used as a number: blank is 0, any other text that is not a number stops the step.
    double A(int item) const { return number(TextA(item), "0071.TXT", item); }
    double B(int item) const { return number(TextB(item), "0072.TXT", item); }

private:
    double number(const QString &text, const char *file, int item) const {
        if (text.trimmed().isEmpty())
            return 0;
        if (const auto value = CDblText(text))
            return *value;
        // Names file, line and item for the user. Thrown inside the transaction, it undoes the
        // cases of earlier lines as well.
        throw ApoStepStop{13, U("%1 の %2 行目の %3 番目の項目「%4」は数値ではありません。事例は取り込んでいません。")
                                  .arg(QString::fromLatin1(file))
                                  .arg(m_lineNo)
                                  .arg(item)
                                  .arg(text)};
    }

    QStringList m_a, m_b;
    int m_lineNo;
};

double roundWhole(double value) {
    return RoundValue(value, 1, 0);
}

// The mean of the values that are not 0, as a whole number; 0 when they sum to 0.
double meanOfNonZero(const std::array<double, 3> &values) {
    double sum = 0;
    int count = 0;
    for (double v : values)
        if (v != 0) {
            sum += v;
            ++count;
        }
    // Testing the sum also covers the case of no values, where the count would be 0. For example
    // 100000, 0 and 110000 give 210000 / 2 = 105000.
    return sum == 0 ? 0 : roundWhole(sum / count);
}

// The block's item S+11 counts as 0 when its area flag (S+10) is the text "0".
double areaDifference(const ApoCaseLine &l, int s) {
    return l.TextA(s + 10) == U("0") ? 0 : l.A(s + 11);
}

double comparisonPrice(const ApoCaseLine &l, int s) {
    const double price = l.A(s + 5);
    if (price == 0)
        return 0;
    // Corrections are percentages that the price is divided by, and a 0 means no correction. The
    // time correction below is the exception and multiplies.
    const auto factor = [](double item) { return item == 0 ? 1.0 : 100.0 / item; };
    const double time = l.A(s + 7) == 0 ? 1.0 : l.A(s + 7) / 100.0;
    // A price of 210000 with item S+6 at 105, time at 98 and the others 0 gives 210000 × 100/105 ×
    // 0.98 = 196000.
    return roundWhole(price * factor(l.A(s + 6)) * time * factor(l.A(s + 8)) * factor(l.A(s + 9)) *
                      factor(areaDifference(l, s)) * factor(l.A(s + 12)));
}

// Text fields keep the file's text, cut to the field's size so that a long text cannot stop the case.
void setHeaderText(Recordset &rs, const QString &field, const QString &text) {
    const int ordinal = rs.FieldIndex(field);
    // A field the table lacks stops the import instead of being passed over in silence.
    if (ordinal < 0)
        throw DbError::make(3265, field);
    const int size = rs.Field(ordinal).size;
    // Only text fields with a known size are cut; other types, and text fields of size 0, take the
    // text whole.
    rs.SetValue(ordinal, rs.Field(ordinal).type == DbType::Text && size > 0 ? text.left(size) : text);
}

QString unifiedName(const char *master, int mode, const QString &code) {
    return MasterName(UnifiedCodeMaster(QString::fromLatin1(master)), mode, code);
}

// Writes the descriptive row of one case. Codes are stored as words here, while storeCodes keeps
// the numbers behind them in another table under the same key.
void storeHeader(Recordset &rs, const ApoCaseLine &l, const QString &k1, double k2) {
    EditOrAddCaseRow(rs, k1, k2);
    rs.SetValue(U("管理１"), k1);
    rs.SetValue(U("管理２"), k2);
    rs.SetValue(U("宅地区分"), 1.0);
    setHeaderText(rs, U("宅地番号"), l.TextA(3));
    setHeaderText(rs, U("評価員"), AppraiserName(l.LeadA(1), l.TextA(5)));
    setHeaderText(rs, U("用途１"), l.TextA(6));
    setHeaderText(rs, U("用途２"), l.TextA(12));
    setHeaderText(rs, U("構造１"), unifiedName("CODE_006.MDB", 4, l.TextA(8)));
    setHeaderText(rs, U("構造２"), unifiedName("CODE_006.MDB", 4, l.TextA(14)));
    setHeaderText(rs, U("区域区分"), unifiedName("CODE_041.MDB", 4, l.TextA(18)));
    setHeaderText(rs, U("用途地域"), unifiedName("CODE_017.MDB", 4, l.TextA(19)));
    setHeaderText(rs, U("地域地区"), unifiedName("CODE_107.MDB", 5, l.TextA(20)));
    setHeaderText(rs, U("その他地域地区"), l.TextA(21));
    setHeaderText(rs, U("防火区分"), unifiedName("CODE_018.MDB", 4, l.TextA(22)));
    setHeaderText(rs, U("道路種類"), unifiedName("CODE_010.MDB", 4, l.TextA(29)));
    setHeaderText(rs, U("最有効使用の判定"), l.TextA(32));
    setHeaderText(rs, U("有効率の理由"), l.TextA(33));
    for (int k = 1; k <= 3; ++k) {
        // The three comparison blocks start at items 135, 149 and 163. The digit in the field name
        // is full-width, so the second block goes to 事例番号２.
        const int s = 135 + 14 * (k - 1);
        const QString n = QString(QChar(u'０' + k));
        setHeaderText(rs, U("㎡管理番号") + n, QString());
        setHeaderText(rs, U("事例番号") + n, l.TextA(s));
        // The same test as in areaDifference: where the slash is set, the regional difference is
        // stored as 0 and leaves the comparison price unchanged.
        rs.SetValue(U("地域スラッシュ") + n, l.TextA(s + 10) == U("0") ? 1.0 : 0.0);
    }
    // The seven breakdown lines are twelve items apart, from item 34 to item 106. The eleven items
    // after each of these are numbers and go to page 3 in storeValues.
    for (int j = 1; j <= 7; ++j)
        setHeaderText(rs, U("算出区分") + QString(QChar(u'０' + j)), l.TextA(34 + 12 * (j - 1)));
    setHeaderText(rs, U("その他収入"), l.TextA(131));
    setHeaderText(rs, U("公租公課"), l.TextB(10));
    setHeaderText(rs, U("貸倒れ準備金"), l.TextB(17));
    setHeaderText(rs, U("その他費用"), l.TextB(23));
    rs.Update();
}

using ValueSink = std::function<void(double page, double number, double value)>;

// (value number, item) pairs of one source.
struct ItemAt {
    int number;
    int item;
};

// Reads through A, so one item that is neither blank nor a number stops the whole import.
void putItemsA(const ValueSink &put, const ApoCaseLine &l, double page, std::initializer_list<ItemAt> items) {
    for (const ItemAt &i : items)
        put(page, i.number, l.A(i.item));
}
void putItemsB(const ValueSink &put, const ApoCaseLine &l, double page, std::initializer_list<ItemAt> items) {
    for (const ItemAt &i : items)
        put(page, i.number, l.B(i.item));
}

// Lays out one case as page, number and value, and leaves the table and key to the sink. Values of
// 0 are put as well, so a figure from an earlier import does not outlive a blank in the file.
void storeValues(const ValueSink &put, const ApoCaseLine &l) {
    // Page 1: the case's figures (value numbers 1 and 4 are not written).
    put(1, 2, l.LeadA(1));
    put(1, 3, l.LeadA(2));
    putItemsA(put, l, 1,
              {{5, 4},
               {6, 7},
               {7, 13},
               {8, 9},
               {9, 10},
               {10, 15},
               {11, 16},
               {12, 11},
               {13, 17},
               {14, 23},
               {15, 24},
               {16, 25},
               {17, 26},
               {18, 27},
               {19, 28},
               {20, 30},
               {21, 31},
               {22, 119}});

    // Page 2: three comparison blocks of fourteen items each.
    std::array<double, 3> unitPrices{}, prices{};
    for (int k = 1; k <= 3; ++k) {
        const int s = 135 + 14 * (k - 1);
        // Each block takes fourteen value numbers, so the blocks fill 0 to 13, 14 to 27 and 28 to
        // 41, and the shared figures follow from 42.
        const int v = 14 * (k - 1);
        put(2, v, 0);
        put(2, v + 1, l.LeadA(s + 2));
        put(2, v + 2, l.LeadA(s + 3));
        // Item S+1 lands after S+2 and S+3, so the first value numbers do not follow the file's
        // order; from 4 to 9 the two run side by side.
        put(2, v + 3, l.A(s + 1));
        for (int i = 4; i <= 9; ++i)
            put(2, v + i, l.A(s + i));
        put(2, v + 10, areaDifference(l, s));
        put(2, v + 11, l.A(s + 12));
        put(2, v + 12, l.A(s + 13));
        // The comparison price is calculated here rather than read from the file, and kept for the
        // mean below.
        prices[k - 1] = comparisonPrice(l, s);
        unitPrices[k - 1] = l.A(s + 13);
        put(2, v + 13, prices[k - 1]);
    }
    putItemsA(put, l, 2, {{42, 177}, {43, 178}, {44, 179}, {45, 180}});
    // Blocks left empty have 0 and are not counted, so a case with two comparisons is averaged
    // over two.
    put(2, 46, meanOfNonZero(unitPrices));
    put(2, 47, meanOfNonZero(prices));

    // Page 3: the income figures and seven breakdown lines.
    putItemsA(put, l, 3,
              {{0, 121},
               {1, 124},
               {2, 122},
               {3, 125},
               {4, 126},
               {5, 127},
               {6, 128},
               {7, 123},
               {8, 129},
               {9, 130},
               {10, 132},
               {11, 133},
               {12, 134}});
    // Line j fills numbers 100j+3 to 100j+13. The first line reads items 35 to 45, the seventh
    // items 107 to 117. LeadA is used, so text in these columns does not stop the case.
    for (int j = 1; j <= 7; ++j)
        for (int c = 3; c <= 13; ++c)
            put(3, 100 * j + c, l.LeadA(12 * (j - 1) + c + 32));
    // These six items are already on this page under 0, 2, 7, 1, 3 and 4; both places must be kept
    // in step when the mapping changes.
    putItemsA(put, l, 3, {{805, 121}, {806, 122}, {807, 123}, {809, 124}, {812, 125}, {813, 126}});

    // Page 4: the yields.
    putItemsB(put, l, 4,
              {{0, 28},
               {1, 29},
               {2, 30},
               {3, 31},
               {4, 32},
               {5, 33},
               {6, 34},
               {7, 35},
               {8, 36},
               {9, 37},
               {10, 38},
               {11, 39},
               {12, 40},
               {13, 29},
               {14, 41},
               {15, 30},
               {16, 42},
               {17, 43},
               {18, 44}});

    // Page 5: the expenses.
    put(5, 0, l.A(133));
    putItemsB(put, l, 5, {{1, 6}, {2, 7}});
    put(5, 3, l.A(124));
    // Item 39 of 0072.TXT goes to numbers 7, 11 and 18 of this page and is also on page 4, because
    // the pages store repeated figures separately.
    putItemsB(put, l, 5,
              {{4, 8},
               {5, 9},
               {6, 11},
               {7, 39},
               {8, 12},
               {9, 13},
               {10, 14},
               {11, 39},
               {12, 15},
               {13, 16},
               {14, 18}});
    put(5, 15, l.A(133));
    putItemsB(put, l, 5,
              {{16, 19}, {17, 20}, {18, 39}, {19, 21}, {20, 22}, {21, 24}, {22, 25}, {23, 26}, {24, 27}});

    // Page 6: the result, as case grid 1 shows it.
    putItemsB(put, l, 6,
              {{0, 45}, {1, 46}, {2, 47}, {3, 48}, {4, 49}, {5, 50}, {6, 35}, {7, 51}, {8, 52}, {9, 53}, {10, 54}});
}

// The codes behind the looked-up header fields.
void storeCodes(const ValueSink &put, const ApoCaseLine &l) {
    // The position is the value number and the entry the item of 0071.TXT that holds the code;
    // position 0 is unused. An entry of 0 means there is no code, and 0 is stored: number 3 gets
    // item 5, number 4 gets 0.
    const std::array<int, 17> codeItem{0, 0, 0, 5, 0, 0, 0, 8, 14, 18, 19, 20, 0, 22, 29, 0, 0};
    for (int n = 1; n <= 16; ++n)
        put(1, n, codeItem[size_t(n)] ? l.LeadA(codeItem[size_t(n)]) : 0.0);
}

} // namespace

void SetApoSetCommitObserver(std::function<void(const QString &file)> observer) {
    // Replaces the former observer; an empty function switches the call off.
    commitObserver() = std::move(observer);
}

bool DATA_SI_04(const QString &workFolder, double municipalityNo, ApoListFailure *failure) {
    const QString registerPath = QDir(workFolder).filePath(RegisterDbFileName(long(municipalityNo)));
    // Without a register there are no lots to arrange, so the existing tree is left alone.
    if (!FileExists(registerPath))
        return true;
    std::vector<LotKey> keys;
    // The keys are collected before the tree file is touched, so an unreadable register leaves the
    // tree as it was.
    if (!registerKeys(registerPath, keys, failure))
        return false;

    const QString treePath = QDir(workFolder).filePath(U("SI_04.MDB"));
    try {
        if (FileExists(treePath)) {
            if (!trashFormerTree(treePath, failure))
                return false;
        } else {
            Database made;
            CreateDb_SI_04(workFile().glFileNo, treePath, made);
        }
    } catch (const DbError &e) {
        return fail(failure, e.number, e.description);
    }
    return inOneTransaction(treePath, failure, [&](Database &db) {
        // Deleting and refilling share one transaction, so a failure halfway brings the former
        // rows back.
        db.Execute(U("DELETE FROM 主テーブル"));
        Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
        double position = 0;
        for (const LotKey &key : keys) {
            rs.AddNew();
            rs.SetValue(U("親"), 1.0);
            // Positions run 1, 2, 3 in the register's key order. Each lot is entered at the same
            // level, with an empty key as its parent.
            rs.SetValue(U("位置"), ++position);
            WriteLotKey(rs, key);
            WriteLotKey(rs, LotKey{}, U("親"));
            rs.Update();
        }
    });
}

bool DATA_SET_1(const QString &workFolder, ApoListFailure *failure) {
    const QString path = SettingsDbPath(workFolder);
    try {
        if (!FileExists(path))
            CreateDb_SI_SET_1(path);
    } catch (const DbError &e) {
        return fail(failure, e.number, e.description);
    }
    return inOneTransaction(path, failure, [&](Database &db) {
        Recordset page = db.OpenRecordset(kMain, RecordsetType::Table);
        page.SetIndex(U("IDX1"));
        // Looks for the page row first, so a repeated import edits it instead of adding a second
        // one.
        page.Seek(U("="), 1.0);
        if (page.NoMatch())
            page.AddNew();
        else
            page.Edit();
        page.SetValue(U("頁番号"), 1.0);
        page.Update();

        Recordset values = db.OpenRecordset(U("数値テーブル"), RecordsetType::Table);
        values.SetIndex(U("IDX1"));
        for (const SettingValue &s : kApoSettings) {
            // The index takes page and setting number together. Only the six listed settings are
            // touched; others on the page keep their values.
            values.Seek(U("="), 1.0, s.index);
            if (values.NoMatch())
                values.AddNew();
            else
                values.Edit();
            values.SetValue(U("頁番号"), 1.0);
            values.SetValue(U("インデックス番号"), s.index);
            values.SetValue(U("データ"), s.data);
            values.Update();
        }
    });
}

bool DATA_SO_01(const QString &workFolder, const QString &stagingFolder, ApoListFailure *failure) {
    const QString pathA = QDir(stagingFolder).filePath(U("0071.TXT"));
    const QString pathB = QDir(stagingFolder).filePath(U("0072.TXT"));
    // Both files are required, as each case is made of one line from each.
    if (!FileExists(pathA) || !FileExists(pathB))
        return true;

    const QString casePath = QDir(workFolder).filePath(U("SI_S01.MDB"));
    try {
        // The file is created outside the transaction below, so after a later failure it remains,
        // without the cases of this import.
        if (!FileExists(casePath)) {
            Database made;
            Create_ShuekiDB(U("SI_S01"), casePath, made);
        }
    } catch (const DbError &e) {
        return fail(failure, e.number, e.description);
    }

    QuotedLineReader fileA, fileB;
    if (!fileA.Open(pathA))
        return fail(failure, 53, U("0071.TXT を開けません。"));
    if (!fileB.Open(pathB))
        return fail(failure, 53, U("0072.TXT を開けません。"));

    return inOneTransaction(casePath, failure, [&](Database &db) {
        Recordset header = db.OpenRecordset(U("直接法１"), RecordsetType::Table);
        Recordset values = db.OpenRecordset(U("直接法２"), RecordsetType::Table);
        Recordset codes = db.OpenRecordset(U("直接法３"), RecordsetType::Table);
        // The index must be chosen before the loop, because the rows are looked up by key from the
        // first case on.
        for (Recordset *rs : {&header, &values, &codes})
            rs->SetIndex(U("IDX1"));
        QStringList a, b;
        while (fileA.Next(a)) {
            // The files are paired by line position alone. If 0072.TXT ends early, the cases
            // already written are rolled back too; lines it has beyond the end of 0071.TXT are not
            // read.
            if (!fileB.Next(b))
                throw ApoStepStop{62, U("0072.TXT には %1 行目がありません（0071.TXT より行が少ない）。"
                                        "事例は取り込んでいません。")
                                          .arg(fileA.LineNo())};
            const ApoCaseLine line(a, b, fileA.LineNo());
            const QString k1 = line.TextA(3);
            // The second key part must be a number or blank, since other text stops the import
            // here, before any row of this case is written.
            const double k2 = line.A(4);
            storeHeader(header, line, k1, k2);
            // The two sinks differ only in their table, so a case has the same key in the value
            // table and the code table.
            storeValues([&](double page, double n, double v) { PutCaseValue(values, k1, k2, page, n, v); }, line);
            storeCodes([&](double page, double n, double v) { PutCaseValue(codes, k1, k2, page, n, v); }, line);
        }
    });
}

} // namespace doza
