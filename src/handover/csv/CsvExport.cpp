#include "handover/csv/CsvExport.h"

#include <QFileInfo>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

QString CsvPlainNumber(double value) {
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // Whole numbers are most of the stored values: their digits need no rounding to 15 places.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    const QString text = CStr(value);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    // CStr's exponent form at the far ends: spell its digits out.
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf(u'.');
    QString digits = mantissa;
    digits.remove(u'.');
    const int intDigits = int(point < 0 ? mantissa.size() : point) + exponent;
    QString out;
    if (intDigits <= 0) {
        out = QStringLiteral("0.") + QString(-intDigits, u'0') + digits;
    } else if (intDigits >= digits.size()) {
        out = digits + QString(intDigits - digits.size(), u'0');
    } else {
        out = digits.left(intDigits) + u'.' + digits.mid(intDigits);
    }
    return negative ? u'-' + out : out;
}

QString CsvPlusMinusText(const QString &stored) {
    if (stored.isEmpty())
        return QString();
    double v = Val(stored);
    if (v != 0) {
        // The difference carries the decimals the stored value has in 15 digits, not the binary rest of
        // the subtraction (100.05 stays 0.05 and rounds to 0.1).
        const int whole = std::abs(v) < 1 ? 1 : int(std::floor(std::log10(std::abs(v)))) + 1;
        const int decimals = std::clamp(15 - whole, 0, 15);
        v = QString::number(v - 100, 'f', decimals).toDouble();
    }
    QString text = VbFormat(v, QStringLiteral("0.0"));
    if (text == u"-0.0")
        text = QStringLiteral("0.0");
    return text;
}

QString CsvItemValueText(const QVariant &value, CsvItemForm form) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (form) {
    case CsvItemForm::Text:
        return Nz_Str(value);
    case CsvItemForm::Number:
        return CsvPlainNumber(Nz_Num(value));
    case CsvItemForm::PlusMinus:
        return CsvPlusMinusText(CsvPlainNumber(Nz_Num(value)));
    }
    return QString();
}

namespace {

// A refused open: DB_Open has shown the error box with the path already.
struct OpenRefused {};

void openOrThrow(Database &db, const QString &path) {
    if (!DB_Open(db, path))
        throw OpenRefused{};
}

// One table of the lot's other rows, sought by the lot key on IDX1; none when its database is missing.
struct SoughtTable {
    Database own; // empty when the table lies in a database the run holds anyway
    Recordset rs;
    bool open = false;
    bool found = false;

    void openTable(const QString &path, const QString &table) {
        if (!FileExists(path))
            return;
        openOrThrow(own, path);
        useTable(own, table);
    }
    void useTable(Database &db, const QString &table) {
        rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        open = true;
    }
    void seek(const QVariantList &key) {
        found = false;
        if (!open)
            return;
        rs.Seek(QStringLiteral("="), key);
        found = !rs.NoMatch();
    }
    void close() {
        if (rs.IsOpen())
            rs.Close();
        if (own.IsOpen())
            DB_Close(own);
        open = false;
    }
};

// A mapping row resolved once for the run: the item and, for a source row, the field's ordinal.
struct Column {
    const CsvExportItem *item = nullptr;
    int ordinal = -1;
};

ErrInfo subscriptError() {
    return ErrInfo{9, QStringLiteral("インデックスが有効範囲にありません。")};
}

// The item a mapping cell names, or nullptr when it names none (empty, 0, above 114, not whole).
const CsvExportItem *itemOfCell(const QString &cell) {
    const double n = Val(cell);
    if (n != std::floor(n))
        return nullptr;
    return CsvExportItemAt(int(n));
}

int fieldOrdinal(const Recordset &rs, const char *field) {
    const int ordinal = rs.FieldIndex(U(field));
    if (ordinal < 0)
        throw ErrInfo{3265, QStringLiteral("この コレクションには項目がありません。")};
    return ordinal;
}

struct TitleOfRun {
    double code = 0;
    QString name;
};

std::optional<TitleOfRun> readTitle(const QString &path) {
    Database db;
    openOrThrow(db, path);
    std::optional<TitleOfRun> title;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        if (!rs.NoMatch())
            title = TitleOfRun{Nz_Num(rs.Value(U("市区町村コード№"))), Nz_Str(rs.Value(U("市区町村コード")))};
        rs.Close();
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    return title;
}

} // namespace

CsvExportResult RunCsvExport(const CsvExportRequest &request, QString *writtenFile) {
    const QString work = request.workFolder;
    auto inWork = [&](const QString &name) { return ResolvePath(AddBackslash(work) + name); };
    ClsTextFile out;
    Database reg;
    Recordset lots;
    SoughtTable sub, memo, rates;
    auto closeAll = [&] {
        out.CloseText();
        sub.close();
        memo.close();
        rates.close();
        if (lots.IsOpen())
            lots.Close();
        if (reg.IsOpen())
            DB_Close(reg);
    };
    try {
        if (!FolderExists(request.outputFolder))
            MakeFolderTree2(request.outputFolder);
        const std::optional<TitleOfRun> title = readTitle(inWork(QStringLiteral("SI_01.MDB")));
        if (!title)
            return CsvExportResult::NoTitle;
        const long c = long(title->code);
        const QString regPath = inWork(RegisterDbFileName(c));
        if (!FileExists(regPath))
            return CsvExportResult::Completed;
        openOrThrow(reg, regPath);
        // The name is bound, so no quote in it can change the query.
        lots = reg.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 市区町村№ = ? AND 市区町村 = ? "
                                   "ORDER BY 市区町村№, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                                 RecordsetType::Snapshot, {title->code, title->name});

        // A name that would lead the file out of the output folder is refused.
        if (title->name.contains(u'/') || title->name.contains(u'\\') || title->name.contains(QChar(0)))
            throw ErrInfo{52, QStringLiteral("ファイル名または番号が不正です。")};
        const QString file = AddBackslash(request.outputFolder) + CStr(c) + u'_' + title->name + QStringLiteral(".csv");
        // The lines are made whole before the file is touched, so that a text CP932 cannot hold is named and the
        // old file is left as it was; an error while reading writes what was made so far.
        QString text;
        QString line;
        UncarriedTexts uncarried;
        QString where;
        // Quotes doubled for the import's reader; line breaks as they stand, so that a lone CR or LF comes back.
        auto put = [&](const QString &value, int i, bool last) {
            uncarried.checkCharacters(where, request.headers.value(i), value);
            AppendCsvQuoted(value, line, CsvLineBreaks::Keep);
            line += last ? u"\r\n" : u",";
        };
        auto flush = [&] {
            text += line;
            line.clear();
        };
        auto writeOut = [&] {
            if (FileExists(file))
                KillFile(ResolvePath(file));
            if (!out.WriteOpenText(file, true))
                throw ErrInfo{75, QStringLiteral("パス名が無効です。")};
            if (writtenFile)
                *writtenFile = file;
            QIODevice *device = TextFileDevice(out.fileNo());
            if (!device)
                throw ErrInfo{75, QStringLiteral("パス名が無効です。")};
            const QByteArray bytes = ToCp932(text);
            if (device->write(bytes) != bytes.size())
                throw ErrInfo{57, QStringLiteral("デバイス I/O エラーです。")};
        };
        const int n = int(request.itemNumbers.size());
        if (request.headerLine) {
            where = QStringLiteral("見出し行");
            for (int i = 0; i < n; ++i)
                put(request.headers.value(i), i, i == n - 1);
            flush();
        }

        sub.useTable(reg, QStringLiteral("サブテーブル"));
        memo.openTable(inWork(MemoPriceDbFileName(c, MemoPriceDb::M)), QStringLiteral("主テーブル"));
        rates.openTable(inWork(QStringLiteral("SI_OPT_006.MDB")), QStringLiteral("サブテーブル"));

        std::vector<Column> columns(n);
        for (int i = 0; i < n; ++i) {
            Column &col = columns[i];
            col.item = itemOfCell(request.itemNumbers.at(i));
            if (!col.item)
                continue; // reported when the run comes to its field
            switch (col.item->source) {
            case CsvItemSource::R:
                col.ordinal = fieldOrdinal(lots, col.item->field);
                break;
            case CsvItemSource::S:
                col.ordinal = fieldOrdinal(sub.rs, col.item->field);
                break;
            case CsvItemSource::M:
                if (memo.open)
                    col.ordinal = fieldOrdinal(memo.rs, col.item->field);
                break;
            case CsvItemSource::T:
                if (rates.open)
                    col.ordinal = fieldOrdinal(rates.rs, col.item->field);
                break;
            case CsvItemSource::Screen:
                break;
            }
        }

        // A rate column repeats a few values over thousands of lots: each value's text is worked out once.
        std::unordered_map<quint64, QString> plusMinusTexts;
        auto valueText = [&](const QVariant &v, CsvItemForm form) {
            if (form != CsvItemForm::PlusMinus || !v.isValid() || v.isNull())
                return CsvItemValueText(v, form);
            auto [it, added] = plusMinusTexts.try_emplace(std::bit_cast<quint64>(Nz_Num(v)));
            if (added)
                it->second = CsvItemValueText(v, form);
            return it->second;
        };
        try {
            for (; !lots.IsEOF(); lots.MoveNext()) {
                const LotKey lotKey = LotKeyOfRow(lots);
                const QVariantList key = lotKey.Values();
                where = LotLabel(lotKey.lotNo, lotKey.lotNo1, lotKey.lotNo2, QStringLiteral("－"));
                sub.seek(key);
                memo.seek(key);
                rates.seek(key);
                for (int i = 0; i < n; ++i) {
                    const Column &col = columns[i];
                    if (!col.item)
                        throw subscriptError();
                    QString value;
                    switch (col.item->source) {
                    case CsvItemSource::Screen:
                        value = request.prefectureText;
                        break;
                    case CsvItemSource::R:
                        value = valueText(lots.Value(col.ordinal), col.item->form);
                        break;
                    case CsvItemSource::S:
                    case CsvItemSource::M:
                    case CsvItemSource::T: {
                        const SoughtTable &t = col.item->source == CsvItemSource::S   ? sub
                                               : col.item->source == CsvItemSource::M ? memo
                                                                                      : rates;
                        if (t.found)
                            value = valueText(t.rs.Value(col.ordinal), col.item->form);
                        break;
                    }
                    }
                    put(value, i, i == n - 1);
                }
                flush();
            }
        } catch (...) {
            // The fields before the failing one stay in the file, as a field-by-field writer leaves them.
            if (uncarried.isEmpty()) {
                try {
                    flush();
                    writeOut();
                } catch (...) {
                }
            }
            throw;
        }
        if (!uncarried.isEmpty()) {
            closeAll();
            MsgBox(uncarried.message(QFileInfo(file).fileName()), vbExclamation);
            return CsvExportResult::Uncarried;
        }
        writeOut();
        closeAll();
        return CsvExportResult::Completed;
    } catch (const OpenRefused &) {
        closeAll();
    } catch (const ErrInfo &e) {
        closeAll();
        ShowErrorBox(e);
    } catch (const DbError &e) {
        closeAll();
        ShowErrorBox(e);
    } catch (const TextFileError &e) {
        closeAll();
        ShowErrorBox(e.number, e.description);
    } catch (const std::exception &e) {
        closeAll();
        ShowErrorBox(5, QString::fromLocal8Bit(e.what()));
    }
    return CsvExportResult::Failed;
}

} // namespace doza
