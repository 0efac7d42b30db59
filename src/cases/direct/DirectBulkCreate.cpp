/*
 * Creates one direct-method case for each ticked lot from the case on the card. S01_BulkCreate
 * confirms the run, takes the lots from a hook and gives every lot a fresh copy of the template
 * card. CreateCase fills and saves that copy, then AdoptIntoLot enters its key in the lot's
 * record, and the recompute hook follows. The saves share directCardSession(), whose current key
 * changes with each lot, so the template's key is put back before the card is loaded again.
 */
#include "cases/direct/DirectBulkCreate.h"

#include "cases/CaseMasterCommon.h"
#include "cases/CaseTableNames.h"
#include "cases/DirectCard.h"
#include "cases/direct/DirectLotPrefill.h"
#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/IncomeApproachDb.h"

namespace doza {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString KeyText(const CaseKey &key) {
    return key.kanri1 + QStringLiteral("－") + CStr(key.kanri2);
}

// The lot as the income approach's recompute names it.
QString LotLabel(const LotKey &lot) {
    // For lot 本町 with numbers 12 and 3 this gives 本町12－3. With a second number of 0 the dash and
    // the number are both left out.
    QString label = lot.lotNo + VbFormat(lot.lotNo1, QStringLiteral("######"));
    if (lot.lotNo2 != 0)
        label += QStringLiteral("－") + VbFormat(lot.lotNo2, QStringLiteral("######"));
    return label;
}

// The created case becomes the lot's direct-method case in SI_06.MDB; an adopted case is replaced.
void AdoptIntoLot(const LotKey &lot, const CaseKey &key) {
    LotTransaction save;
    Database *db = save.Open(LotFilePath(QStringLiteral("SI_06.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_06(workFile().glFileNo, path, created);
    });
    if (!db)
        return; // the opener has told the user
    Recordset &rs = save.Table(db, QStringLiteral("主テーブル"));
    // An existing record is edited, so its other fields stay. A new one has its fields cleared
    // first, and that must come before WriteLotKey, or the key just written would be lost.
    if (SeekLot(rs, lot)) {
        rs.Edit();
    } else {
        rs.AddNew();
        Dbc_ClearFields(rs);
    }
    WriteLotKey(rs, lot);
    rs.SetValue(QStringLiteral("算定方法"), 1);
    rs.SetValue(QStringLiteral("直管理"), key.kanri1);
    rs.SetValue(QStringLiteral("直番号"), key.kanri2);
    rs.Update();
    save.Commit();
}

// Fills the card for the lot and stores it; nullopt when the lot has no register record (no key of its own).
std::optional<CaseKey> CreateCase(CaseCardSession &session, CardBuffer &card, const LotKey &lot) {
    const std::optional<CaseKey> key = S01_LotPrefill(card, lot);
    if (!key)
        return key;
    SI_S01_GET_SI_02(card);
    // Save is given the card but no key, so the session must already name the new case.
    session.current = *key;
    if (session.Save(card) != CaseSaveResult::Saved)
        return std::nullopt;
    // Adoption waits for a successful save, so the lot is never pointed at a case that was not
    // stored.
    AdoptIntoLot(lot, *key);
    return key;
}

} // namespace

std::vector<S01BulkLot> S01_TickedLots(const GridModel &picker) {
    std::vector<S01BulkLot> lots;
    for (int row = 1; row <= picker.MaxRows(); ++row)
        if (picker.GetText(1, row) == QLatin1String("1"))
            lots.push_back(
                {RTrimBlanks(picker.GetText(3, row)), Val(picker.GetText(4, row)), Val(picker.GetText(5, row))});
    return lots;
}

int S01_BulkCreate(const S01BulkHooks &hooks) {
    CaseCardSession &session = directCardSession();
    // Taken as a copy, because CreateCase overwrites session.current for each lot.
    const CaseKey templateKey = session.current;
    if (templateKey.IsEmpty()) {
        MsgBox(QStringLiteral("収益マスタを作成する元となるデータを表示してください！"), vbExclamation);
        return 0;
    }
    // Cancel is the default button, so a stray Enter does not start the run.
    if (MsgBox(QStringLiteral("現在表示中の") + kBreak + QStringLiteral("【") + KeyText(templateKey) +
                   QStringLiteral("】") + kBreak + QStringLiteral("を元に収益マスタを作成します。") + kBreak +
                   QStringLiteral("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return 0;

    int count = 0;
    QStringList skipped;
    // The template's key comes back however the run ends.
    struct KeyBack {
        CaseCardSession &session;
        CaseKey key;
        ~KeyBack() { session.current = key; }
    } keyBack{session, templateKey};
    if (const auto lots = hooks.pickLots ? hooks.pickLots() : std::nullopt) {
        // Each lot starts from the template as it was shown, so nothing of one lot reaches the next.
        CardBuffer templateCard = session.card;
        // The copies made from this card would otherwise carry the change handler along, and
        // filling them would report changes as if the shown card had been edited.
        templateCard.setOnChanged({});
        // An answer of 2 left from an earlier run would switch off the question for this one.
        appContext().giMsg1Answer = 0;
        for (const S01BulkLot &row : *lots) {
            const LotKey lot =
                LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, row.lotNo, row.lotNo1, row.lotNo2);
            // Once the shared answer is 2, later lots skip the check and existing cases are
            // overwritten unasked. Otherwise 1 passes over this lot and 3 ends the loop, with the
            // cases already created kept and counted.
            if (appContext().giMsg1Answer != 2) {
                CaseKey key;
                NewDirectCaseKey(lot.lotNo, lot.lotNo1, lot.lotNo2, key.kanri1, key.kanri2);
                if (S01_CaseExists(key.kanri1, key.kanri2)) {
                    appContext().gszMsg1Text = QStringLiteral("[") + KeyText(key) +
                                               QStringLiteral("]は既に存在します。") + kBreak +
                                               QStringLiteral("上書きしてもよろしいですか？");
                    const int answer = AskOverwrite();
                    if (answer == 1)
                        continue;
                    if (answer == 3)
                        break;
                }
            }
            CardBuffer card = templateCard;
            if (!CreateCase(session, card, lot)) {
                skipped << LotLabel(lot);
                continue;
            }
            ++count;
            // Runs after the adoption, so a recompute can find the new case in the lot's record.
            if (hooks.lotRecalc)
                hooks.lotRecalc(LotLabel(lot), lot);
        }
    }
    session.current = templateKey;
    QString message;
    // With nothing created the reload is left out; the loop filled copies, not the session's own
    // card.
    if (count > 0) {
        session.card.setText(QStringLiteral("ImT_S01_1"), 0, templateKey.kanri1);
        session.card.setNumber(QStringLiteral("ImN_S01_1"), 0, templateKey.kanri2);
        session.cardState = 1;
        CaseLoadOptions options;
        options.noQuestion = true; // a template never stored shows as the empty card under its key
        session.Load(session.card, options);
        session.cardState = 0;
        if (hooks.reSearch)
            hooks.reSearch();
        message = QString::number(count) + QStringLiteral("件の収益マスタが作成されました！");
    } else {
        message = QStringLiteral("収益マスタは作成されませんでした！");
    }
    if (!skipped.isEmpty())
        message += kBreak + kBreak + QStringLiteral("標準宅地調書に存在しない宅地は作成しませんでした：") + kBreak +
                   skipped.join(QStringLiteral("、"));
    MsgBox(message, vbExclamation);
    return count;
}

} // namespace doza
