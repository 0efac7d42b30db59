#include "cases/jarea/JareaImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "exchange/FieldText.h"
#include "maps/MapCoords.h"
#include "platform/archive/ZipArchive.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/image/PictureConvert.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbVariant.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

constexpr int kFieldCount = 18;

// The null-safe reading of a card value: empty is 0, separators dropped, the leading number of the text.
double number(const QString &text) {
    return Nz_Num(QVariant(text));
}

// The first line of the attribute file, split; empty when the file cannot be read or is empty.
QStringList attributeFields(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray line;
    if (!ReadRawLine(file, line) || line.isEmpty())
        return {};
    return SplitQuotedLine(FromCp932(line), QLatin1Char(','));
}

bool isDrawingChoice(const QString &choice) {
    return choice == JareaChoiceLocation() || choice == JareaChoiceTerrain();
}

void upsertValue(Database &db, const QString &kanri1, double kanri2, int page, int item, double value) {
    const QVariantList where{kanri1, kanri2, page, item};
    db.Execute(QStringLiteral("UPDATE [取引宅地２] SET 値=? WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?"),
               QVariantList{value} + where);
    if (db.RecordsAffected() == 0)
        db.Execute(QStringLiteral("INSERT INTO [取引宅地２] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                   where + QVariantList{value});
}

// The retry prompt of the unpacking steps: true to try the step again.
bool retryAfter(int error) {
    Beep();
    const QString text = error == 71 || error == 52
                             ? QStringLiteral("ディスクがセットされていません！")
                             : QStringLiteral("エラー番号 ") + QString::number(error) + QStringLiteral("が発生しました。");
    return MsgBox(text + QStringLiteral(" 継続しますか？"), vbOKCancel | vbQuestion, QStringLiteral("オープンエラー")) ==
           vbOK;
}

// Runs a file step until it succeeds or the user gives up on its retry prompt.
bool withRetry(const std::function<int()> &step) {
    for (;;) {
        const int error = step();
        if (error == kShellOk)
            return true;
        if (!retryAfter(error))
            return false;
    }
}

// Moves a file standing where the folder should be to the trash, then makes the folder.
bool makeFolderInPlaceOfFile(const QString &folder) {
    if (FileExists(folder) && ShellDelete(folder, kShellDeleteFlags) != kShellOk)
        return false;
    return QDir().mkpath(folder);
}

QString withoutSeparator(QString folder) {
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

} // namespace

QString JareaChoiceLocation() {
    return QStringLiteral("位置図");
}
QString JareaChoiceTerrain() {
    return QStringLiteral("地形図");
}
QString JareaChoiceNone() {
    return QStringLiteral("取込まない");
}

QString JareaZipName(const QString &keyText, double keyNumber) {
    return keyText + QLatin1Char('-') + CStr(keyNumber) + QStringLiteral(".zip");
}

void JAREA_ReadAttributes(const QString &csvPath, JareaCaseList &list, int row, const JareaImportOptions &options) {
    const QString database = AddPathSep(JireiDB_Folder()) + QStringLiteral("SI_T01.MDB");
    if (!FileExists(database) || !QFileInfo(csvPath).isFile())
        return;
    QStringList fields = attributeFields(csvPath);
    if (fields.isEmpty())
        return;
    // A line of another length counts as empty: every text empty, every number 0.
    if (fields.size() != kFieldCount)
        fields = QStringList(kFieldCount, QString());
    const auto field = [&](int n) { return fields.at(n - 1); };
    const double prefCode = number(field(5));
    const double cityCode = number(field(6));
    const double lonE7 = number(field(17));
    const double latE7 = number(field(18));
    const double scale22 = isDrawingChoice(options.slot1Choice) ? options.slot1Scale : 0;
    const double scale23 = isDrawingChoice(options.slot2Choice) ? options.slot2Scale : 0;
    const QString kanri1 = list.cell(2, row);
    const double kanri2 = number(list.cell(3, row));

    Database db;
    try {
        QString prefName;
        if (scale22 != 0 || scale23 != 0 || options.coordinates || options.place) {
            if (!DB_Open(db, database))
                return;
            Recordset any = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [取引宅地２]"));
            const bool empty = any.Value(0).toLongLong() == 0;
            any.Close();
            if (empty) {
                DB_Close(db);
                return;
            }
            if (options.coordinates) {
                const struct {
                    double e7;
                    int item;
                    int column;
                } coords[] = {{lonE7, 24, 11}, {latE7, 25, 10}};
                for (const auto &c : coords) {
                    if (c.e7 == 0)
                        continue;
                    const double degrees = Map_RoundHalfUp(c.e7, 7) / 1e7;
                    upsertValue(db, kanri1, kanri2, 3, c.item, degrees);
                    list.setCell(c.column, row, CStr(degrees));
                }
            }
            if (options.place) {
                if (prefCode != 0) {
                    upsertValue(db, kanri1, kanri2, 1, 2, prefCode);
                    prefName = Mst002_Text(prefCode);
                }
                if (cityCode != 0)
                    upsertValue(db, kanri1, kanri2, 1, 3, cityCode);
            }
            if (scale22 != 0)
                upsertValue(db, kanri1, kanri2, 3, 22, scale22);
            if (scale23 != 0)
                upsertValue(db, kanri1, kanri2, 3, 23, scale23);
            DB_Close(db);
        }

        if (!(options.note1 || options.note2 || options.note3 || options.note4 || options.place))
            return;
        QStringList sets;
        QVariantList values;
        const auto set = [&](bool on, const char16_t *name, const QString &value) {
            if (!on)
                return;
            sets << QStringLiteral("[%1]=?").arg(QString::fromUtf16(name));
            values << value;
        };
        set(options.note1, u"特記事項", field(10));
        set(options.note2, u"その他特記事項2項目2", field(11));
        set(options.note3, u"その他特記事項2項目3", field(12));
        set(options.note4, u"備考", field(13) + field(14) + field(15) + field(16));
        set(options.place, u"所在地番", field(8));
        set(options.place, u"地番", field(9));
        if (!DB_Open(db, database))
            return;
        db.Execute(QStringLiteral("UPDATE [取引宅地１] SET %1 WHERE 管理１=? AND 管理２=?").arg(sets.join(u',')),
                   values + QVariantList{kanri1, kanri2});
        const bool found = db.RecordsAffected() > 0;
        DB_Close(db);
        if (found && options.place)
            list.setCell(8, row, prefName + CodePrintText(1, prefCode, cityCode, field(8) + field(9)));
    } catch (const DbError &e) {
        DB_Close(db);
        ShowErrorBox(e, database);
    }
}

bool UnzipToStaging( const QString &zipFolder, const QString &zipName, const QString &stagingFolder) {
    const QString archive = AddPathSep(zipFolder) + zipName;
    if (!FileExists(archive)) {
        MsgBox(AddPathSep(zipFolder) + QStringLiteral("には[") + zipName + QStringLiteral("]は存在しません！"),
               vbExclamation);
        return false;
    }
    HourglassCursor wait;
    const QString staging = withoutSeparator(stagingFolder);
    if (!FolderExists(staging)) {
        if (!makeFolderInPlaceOfFile(staging))
            return false;
    } else if (!QDir(staging).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
               !withRetry([&] { return ShellDelete(AddPathSep(staging) + QStringLiteral("*.*"), kShellDeleteFlags); })) {
        return false;
    }
    if (!withRetry([&] { return ShellCopy(archive, AddPathSep(staging), kShellCopyFlags); }))
        return false;
    const QString copy = AddPathSep(staging) + PathFileName(archive);
    const ZipResult result = ExtractZipArchive(copy, staging, QString());
    if (!result.ok()) {
        MsgBox(RestoreFailedText(archive, result, copy), vbCritical);
        return false;
    }
    return true;
}

void SetJareaDrawing(const QString &source, const QString &target, int column, int row, JareaCaseList &list,
                     bool grey) {
    if (!CopyFileShell(source, target))
        return;
    const QString jpeg = ConvertImageFile(target, 5);
    if (jpeg.isEmpty())
        return;
    ShellDelete(target, kShellDeleteFlags);
    list.setCell(column, row, jpeg);
    if (grey)
        GrayPictureFile(AddPathSep(PathParentPart(target)) + jpeg);
}

bool JareaImport_Run(JareaCaseList &list, const QString &kindText, const JareaImportOptions &options) {
    const QString staging = AddPathSep(AppPath()) + QStringLiteral("TMP");
    if (!FolderExists(staging) && !makeFolderInPlaceOfFile(staging)) {
        MsgBox(staging + QStringLiteral("フォルダが作成できません。"), vbCritical);
        return false;
    }
    const QString zipFolder = options.zipFolder.trimmed();
    const QString caseFolder = AddPathSep(JireiDB_Folder());
    const bool transactions = kindText.trimmed() == QStringLiteral("取引(宅地・見込地)");
    for (int row = 1; row <= list.rows(); ++row) {
        if (!list.ticked(row))
            continue;
        const QString keyText = list.cell(options.keyByCaseNumber ? 6 : 2, row);
        const double keyNumber = number(list.cell(options.keyByCaseNumber ? 7 : 3, row));
        QString zipName = JareaZipName(keyText, keyNumber);
        if (!FileExists(AddPathSep(zipFolder) + zipName)) {
            zipName = JareaZipName(StrConv(keyText, vbNarrow), keyNumber);
            if (!FileExists(AddPathSep(zipFolder) + zipName))
                continue;
        }
        if (!UnzipToStaging(zipFolder, zipName, staging))
            return false;
        const QString base = zipName.left(zipName.size() - 4);
        const QString setFolder = AddPathSep(AddPathSep(staging) + base);
        const struct {
            const QString &choice;
            int column;
        } slots[] = {{options.slot1Choice, 4}, {options.slot2Choice, 5}};
        for (const auto &slot : slots) {
            QString suffix;
            if (slot.choice == JareaChoiceLocation())
                suffix = QStringLiteral("-05.png");
            else if (slot.choice == JareaChoiceTerrain())
                suffix = QStringLiteral("-06.png");
            else
                continue;
            const QString png = setFolder + base + suffix;
            if (FileExists(png))
                SetJareaDrawing(png, caseFolder + PathFileName(png), slot.column, row, list, options.grey);
        }
        // Any of the dialog's ticks lets the case data in, the grey one too: that is what carries the scales
        // when every text is off.
        if (transactions && (options.grey || options.anyText()))
            JAREA_ReadAttributes(setFolder + base + QStringLiteral("-04.csv"), list, row, options);
    }
    return true;
}

} // namespace doza
