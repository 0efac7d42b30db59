/*
 * Fills in kana readings for the ticked rows of a grid and tells the user how many it got.
 * FetchMarkedKana guards the choice of master and passes SaveCaseTextEntry as the store;
 * FetchMarkedKanaRows does the work for any grid and any store. It goes down the rows once, sorts
 * them into read, unread and too long, and hands these counts to KanaFetchEndMessage.
 */
#include "settings/textmasters/KanaFetch.h"

#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "storage/MasterLookups.h"

namespace doza {

int FetchMarkedKana(int no, GridModel &grid) {
    if (!CaseTextMasterHasKana(no) || no == kKanaReplaceMaster) {
        MsgBox(QStringLiteral("このマスタでは処理できません！"), vbExclamation);
        return 0;
    }
    return FetchMarkedKanaRows(grid, grid.MaxRows(), {kCaseTextKanaChars, 0},
                               [no](const QString &text, const QString &reading) {
                                   return SaveCaseTextEntry(no, text, reading);
                               });
}

int FetchMarkedKanaRows(GridModel &grid, int lastRow, TextLimit field,
                        const std::function<bool(const QString &, const QString &)> &store) {
    std::unique_ptr<ReadingDictionary> dictionary;
    int count = 0;
    int unread = 0;
    int tooLong = 0;
    for (int row = 1; row <= lastRow; ++row) {
        if (grid.GetText(kTextMarkCol, row) != QLatin1String("1"))
            continue;
        // Question and dictionary wait for the first ticked row, so a grid without ticks is not
        // asked about. Cancelling, or a dictionary that does not open, returns with all ticks
        // still set.
        if (!dictionary) {
            if (MsgBox(QStringLiteral("選択した行のカナを取得します。\r\nよろしいですか？"), vbQuestion | vbOKCancel) !=
                vbOK)
                return 0;
            dictionary = OpenKanaReadings();
            if (!dictionary)
                return 0;
        }
        const QString text = grid.GetText(kTextEntryCol, row);
        const QString reading = GetKanaReading(text, dictionary.get());
        // Every row visited is unticked; one without a reading the field takes keeps its reading uncounted.
        // The column's typing limit is for the user's typing, not for a reading put in here.
        if (reading.isEmpty() || !field.fits(reading)) {
            // The conditional picks which of the two counters goes up.
            ++(reading.isEmpty() ? unread : tooLong);
            grid.SetText(kTextMarkCol, row, QStringLiteral("0"));
            continue;
        }
        // A row whose entry could not be stored stays marked, to be fetched again.
        if (store && !store(text, reading))
            continue;
        // Reached only after the store accepted the entry, or when there is none, so the grid does
        // not show a reading the store refused.
        grid.SetText(kTextKanaCol, row, reading);
        grid.SetText(kTextMarkCol, row, QStringLiteral("0"));
        ++count;
    }
    KanaFetchEndMessage(count, unread, tooLong, field);
    return count;
}

namespace {

// Ends in an unfinished clause on purpose: both callers add what happened to the kana, so the
// limit is worded the same in each.
QString kanaLength(TextLimit limit) {
    return QStringLiteral("読みがカナの長さ（") + limit.size() + QStringLiteral("まで）を超えるため、");
}

} // namespace

QString KanaTooLongNote(TextLimit limit) {
    return kanaLength(limit) + QStringLiteral("カナを入れていません。");
}

void KanaFetchEndMessage(int read, int unread, int tooLong, TextLimit limit) {
    if (read == 0 && unread == 0 && tooLong == 0) {
        MsgBox(QStringLiteral("取得したい行の印をつけて下さい！"), vbExclamation);
        return;
    }
    // The count can be 0 here: one ticked row without a reading gives "0件" followed by the unread
    // line.
    QString text = QString::number(read) + QStringLiteral("件のデータを取得しました！");
    if (unread > 0)
        text += QStringLiteral("\r\n") + QString::number(unread) +
                QStringLiteral("件は読みを取得できなかったため、カナを変えていません。");
    if (tooLong > 0)
        text += QStringLiteral("\r\n") + QString::number(tooLong) + QStringLiteral("件は") + kanaLength(limit) +
                QStringLiteral("カナを変えていません。");
    // A row left without its reading turns the information icon into a warning, even when others
    // were read.
    MsgBox(text, unread > 0 || tooLong > 0 ? vbExclamation : vbInformation);
}

} // namespace doza
