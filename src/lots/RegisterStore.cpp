#include "lots/RegisterStore.h"

#include <QDir>
#include <optional>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/MissingDataQuestion.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/DrawingRecords.h"
#include "lots/LotRecompute.h"
#include "lots/LotTransaction.h"
#include "maps/DrawingDb.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/RegisterDb.h"

namespace doza {

RegisterEntry &registerEntry() {
    static RegisterEntry entry;
    return entry;
}

void ResetRegisterEntry() {
    registerEntry() = RegisterEntry{};
}

namespace {

int DrawingLotNoLength() {
    for (const TableColumnDef &c : kHyotakuColumns)
        if (qstrcmp(c.name, "F_NUMBER1") == 0)
            return c.length;
    return 0;
}

} // namespace

int LotNoEntryBytes() {
    return DrawingLotNoLength();
}

bool LotNoFitsEntry(const QString &lotNo) {
    return Cp932ByteLength(lotNo) <= DrawingLotNoLength();
}

bool LotNoFitsFiles(const QString &lotNo) {
    return lotNo.size() <= DrawingLotNoLength();
}

QString LotNoTooLongMessage() {
    const int bytes = DrawingLotNoLength();
    return QStringLiteral("標準宅地番号は、半角%1文字（全角%2文字）以内で入力して下さい。").arg(bytes).arg(bytes / 2);
}

namespace {

enum class SaveOutcome {
    Saved,
    NothingToSave, // empty register key, or a missing register in batch mode
    Refused,       // no municipality number, or a lot number the files cannot hold: the user was told
    Failed,        // the save was rolled back and the user was told
};

const QString kMainTable = QStringLiteral("主テーブル");
const QString kSubTable = QStringLiteral("サブテーブル");

QString FieldName(const RegisterItem &item) {
    return QString::fromUtf8(item.field);
}

bool IsKeyField(const RegisterItem &item) {
    return (item.flags & regKey) != 0;
}

LotKey KeyOfInputs(const RegisterRecord &inputs) {
    return LotKey::FromInputs(inputs.Number(0), inputs.Text(0), inputs.Text(1), inputs.Number(2), inputs.Number(3));
}

void CreateRegisterFile(const QString &path) {
    Database db;
    CreateDb_H(workFile().glFileNo, path, db, QFileInfo(path).fileName(), false);
}

// --- saving ---

void WriteRegisterRows(Database &db, const RegisterEntry &entry, const LotKey &key, bool copyMode) {
    Recordset main = db.OpenRecordset(kMainTable, RecordsetType::Table);
    const bool existing = SeekLot(main, key);
    if (existing)
        main.Edit();
    else
        main.AddNew();
    WriteLotKey(main, key);
    const bool keepOwn = copyMode && existing;
    for (const RegisterItem &item : RegisterItems()) {
        if (item.table != RegTable::Main || IsKeyField(item))
            continue;
        if (keepOwn && (item.flags & regCopyKept))
            continue;
        if (copyMode && !existing && item.input == RegInput::Number && item.index == 1) {
            main.SetValue(FieldName(item), 0.0); // 標準宅地番号№ of a lot made by a copy
            continue;
        }
        main.SetValue(FieldName(item), entry.inputs.FieldValue(item));
    }
    main.Update();
    main.Close();

    Recordset sub = db.OpenRecordset(kSubTable, RecordsetType::Table);
    if (SeekLot(sub, key))
        sub.Edit();
    else
        sub.AddNew();
    WriteLotKey(sub, key);
    for (const RegisterItem &item : RegisterItems())
        if (item.table == RegTable::Sub)
            sub.SetValue(FieldName(item), entry.inputs.FieldValue(item));
    sub.Update();
    sub.Close();
}

SaveOutcome SaveLot(RegisterEntry &entry, qint16 copyMode) {
    const LotKey key = entry.registerKey;
    const bool batch = workFile().gvBatchMode == 1;
    // An empty key is never written, batch or not.
    if (key.IsEmpty())
        return SaveOutcome::NothingToSave;
    if (!batch && key.shikuNo == 0) {
        MsgBox(QStringLiteral("市区町村コードを入力して下さい！"), vbExclamation);
        return SaveOutcome::Refused;
    }
    // The drawing row could not take it: the whole save would fail in the files.
    if (!LotNoFitsFiles(key.lotNo)) {
        MsgBox(LotNoTooLongMessage(), vbExclamation);
        return SaveOutcome::Refused;
    }
    if (gtSettings().PrintStyleNo == 2 && entry.beforeSave)
        entry.beforeSave();

    const QString path = RegisterDbPath(key.shikuNo);
    if (batch && !FileExists(path))
        return SaveOutcome::NothingToSave;
    // A file the opener refused has been reported by it; anything else is reported here. Either way the
    // scope rolls every file back, so the lot stays as it was everywhere.
    const long refusedBefore = DB_RefusedOpens();
    try {
        LotTransaction save;
        Database *db = save.Open(path, batch ? std::function<void(const QString &)>() : CreateRegisterFile);
        if (!db)
            throw DbError::make(dberr::CannotOpen, path);
        WriteRegisterRows(*db, entry, key, copyMode == -1);
        SyncLotToDrawingDb(entry);
        RecomputeLot(key, 0);
        // A file of the chain that its opener refused is skipped by the chain: that lot is not saved whole.
        if (!save.Commit())
            return SaveOutcome::Failed;
    } catch (const DbError &e) {
        if (DB_RefusedOpens() == refusedBefore)
            ShowErrorBox(e);
        return SaveOutcome::Failed;
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// --- loading ---

// The lot's field values in item order (the remark texts null when the lot has no サブテーブル row).
std::vector<QVariant> ReadRows(const Recordset &main, const Recordset *sub) {
    std::vector<QVariant> values;
    values.reserve(RegisterItems().size());
    for (const RegisterItem &item : RegisterItems()) {
        const Recordset *rs = item.table == RegTable::Sub ? sub : &main;
        values.push_back(rs ? rs->Value(FieldName(item)) : QVariant());
    }
    return values;
}

void FillInputs(RegisterEntry &entry, const std::vector<QVariant> &values) {
    RegisterRecord &in = entry.inputs;
    size_t at = 0;
    for (const RegisterItem &item : RegisterItems()) {
        const QVariant &value = values[at++];
        if (item.input == RegInput::Combo) {
            const QString text = Nz_Str(value);
            in.SetFarmland(entry.farmlandEntries.contains(text) ? text : QString());
            continue;
        }
        in.SetFieldValue(item, value);
        if (item.input == RegInput::Number && item.index == 9)
            in.SetNumber(kAreaEchoIndex, in.Number(9));
    }
}

// The question about a lot the register does not hold, and what the answer does. A missing register file asks it
// ending in 「？」, a missing row without it.
void AskAboutMissingLot(RegisterEntry &entry, const LotKey &previous, MissingDataMark mark) {
    Beep();
    const int answer = MsgBox(MissingDataQuestion(LotKeyText(entry.registerKey), mark), vbYesNoCancel | vbQuestion);
    if (answer == vbYes) {
        entry.keptForNewKey = true;
        return;
    }
    if (answer == vbNo) {
        ClearLotRecordScreen(entry, 1);
        return;
    }
    RegisterRecord &in = entry.inputs;
    if (previous.shikuNo != 0)
        in.SetNumber(0, previous.shikuNo);
    if (!previous.shiku.isEmpty())
        in.SetText(0, previous.shiku);
    in.SetText(1, previous.lotNo);
    in.SetNumber(2, previous.lotNo1);
    in.SetNumber(3, previous.lotNo2);
    entry.registerKey = previous;
}

void LoadLot(RegisterEntry &entry, bool autoSave) {
    const bool batch = workFile().gvBatchMode == 1;
    // A save that failed keeps the inputs: loading over them would lose what was typed.
    if (autoSave && !batch && entry.saved == 0 && SaveLot(entry, 0) == SaveOutcome::Failed)
        return;

    entry.keptForNewKey = false;
    const LotKey previous = entry.registerKey;
    const LotKey key = KeyOfInputs(entry.inputs);
    entry.registerKey = key;
    if (key.IsEmpty())
        return;

    const QString path = RegisterDbPath(key.shikuNo);
    if (!FileExists(path) && !batch) {
        try {
            CreateRegisterFile(path);
        } catch (const DbError &) {
            // Answered by the question below.
        }
    }
    if (!FileExists(path)) {
        if (!batch)
            AskAboutMissingLot(entry, previous, MissingDataMark::Question);
        return;
    }

    // Read whole before anything is shown: a failure leaves the screen and the register key as they were, so
    // that no later save writes the lot shown under the new key.
    std::optional<std::vector<QVariant>> row;
    LotKey stored;
    try {
        const bool opened = WithOpenDatabase(path, [&](Database &db) {
            Recordset main = db.OpenRecordset(kMainTable, RecordsetType::Table);
            if (SeekLot(main, key)) {
                stored = LotKeyOfRow(main);
                Recordset sub = db.OpenRecordset(kSubTable, RecordsetType::Table);
                const bool hasSub = SeekLot(sub, key);
                row = ReadRows(main, hasSub ? &sub : nullptr);
                sub.Close();
            }
            main.Close();
        });
        if (!opened) {
            entry.registerKey = previous;
            return;
        }
    } catch (const DbError &e) {
        entry.registerKey = previous;
        ShowErrorBox(e, path);
        return;
    }
    const bool found = row.has_value();
    if (found) {
        // The register matches key texts regardless of width; saving under the spelling it holds keeps the lot
        // one lot in every file (the drawing database compares them exactly).
        entry.registerKey = stored;
        FillInputs(entry, *row);
    }
    if (!found && !batch)
        AskAboutMissingLot(entry, previous, MissingDataMark::None);
    entry.tokyoCaption = TokyoParcelsCaption(entry.registerKey);
}

// The lots of a register in register order.
std::vector<LotKey> LotsInRegisterOrder(const QString &path) {
    std::vector<LotKey> lots;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral(
                "SELECT 市区町村№, 市区町村, 整理番号, 標準宅地番号№, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ "
                "FROM 主テーブル ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号№, 標準宅地番号, "
                "標準宅地番号１, 標準宅地番号２"),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            lots.push_back(LotKeyOfRow(rs));
        rs.Close();
    });
    return lots;
}

} // namespace

QString TokyoParcelsCaption(const LotKey &key) {
    if (gtSettings().PrintStyleNo != 3)
        return QString();
    double parcels = 0;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_OPT_13.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
        if (SeekLot(rs, key))
            parcels = Nz_Num(rs.Value(QStringLiteral("筆数")));
        rs.Close();
    });
    return parcels == 0 ? QString() : QStringLiteral("外") + CStr(parcels) + QStringLiteral("筆");
}

void ShowKeyInInputs(RegisterRecord &inputs, const LotKey &key) {
    inputs.SetNumber(0, key.shikuNo);
    inputs.SetText(0, key.shiku);
    inputs.SetText(1, key.lotNo);
    inputs.SetNumber(2, key.lotNo1);
    inputs.SetNumber(3, key.lotNo2);
}

void LoadLotRecord(RegisterEntry &entry) {
    LoadLot(entry, true);
}

bool SaveLotRecord(RegisterEntry &entry, qint16 copyMode) {
    return SaveLot(entry, copyMode) == SaveOutcome::Saved;
}

void MoveLotRecord(RegisterEntry &entry, const QString &direction, const LotKey &key, bool saveFirst) {
    if (saveFirst && SaveLot(entry, 0) == SaveOutcome::Failed)
        return;
    const QString path = RegisterDbPath(entry.inputs.Number(0));
    if (!FileExists(path))
        return;
    std::vector<LotKey> lots;
    try {
        lots = LotsInRegisterOrder(path);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return;
    }
    const auto first = QStringLiteral("この標準宅地が最初のデータです");
    const auto at = std::find(lots.begin(), lots.end(), key);
    LotKey target;
    if (at == lots.end()) {
        if (lots.empty()) {
            MsgBox(first, vbInformation);
            return;
        }
        target = lots.front();
    } else if (direction == QLatin1String("next")) {
        if (at + 1 == lots.end()) {
            MsgBox(QStringLiteral("この標準宅地が最後のデータです"), vbInformation);
            return;
        }
        target = *(at + 1);
    } else if (direction == QLatin1String("prev")) {
        if (at == lots.begin()) {
            MsgBox(first, vbInformation);
            return;
        }
        target = *(at - 1);
    } else {
        return;
    }
    ShowKeyInInputs(entry.inputs, target);
    // The lot shown was saved just now, or is to be left unsaved.
    LoadLot(entry, false);
}

void ClearLotRecordScreen(RegisterEntry &entry, qint16 keepKey) {
    RegisterRecord &in = entry.inputs;
    auto repaint = [&] {
        if (entry.repaint)
            entry.repaint();
    };
    if (keepKey == 0) {
        entry.registerKey = LotKey{};
        ShowKeyInInputs(in, LotKey{});
        in.SetNumber(1, 0); // 標準宅地番号№ goes with the key inputs
        repaint();
    }
    for (int i = 4; i <= RegisterLastIndex(RegInput::Number); ++i) {
        if (i == kAreaEchoIndex || FindRegisterItem(RegInput::Number, i)) {
            in.SetNumber(i, 0);
            repaint();
        }
    }
    for (int i = 2; i <= RegisterLastIndex(RegInput::Text); ++i) {
        if (FindRegisterItem(RegInput::Text, i)) {
            in.SetText(i, QString());
            repaint();
        }
    }
    for (int i = 0; i <= RegisterLastIndex(RegInput::Check); ++i)
        in.SetChecked(i, false);

    const TitleInfo &title = titleInfo();
    if (in.Number(0) == 0)
        in.SetNumber(0, title.gdShikuNo);
    if (in.Text(0).isEmpty())
        in.SetText(0, title.gszCityName);
    if (in.Number(7) == 0)
        in.SetNumber(7, title.gdTantoShimeiNo);
    if (in.Text(5).isEmpty())
        in.SetText(5, title.gszTantoShimei);
    in.SetFinal(false);
    entry.tokyoCaption.clear();
    if (entry.cleared)
        entry.cleared(keepKey == 0);
}

void SyncLotToDrawingDb(const RegisterEntry &entry) {
    const QString path = LotFilePath(QStringLiteral("GenkyoMap.mdb"));
    LotTransaction scope;
    Database *db = scope.Open(path, [](const QString &file) {
        MakeFolderTree(QFileInfo(file).path());
        GenkyoDB_Create(file);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);

    const LotKey &key = entry.registerKey;
    const RegisterRecord &in = entry.inputs;
    ClsTHyotaku row;
    row.Clear();
    const QStringList keyNames = ClsTHyotaku::KeyNames();
    const QVariantList keyValues = key.Values();
    for (int i = 0; i < keyNames.size(); ++i)
        row.SetCOLDATA(keyNames[i], keyValues[i]);
    const bool found = row.ReadKey1(*db, keyNames);
    row.SetCOLDATA(QStringLiteral("F_YOTO"), in.Text(3));
    row.SetCOLDATA(QStringLiteral("F_TISEKI"), in.Number(9));
    row.SetCOLDATA(QStringLiteral("F_SYOZAI"), in.Text(6));
    row.SetCOLDATA(QStringLiteral("F_JUKYO"), in.Text(7));
    row.SetCOLDATA(QStringLiteral("F_NAME"), in.Text(8));
    // Written with the record class's statements but run here: its own members swallow the engine's error,
    // and a drawing row that failed must fail the save.
    QVariantList params;
    if (found) {
        qint32 cursor = 0;
        QString sql = QStringLiteral("UPDATE ") + row.TableName() + ClsT_SetClause(row, cursor, params) +
                      QStringLiteral(" WHERE ");
        for (int i = 0; i < keyNames.size(); ++i) {
            sql += (i ? QStringLiteral(" AND ") : QString()) + keyNames[i] + QStringLiteral(" = ?");
            params << keyValues[i];
        }
        db->Execute(sql, params);
    } else {
        row.SetCOLDATA(QStringLiteral("F_SCALE"), 0);
        row.SetCOLDATA(QStringLiteral("F_JYUPAGE"), 0);
        db->Execute(QStringLiteral("INSERT INTO ") + row.TableName() + ClsT_ValuesClause(row, params), params);
    }
    scope.Commit();
}

} // namespace doza
