/*
 * Builds an .xls book with one heading row and one row for each requested lot. RunPrefBook holds
 * the steps common to such books: questions to the user, opening the databases, filling the sheet
 * and saving. A PrefBookKind gives it the title, the headings and a function that returns the row
 * writer. ExportPriceList supplies the price list's kind, whose writer keeps its recordsets in a
 * shared PriceListRows. The book is filled in memory and saved only after the databases are
 * closed, so an existing file is not touched while rows are being read.
 */
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefBooks.h"
#include "handover/prefecture/PrefExport.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "platform/workbook/XlsWriter.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString workFilePath(const PrefExportRequest &request, const QString &name) {
    return ResolvePath(QDir(request.workFolder).filePath(name));
}

using CreateDb = void (*)(long, const QString &, Database &, const QString &, bool);

// A missing file is made by its creator first; false after the opener's own box.
bool openOrCreate(Database &db, const QString &path, CreateDb create) {
    if (!FileExists(path)) {
        // The creator's handle lives only in this block, so it is gone before the file is opened
        // again below.
        Database made;
        create(workFile().glFileNo, path, made, QFileInfo(path).fileName(), false);
    }
    return DB_Open(db, path);
}

// Also used when only some databases were opened, for instance after the register was refused or
// when the book needs no rate list.
void closeAll(PrefBookDbs &dbs) {
    DB_Close(dbs.rate);
    DB_Close(dbs.memo);
    DB_Close(dbs.reg);
}

// Decides how a field becomes a cell: as a number with Null as 0, as plain text, or as text passed
// through the column's convert function.
enum class From { Text, Number, Converted };

struct PriceColumn {
    int col; // zero-based: A is 0
    const char16_t *field;
    From from;
    // Must be set for From::Converted, where it is called without a null check; the other kinds
    // never use it.
    QString (*convert)(const QString &) = nullptr;
};

// Columns L to AR of the register, in order.
const PriceColumn kRegisterColumns[] = {
    {11, u"道路幅員", From::Number},
    {12, u"道路方位", From::Text},
    {13, u"道路舗装", From::Converted, convHosoName},
    {14, u"道路種別", From::Text},
    {15, u"道路系統", From::Text},
    {16, u"最寄駅", From::Text},
    {17, u"最寄駅ｍ", From::Number},
    {18, u"最寄バス停", From::Text},
    {19, u"最寄バス停ｍ", From::Number},
    {20, u"上水道", From::Text},
    {21, u"下水道", From::Text},
    {22, u"都市ガス", From::Text},
    {23, u"区域", From::Text},
    {24, u"用途地域", From::Converted, convYotoChiikiName},
    {25, u"指定建ぺい率", From::Number},
    {26, u"指定容積率", From::Number},
    // AB (基準建ぺい率) stays empty
    {28, u"基準容積率", From::Number},
    {29, u"標準規模", From::Number},
    {30, u"標準形状", From::Text},
    {31, u"標準間口", From::Number},
    {32, u"標準奥行", From::Number},
    {33, u"標準高低差区分", From::Converted, convKoteisaKubunName},
    {34, u"標準接面関係", From::Text},
    {35, u"標準標準的使用", From::Text},
    {36, u"対象規模", From::Number},
    {37, u"対象形状", From::Text},
    {38, u"対象間口", From::Number},
    {39, u"対象奥行", From::Number},
    {40, u"対象高低差区分", From::Converted, convKoteisaKubunName},
    {41, u"対象接面関係", From::Text},
    {42, u"対象利用現況", From::Text},
    {43, u"対象最有効使用", From::Text},
};

// Columns F to K. They stay empty for a lot that has no row in the price file.
const PriceColumn kMemoColumns[] = {
    {5, u"今回標準価格A", From::Number}, {6, u"前回標準価格B", From::Number}, {7, u"今回鑑定価格C", From::Number},
    {8, u"前回鑑定価格D", From::Number}, {9, u"率1", From::Number},          {10, u"率2", From::Number},
};

// Reads the recordset's current row, so the caller must have found the lot with SeekLot first. The
// end pointer is one past the last column.
void putColumns(XlsSheet &sheet, int row, const Recordset &rs, const PriceColumn *begin, const PriceColumn *end) {
    for (const PriceColumn *c = begin; c != end; ++c) {
        const QString field = U(c->field);
        switch (c->from) {
        case From::Number:
            PutNumber(sheet, row, c->col, rs, field);
            break;
        case From::Text:
            PutText(sheet, row, c->col, rs, field);
            break;
        case From::Converted:
            PutText(sheet, row, c->col, c->convert(Nz_Str(rs.Value(field))));
            break;
        }
    }
}

// The lot's recordsets, opened once for the run.
struct PriceListRows {
    // Opened from the caller's databases, which must stay open for as long as rows are written.
    Recordset reg, sub, memo;
    explicit PriceListRows(PrefBookDbs &dbs)
        : reg(dbs.reg.OpenRecordset(U(u"主テーブル"), RecordsetType::Table)),
          sub(dbs.reg.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table)),
          memo(dbs.memo.OpenRecordset(U(u"主テーブル"), RecordsetType::Table)) {}

    void write(XlsSheet &sheet, int row, const LotKey &lot) {
        if (!SeekLot(reg, lot))
            return; // a lot gone from the register leaves its row empty
        // A Null number leaves this cell empty, unlike the columns written with PutNumber, where
        // Null appears as 0.
        const QVariant seiri = reg.Value(U(u"整理番号"));
        if (!seiri.isNull())
            sheet.SetNumber(row, 0, Nz_Num(seiri));
        PutText(sheet, row, 1, PrefLotNumberText(lot.lotNo, lot.lotNo1, lot.lotNo2));
        PutText(sheet, row, 3, reg, U(u"所在地番"));
        PutText(sheet, row, 4, convYotoKubunName(Nz_Str(reg.Value(U(u"用途区分")))));
        // The price and sub tables are searched separately, so a lot missing from either still
        // gets its register columns.
        if (SeekLot(memo, lot))
            putColumns(sheet, row, memo, std::begin(kMemoColumns), std::end(kMemoColumns));
        putColumns(sheet, row, reg, std::begin(kRegisterColumns), std::end(kRegisterColumns));
        if (SeekLot(sub, lot))
            PutText(sheet, row, 44, sub, U(u"対象その他特記"));
        PutText(sheet, row, 45, reg, U(u"担当鑑定士"));
        PutNumber(sheet, row, 46, reg, U(u"緯度"));
        PutNumber(sheet, row, 47, reg, U(u"経度"));
    }
};

} // namespace

// The position in the list is the sheet column, so the 48 headings must keep step with the column
// numbers used by PriceListRows: 道路幅員 is entry 11, as in kRegisterColumns. The list is built at
// the first call and the reference stays valid afterwards.
const QStringList &PriceListBookHeaders() {
    static const QStringList headers = {
        U(u"整理番号"),     U(u"標準宅地番号"), U(u"適用地区"),     U(u"字名地番"),     U(u"用途地区"),
        U(u"今回標準価格A"), U(u"前回標準価格B"), U(u"今回鑑定価格C"), U(u"前回鑑定価格D"), U(u"A/B"),
        U(u"C/D"),          U(u"道路幅員"),     U(u"道路方位"),     U(u"舗装有無"),     U(u"道路種別"),
        U(u"系統連続性"),   U(u"最寄駅"),       U(u"最寄駅距離"),   U(u"最寄バス停"),   U(u"バス停距離"),
        U(u"上水道"),       U(u"下水道"),       U(u"都市ガス"),     U(u"区域"),         U(u"用途地域"),
        U(u"指定建ぺい率"), U(u"指定容積率"),   U(u"基準建ぺい率"), U(u"基準容積率"),   U(u"標準規模"),
        U(u"標準形状"),     U(u"標準間口"),     U(u"標準奥行"),     U(u"標準高低差"),   U(u"標準接面関係"),
        U(u"標準的使用"),   U(u"規模"),         U(u"形状"),         U(u"間口"),         U(u"奥行"),
        U(u"高低差"),       U(u"接面関係"),     U(u"利用の現況"),   U(u"最有効使用"),   U(u"備考"),
        U(u"鑑定士"),       U(u"緯度"),         U(u"経度"),
    };
    return headers;
}

// Null is written as 0, so the cell is filled in either case.
void PutNumber(XlsSheet &sheet, int row, int col, const Recordset &rs, const QString &field) {
    sheet.SetNumber(row, col, Nz_Num(rs.Value(field)));
}

void PutText(XlsSheet &sheet, int row, int col, const QString &text) {
    sheet.SetText(row, col, text);
}

// Null becomes an empty text here.
void PutText(XlsSheet &sheet, int row, int col, const Recordset &rs, const QString &field) {
    sheet.SetText(row, col, Nz_Str(rs.Value(field)));
}

void RunPrefBook(const PrefExportRequest &request, const PrefBookKind &kind) {
    if (request.lots.empty()) {
        MsgBox(U(u"出力対象が選択されていません。"), vbExclamation);
        return;
    }
    if (MsgBox(kind.title + U(u"を作成しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // The code comes from the title page: it names a file in the output folder and nothing else.
    const QString fileName = request.municipalityCode + kind.title + QStringLiteral(".xls");
    if (!IsPlainFileName(fileName)) {
        MsgBox(U(u"市区町村コード「") + request.municipalityCode + U(u"」にファイル名に使えない文字があるため、") +
                   kind.title + U(u"を作成できません。"),
               vbExclamation);
        return;
    }
    // Unlike the register and the price file, the rate list is not created when it is missing.
    const QString ratePath = workFilePath(request, QStringLiteral("SI_OPT_006.MDB"));
    if (kind.withRateList && !FileExists(ratePath))
        return;

    // Declared outside the try block so that the handler can close the databases and the book can
    // still be saved after it.
    PrefBookDbs dbs;
    QString target;
    XlsBook book;
    try {
        const long no = long(request.municipalityNo);
        // The chain stops at the first database that is refused, so the later ones are neither
        // opened nor created.
        const bool opened =
            (!kind.withRateList || DB_Open(dbs.rate, ratePath)) &&
            openOrCreate(dbs.reg, workFilePath(request, RegisterDbFileName(no)), CreateDb_H) &&
            openOrCreate(dbs.memo, workFilePath(request, MemoPriceDbFileName(no, MemoPriceDb::M)), CreateDb_M);
        if (!opened) {
            closeAll(dbs); // the opener has told why
            return;
        }
        target = ResolvePath(AddBackslash(request.outFolder) + fileName);
        // Asked before the rows are read, so that a refusal does not cost the user the wait.
        if (FileExists(target) &&
            MsgBox(U(u"同名のファイルが存在します。") + kind.title + U(u"を上書きしてもよいですか？"),
                   vbOKCancel | vbQuestion) != vbOK) {
            closeAll(dbs);
            return;
        }
        XlsSheet *sheet = book.AddSheet(kind.title);
        if (!sheet) {
            closeAll(dbs);
            MsgBox(U(u"エクセルファイルが開けませんでした。"), vbExclamation);
            return;
        }
        // Ends with the try block, so the normal pointer is back before the handler shows its
        // message.
        HourglassCursor wait;
        for (int c = 0; c < kind.headers.size(); ++c)
            sheet->SetText(0, c, kind.headers.at(c));
        // Called only now because it may open recordsets on the databases. The writer is local to
        // the try block, so what it holds is released before closeAll runs.
        PrefBookRowWriter writeLot = kind.open(dbs);
        // Row 0 holds the headings, so the third lot goes to row 3. The counter advances for a lot
        // that is not found as well, which keeps the rows in step with the selection.
        int row = 1;
        for (const LotKey &lot : request.lots)
            writeLot(*sheet, row++, lot); // a lot found nowhere still takes its row
    } catch (const DbError &e) {
        closeAll(dbs);
        MsgBox(kind.title + U(u"を作成できませんでした。") + kCrLf + e.description, vbExclamation);
        return;
    }
    // The sheet already holds all values, so the databases need not stay open during the save.
    closeAll(dbs);

    QString error;
    bool saved = false;
    {
        // Has a block of its own so that the hourglass is gone before either of the message boxes
        // below.
        HourglassCursor wait;
        saved = book.Save(target, &error);
    }
    if (!saved) {
        // The workbook is written here, not by a spreadsheet program: a failed save is told as a failed open was.
        MsgBox(U(u"エクセルファイルが開けませんでした。") + kCrLf + error, vbExclamation);
        return;
    }
    if (MsgBox(U(u"エクセル出力が完了しました。") + kCrLf + kCrLf + U(u"出力したフォルダを開きますか？"),
               vbOKCancel | vbInformation) == vbOK)
        ExploreFolder(nullptr, request.outFolder); // the desktop opener needs no owner window
}

void ExportPriceList(const PrefExportRequest &request) {
    PrefBookKind kind;
    kind.title = U(kPriceListBookTitle);
    kind.headers = PriceListBookHeaders();
    kind.open = [](PrefBookDbs &dbs) -> PrefBookRowWriter {
        // Shared ownership lets copies of the returned writer use one set of open recordsets,
        // closed when the last copy goes. Opening them here saves reopening three tables for each
        // lot.
        auto rows = std::make_shared<PriceListRows>(dbs);
        return [rows](XlsSheet &sheet, int row, const LotKey &lot) { rows->write(sheet, row, lot); };
    };
    RunPrefBook(request, kind);
}

} // namespace doza
