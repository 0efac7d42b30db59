// Removing stored data from the case data list: the ticked cases or points, and the direction item of the
// standardization sheet of every transaction or indirect-method case.
#include <QMap>
#include <algorithm>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/IndirectCard.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/indirect/IndirectGrids.h"
#include "cases/points/PointCard.h"
#include "cases/transaction/CorrectionPages.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::batch {

namespace {

constexpr double kDirectionCode = 1144;

// Jirei_Data_Del, and K01_DEL on a point list: each case (point) deleted as one unit. The dispatcher asks first
// and afterwards empties the calling card and runs the last search again.
void DeleteCommand(DataListState &s) {
    if (!s.kind || !ListFileExists(s))
        return;
    if (!s.kind->point) {
        RunDirectEdits(s, QString(),
                       [&](Database &db, const ListRowKey &key) { return DeleteCaseRows(db, *s.kind, key); });
        return;
    }
    CardBatchRun keepOpen;
    const QString kind = s.kindName;
    WalkTicked(s, kWorking, QString(), [&](int, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        return KJN_DeletePoint(kind, ToPointKey(key)) ? RowOutcome::Changed : RowOutcome::Failed;
    });
}

struct DirectionSheet {
    CaseCardSession *session;
    int page;
    const char *valueTable;
    bool (*deleteRow)(CardBuffer &card, int row);
};

bool DeleteT01Row(CardBuffer &card, int row) {
    return DeleteHoseiRow(card, row);
}
bool DeleteS02Row(CardBuffer &card, int row) {
    bool rowQuestion = true;
    DeleteHoseiRow(card, row, rowQuestion);
    return true;
}

// 方位補正ｶｯﾄ: every case of the caller's kind, not only the ticked ones. Each case is changed on its card and
// saved at once, so a case is either cut or as it was.
void DirectionCutCommand(DataListState &s) {
    const QString form = CallerForm(s);
    std::optional<DirectionSheet> sheet;
    if (form == u"SI_T01")
        sheet = DirectionSheet{&transactionCardSession(), 4, "取引宅地２", DeleteT01Row};
    else if (form == u"SI_S02")
        sheet = DirectionSheet{&indirectCardSession(), 8, "間接法２", DeleteS02Row};
    else
        return;
    if (MsgBox(QStringLiteral("全事例の標準化補正の方位補正をカットします。よろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    if (!s.SaveCallerCard()) {
        MsgBox(s.ShownNotSavedMessage(), vbExclamation);
        return;
    }
    const QString path = sheet->session->OwnPath();
    if (!FileExists(path))
        return;

    // The marked sheet rows by case, in the order the cases come; each case's rows bottom first, so that a
    // deletion does not move a row still to be deleted.
    std::vector<CaseKey> cases;
    std::vector<std::vector<int>> rows;
    int count = 0;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 管理１, 管理２, 値番号 FROM ") +
                                            QString::fromUtf8(sheet->valueTable) +
                                            QStringLiteral(" WHERE 頁番号 = ? AND 値番号 > 100 AND 値 = ?"),
                                        RecordsetType::Snapshot, {double(sheet->page), kDirectionCode});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const long number = long(Nz_Num(rs.Value(QStringLiteral("値番号"))));
            if (number % 100 != 2)
                continue;
            const CaseKey key{Nz_Str(rs.Value(QStringLiteral("管理１"))), Nz_Num(rs.Value(QStringLiteral("管理２")))};
            auto it = std::find(cases.begin(), cases.end(), key);
            if (it == cases.end()) {
                cases.push_back(key);
                rows.emplace_back();
                it = cases.end() - 1;
            }
            rows[it - cases.begin()].push_back(int((number - 2) / 100));
            ++count;
        }
    });
    CardBatchRun keepOpen;
    for (size_t i = 0; i < cases.size(); ++i) {
        std::sort(rows[i].rbegin(), rows[i].rend());
        EditThroughCard(*sheet->session, cases[i], [&](CardBuffer &card) {
            for (int row : rows[i])
                if (row >= 1 && row <= 12)
                    sheet->deleteRow(card, row);
        });
    }
    MsgBox(count ? QStringLiteral("該当事例") + QString::number(count) + QStringLiteral("件を処理しました！")
                 : QStringLiteral("該当事例はありませんでした。"),
           vbInformation);
}

} // namespace

void RegisterDeleteCommands() {
    RegisterListCommand(QStringLiteral("ID_データ削除"), DeleteCommand);
    RegisterListCommand(QStringLiteral("ID_方位補正ｶｯﾄ"), DirectionCutCommand);
}

} // namespace doza::batch
