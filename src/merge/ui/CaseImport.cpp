#include "merge/ui/CaseImport.h"

#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>
#include <optional>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotTransaction.h"
#include "merge/CorrectionCopy.h"
#include "merge/MergeRowCopy.h"
#include "merge/MergeSeams.h"
#include "merge/ui/CaseMergeRun.h"
#include "merge/ui/SI_Import.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CaseTableMigrations.h"
#include "storage/DbMaintenance.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotDbFixes.h"
#include "storage/PublishedPointDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

// The kind the last case list was loaded under; the copy uses it whatever option is on by then.
const char *const kKindProperty = "caseMergeKind";

enum class Creator { Torihiki, ShuekiS02, Zousei, Chintai, ShuekiS01, Kjn };

struct CaseMergeKind {
    int number;
    const char *file;
    const char *header;
    const char *correction; // nullptr: none
    const char *values1;    // the first value table, or サブテーブル１ of the points
    const char *values2;    // nullptr: none
    const char *hoseiWord;  // nullptr: no correction copy
    const char *postcode;   // AddPostcodeFields kind, nullptr: none
    const char *missing;    // the message for a source without the database
    Creator creator;
    bool point = false;
};

const CaseMergeKind kKinds[] = {
    {1, "SI_T01.MDB", "取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３", "取引", "T01",
     "取引事例マスタ（宅地・見込地）のデータが存在しません！", Creator::Torihiki},
    {3, "SI_S02.MDB", "間接法１", "間接法補正", "間接法２", "間接法３", "収益", "S02",
     "収益事例マスタ（間接法）のデータが存在しません！", Creator::ShuekiS02},
    {4, "SI_Z01.MDB", "造成１", "造成補正", "造成２", "造成３", "原価", "Z01", "造成事例マスタのデータが存在しません！",
     Creator::Zousei},
    {5, "SI_S05.MDB", "賃貸事例１", nullptr, "賃貸事例２", "賃貸事例３", nullptr, nullptr,
     "賃貸事例カードのデータが存在しません！", Creator::Chintai},
    {6, "SI_S01.MDB", "直接法１", nullptr, "直接法２", "直接法３", nullptr, nullptr,
     "収益事例マスタ（直接法）のデータが存在しません！", Creator::ShuekiS01},
    {7, "SI_KOUJI.MDB", "主テーブル", nullptr, "サブテーブル１", nullptr, "標準地", nullptr,
     "公示地カードのデータが存在しません！", Creator::Kjn, true},
    {8, "SI_KIJUN.MDB", "主テーブル", nullptr, "サブテーブル１", nullptr, "基準地", nullptr,
     "基準地カードのデータが存在しません！", Creator::Kjn, true},
};

const CaseMergeKind *kindOf(int number) {
    for (const CaseMergeKind &k : kKinds)
        if (k.number == number)
            return &k;
    return nullptr;
}

QString inFolder(const QString &folder, const char *name) {
    return ResolvePath(folder + u'/' + U(name));
}

void createCaseDb(const CaseMergeKind &k, const QString &path) {
    Database db;
    switch (k.creator) {
    case Creator::Torihiki:
        Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
        break;
    case Creator::ShuekiS02:
        Create_ShuekiDB(QStringLiteral("SI_S02"), path, db);
        break;
    case Creator::Zousei:
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, path, db);
        break;
    case Creator::Chintai:
        Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db);
        break;
    case Creator::ShuekiS01:
        Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
        break;
    case Creator::Kjn:
        KJN_CreateDb(path, db);
        break;
    }
}

// ---- the grid (SPREAD_INIT)

void numberColumn(GridModel &g, int col, double width, double min, double max, bool separator = false) {
    const GridBlock b(col, kGridAll);
    g.SetCellType(b, kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(b, 0);
    g.SetTypeFloatMin(b, min);
    g.SetTypeFloatMax(b, max);
    g.SetTypeFloatSeparator(b, separator);
    g.SetColWidth(col, width);
}

void textColumn(GridModel &g, int col, double width, int maxLength) {
    const GridBlock b(col, kGridAll);
    g.SetCellType(b, kCellTypeEdit);
    g.SetTypeMaxEditLen(b, maxLength);
    g.SetColWidth(col, width);
}

void SPREAD_INIT(GridModel &g, const CaseMergeKind &k) {
    g.ClearText(GridBlock(kGridAll, kGridAll));
    if (!k.point) {
        g.SetMaxCols(6);
        const char *heads[] = {"印", "管理番号", "", "郵便番号", "所在地", "作成者"};
        for (int c = 1; c <= 6; ++c)
            g.SetText(c, 0, U(heads[c - 1]));
        textColumn(g, 2, 12, 40);
        numberColumn(g, 3, 6, -99999, 999999);
        textColumn(g, 4, 8, 7);
        textColumn(g, 5, 40, 60);
        textColumn(g, 6, 20, 20);
    } else {
        g.SetMaxCols(9);
        const char *heads[] = {"印", "№", "番号", "", "", "和暦", "年", "月", "価格1"};
        for (int c = 1; c <= 9; ++c)
            g.SetText(c, 0, U(heads[c - 1]));
        numberColumn(g, 2, 4, -99999, 999999);
        textColumn(g, 3, 12, 40);
        numberColumn(g, 4, 4, -99999, 999999);
        numberColumn(g, 5, 6, -99999, 999999);
        textColumn(g, 6, 5, 40);
        numberColumn(g, 7, 5, -99999, 999999);
        numberColumn(g, 8, 5, -99999, 999999);
        numberColumn(g, 9, 12, -99999999999.0, 999999999999.0, true);
    }
    const GridBlock marks(1, kGridAll);
    g.SetCellType(marks, kCellTypeCheckBox);
    g.SetTypeCheckCenter(marks, true);
    g.SetColWidth(1, 3);
    g.SetLock(GridBlock(1, kGridAll, g.MaxCols(), kGridAll), true);
    g.SetProtect(true);
}

QString text(Recordset &rs, const char *field) {
    return Nz_Str(FieldValueNz(rs, U(field)));
}
double number(Recordset &rs, const char *field) {
    return Nz_Num(FieldValueNz(rs, U(field)));
}

// A loader: false when the kind's database is missing or empty (told), the grid then keeps its rows emptied.
void loadKind(GridModel &g, const CaseMergeKind &k, long sourceRow) {
    const QString folder = sourceRow > 0 ? WorkFolderOfSlot(sourceRow) : QString();
    const QString path = folder.isEmpty() ? QString() : inFolder(folder, k.file);
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(U(k.missing), vbExclamation);
        return;
    }
    if (k.postcode)
        AddPostcodeFields(path, U(k.postcode));
    WithOpenDatabase(
        path,
        [&](Database &db) {
            const QString order = k.point ? QString() : U(" WHERE 管理１ IS NOT NULL ORDER BY 管理１, 管理２");
            Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + U(k.header) + order, RecordsetType::Snapshot);
            if (rs.IsEOF()) {
                Beep();
                MsgBox(U("対象データが存在しません！"), vbExclamation);
                return;
            }
            std::vector<std::array<QString, 9>> rows;
            Recordset values;
            if (k.number == 6) {
                values = db.OpenRecordset(U(k.values1), RecordsetType::Table);
                values.SetIndex(QStringLiteral("IDX1"));
            }
            for (; !rs.IsEOF(); rs.MoveNext()) {
                std::array<QString, 9> r;
                if (k.point) {
                    r[1] = CStr(number(rs, "番号№"));
                    r[2] = text(rs, "番号");
                    r[3] = CStr(number(rs, "番号1"));
                    r[4] = CStr(number(rs, "番号2"));
                    r[5] = text(rs, "和暦");
                    r[6] = CStr(number(rs, "年"));
                    r[7] = CStr(number(rs, "月"));
                    r[8] = CStr(number(rs, "価格1"));
                } else {
                    const QString k1 = text(rs, "管理１");
                    const double k2 = number(rs, "管理２");
                    r[1] = k1;
                    r[2] = CStr(k2);
                    r[3] = k.number == 6 ? QString() : text(rs, "郵便番号");
                    if (k.number == 1)
                        r[4] = text(rs, "所在地番") + text(rs, "地番");
                    else if (k.number == 6)
                        r[4] = text(rs, "宅地番号") + VbFormat(Jirei_SeekValue(values, k1, k2, 1, 4), U("######")) +
                               U("－") + VbFormat(Jirei_SeekValue(values, k1, k2, 1, 5), U("######"));
                    else
                        r[4] = text(rs, "所在地番");
                    r[5] = text(rs, "評価員");
                }
                rows.push_back(r);
            }
            g.SetMaxRows(int(rows.size()));
            SPREAD_INIT(g, k);
            if (!k.point)
                g.SetText(5, 0, k.number == 6 ? U("宅地番号") : U("所在及び地番"));
            for (int i = 0; i < int(rows.size()); ++i) {
                g.SetText(1, i + 1, QStringLiteral("0"));
                for (int c = 2; c <= g.MaxCols(); ++c)
                    g.SetText(c, i + 1, rows[size_t(i)][size_t(c - 1)]);
            }
        },
        MissingDatabase::Report);
}

// ---- the copy (JIREI_Import)

struct CaseRowKey {
    int gridRow = 0;
    QString text;       // 管理１, or 番号 of a point
    double n1 = 0;      // 管理２, or 番号1
    double n2 = 0;      // 番号2
    double pointNo = 0; // 番号№
};

CaseRowKey keyOfRow(const GridModel &g, int row, bool point) {
    CaseRowKey k;
    k.gridRow = row;
    if (point) {
        k.pointNo = Val(g.GetText(2, row));
        k.text = g.GetText(3, row);
        k.n1 = Val(g.GetText(4, row));
        k.n2 = Val(g.GetText(5, row));
    } else {
        k.text = g.GetText(2, row);
        k.n1 = Val(g.GetText(3, row));
    }
    return k;
}

QString statusOf(const GridModel &g, int row, bool point) {
    if (point)
        return g.GetText(3, row) + U(" ") + g.GetText(4, row) + U("-") + g.GetText(5, row) + U(" 結合中・・・");
    return g.GetText(2, row) + U("-") + VbFormat(Val(g.GetText(3, row)), U("####")) + U("結合中・・・");
}

// Copies one card: header, correction, value rows (or point rows) and corrections.
void copyCard(const CaseMergeKind &k, const CaseRowKey &key, Database &src, KeyedTargetTable &header,
              KeyedTargetTable *correction, KeyedTargetTable &values1, KeyedTargetTable *values2, Database *hoseiSrc,
              Recordset *hoseiTarget) {
    const QVariantList caseKey =
        k.point ? QVariantList{key.pointNo, key.text, key.n1, key.n2} : QVariantList{key.text, key.n1};
    Recordset h = src.OpenRecordset(U(k.header), RecordsetType::Table);
    h.SetIndex(QStringLiteral("IDX1"));
    h.Seek(QStringLiteral("="), caseKey);
    // A key the source's header does not hold: its other rows are still copied.
    if (!h.NoMatch())
        header.put(h);
    h.Close();
    if (correction) {
        Recordset c = src.OpenRecordset(U(k.correction), RecordsetType::Table);
        c.SetIndex(QStringLiteral("IDX1"));
        c.Seek(QStringLiteral("="), caseKey);
        if (!c.NoMatch())
            correction->put(c);
        c.Close();
    }
    if (k.point) {
        CopyRowsByKey(src, U("SELECT * FROM サブテーブル１ WHERE 番号№ = ? AND 番号 = ? AND 番号１ = ? AND 番号２ = ?"),
                      caseKey, values1);
    } else {
        CopyRowsByKey(src, U("SELECT * FROM ") + U(k.values1) + U(" WHERE 管理１ = ? AND 管理２ = ?"), caseKey,
                      values1);
        if (values2)
            CopyRowsByKey(src, U("SELECT * FROM ") + U(k.values2) + U(" WHERE 管理１ = ? AND 管理２ = ?"), caseKey,
                          *values2);
    }
    if (hoseiSrc && hoseiTarget) {
        if (k.point)
            CopyCorrectionRows(*hoseiSrc, *hoseiTarget, U(k.hoseiWord), key.text, key.n1, key.n2);
        else
            CopyCorrectionRows(*hoseiSrc, *hoseiTarget, U(k.hoseiWord), key.text, key.n1, 0);
    }
}

} // namespace

void JIREI_LOAD(SI_Import &s) {
    int kind = 0;
    for (int i = 0; i < int(s.SSOption1.size()); ++i)
        if (s.SSOption1[size_t(i)]->isChecked())
            kind = i + 1;
    // The hidden forest option has no list and no copy.
    s.setProperty(kKindProperty, kind);
    if (kind == 0) {
        MsgBox(U("呼び出したい事例を、表示選択の中から選択して下さい！"), vbExclamation);
        return;
    }
    const long sourceRow = SourceRowOfInput(s);
    s.cases.ClearText(GridBlock(1, 1, s.cases.MaxCols(), kGridAll));
    if (const CaseMergeKind *k = kindOf(kind))
        loadKind(s.cases, *k, sourceRow);
    if (s.cases.MaxRows() > 0)
        s.cases.ShowCell(1, 1, 1);
    s.vaSpread2->update();
}

void JIREI_Import(SI_Import &s) {
    const CaseMergeKind *k = kindOf(s.property(kKindProperty).toInt());
    GridModel &g = s.cases;
    const int count = k ? MarkedCount(g) : 0;
    if (count == 0) {
        MsgBox(U("結合したい宅地にチェックして下さい！"), vbExclamation);
        return;
    }
    const MergeRows rows = MergeRowsOfInputs(s);
    if (!CheckMergeRows(rows))
        return;
    const QString srcPath = inFolder(rows.sourceFolder, k->file);
    if (!FileExists(srcPath)) {
        MsgBox(U(k->missing), vbExclamation);
        return;
    }
    // A damaged source stops the copy before anything in either folder changes.
    if (RefusedDamagedSource(srcPath))
        return;
    MeterStart(s, count);

    // The layouts both sides must have before a card is written.
    for (const QString &folder : {rows.sourceFolder, rows.targetFolder}) {
        const QString t01 = inFolder(folder, "SI_T01.MDB");
        if (FileExists(t01))
            DB_AddFieldIfMissing(t01, U("取引宅地１"), QStringLiteral("dbText"), U("自然公園法"), 250);
    }
    MadeInTarget made;
    bool done = false;
    std::vector<int> copied;
    std::optional<ErrInfo> failure;
    try {
        if (!made.folder(rows.targetFolder))
            throw DbError::make(dberr::CannotOpen, rows.targetFolder);
        QString tgtPath = inFolder(rows.targetFolder, k->file);
        if (!FileExists(tgtPath)) {
            createCaseDb(*k, tgtPath);
            made.file(tgtPath);
        }
        if (k->postcode) {
            AddPostcodeFields(srcPath, U(k->postcode));
            AddPostcodeFields(tgtPath, U(k->postcode));
        }
        LotTransaction tx;
        Database *src = tx.OpenToRead(srcPath);
        Database *tgt = src ? tx.Open(tgtPath) : nullptr;
        Database *hoseiSrc = nullptr;
        Database *hoseiTgt = nullptr;
        const QString hoseiSrcPath = inFolder(rows.sourceFolder, "SI_HOSEI.MDB");
        if (tgt && k->hoseiWord && FileExists(hoseiSrcPath)) {
            hoseiSrc = tx.OpenToRead(hoseiSrcPath);
            const QString hoseiTgtPath = inFolder(rows.targetFolder, "SI_HOSEI.MDB");
            hoseiTgt = hoseiSrc ? tx.Open(hoseiTgtPath,
                                          [&](const QString &path) {
                                              Database db;
                                              CreateDb_SI_HOSEI(rows.target, path, db);
                                              made.file(path);
                                          })
                                : nullptr;
        }
        if (tgt && (!k->hoseiWord || !FileExists(hoseiSrcPath) || hoseiTgt)) {
            KeyedTargetTable header(*tgt, U(k->header));
            std::optional<KeyedTargetTable> correction, values2;
            if (k->correction)
                correction.emplace(*tgt, U(k->correction));
            KeyedTargetTable values1(*tgt, U(k->values1));
            if (k->values2)
                values2.emplace(*tgt, U(k->values2));
            Recordset hoseiRs;
            if (hoseiTgt) {
                hoseiRs = hoseiTgt->OpenRecordset(U("主テーブル"), RecordsetType::Table);
                hoseiRs.SetIndex(QStringLiteral("IDX1"));
            }
            for (int r = 1; r <= g.MaxRows(); ++r) {
                if (g.GetText(1, r) != u"1")
                    continue;
                MeterStep(s, statusOf(g, r, k->point));
                copyCard(*k, keyOfRow(g, r, k->point), *src, header, correction ? &*correction : nullptr, values1,
                         values2 ? &*values2 : nullptr, hoseiSrc, hoseiTgt ? &hoseiRs : nullptr);
                copied.push_back(r);
            }
            hoseiRs.Close();
            CaseMergeFaultPoint();
            done = tx.Commit();
        }
    } catch (const DbError &e) {
        failure = ErrInfo{e.number, e.description};
    } catch (const std::exception &e) {
        failure = ErrInfo{0, QString::fromUtf8(e.what())};
    }
    if (!done) {
        made.Undo();
        MeterEnd(s, QString());
        if (failure)
            ShowErrorBox(*failure, srcPath);
        return;
    }
    for (int r : copied)
        g.SetText(1, r, QStringLiteral("0"));
    FixCoverageWordInFolder(rows.targetFolder, kFixGuarded);
    MeterEnd(s, U("処理は終了しました。"));
}

void InstallCaseMerges() {
    MergeSeams &m = mergeSeams();
    m.loadCases = JIREI_LOAD;
    m.mergeCases = JIREI_Import;
    m.loadCaseDrawings = Jirei_Zumen_Load;
    m.mergeCaseDrawings = Jirei_Zumen_Import;
}

} // namespace doza
