// The batch commands of the case data list that change single fields of the ticked cases and points.
#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListOps.h"
#include "cases/transaction/CardCommands.h"
#include "common/Context.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "storage/MasterLookups.h"

namespace doza::batch {

namespace {

// Ties the list's field commands to the edits of single cases and points. A command checks the
// list's kind or the calling form where it is limited to some, gets its choice from a question or
// dialog, and then runs over the ticked rows. Most hand RunDirectEdits a small function for one
// row; the location split goes through the transaction card, and the kana command walks the rows
// itself because it reads and writes list cells. A dialog hook that is not set ends a command just
// as a cancelled dialog does. RegisterFieldCommands binds the functions to their command names.
bool CallerIs(const DataListState &s, std::initializer_list<const char *> forms) {
    const QString form = CallerForm(s);
    for (const char *f : forms)
        if (form == QLatin1String(f))
            return true;
    return false;
}

// 一括確定 / 確定一括解除 on the transaction and point lists (the dispatcher asks, checks the caller and
// refreshes the list).
void ConfirmCommand(DataListState &s, int flag) {
    // The null test has to come first, since the rest of the condition and the edit below read
    // through s.kind.
    if (!s.kind || !(s.kind->point || s.kindName == u"取引宅地"))
        return;
    RunDirectEdits(
        s, QStringLiteral("終了しました。"),
        [&](Database &db, const ListRowKey &key) { return SetConfirmFlag(db, *s.kind, key, flag); },
        QStringLiteral("ただいま確定フラグを設定しています..."));
}

// 所在分割: through the transaction card, with its pictures.
void SplitLocationCommand(DataListState &s) {
    const QStringList lines = {QStringLiteral("選択されている事例の「所在及び地番」を分割します。"),
                               QStringLiteral("[はい] ・・・地番のみ分割"),
                               QStringLiteral("[いいえ] ・・小字＋地番で分割"),
                               QString(),
                               QStringLiteral("この処理を行った後は、データを元に戻すことは出来ないので"),
                               QStringLiteral("必ず、バックアップを取ってから実行をしてください。"),
                               QString(),
                               QStringLiteral("実行しても良いですか？")};
    const int answer = MsgBox(lines.join(kCrLf), vbYesNoCancel | vbQuestion);
    if (answer == vbCancel)
        return;
    // Yes gives mode 2, which splits off the lot number alone; No gives mode 1, which splits into
    // 小字 and lot number. Cancel has already left.
    const int mode = answer == vbYes ? 2 : 1;
    if (s.kindName != u"取引宅地" || !ListFileExists(s))
        return;
    CardBatchRun keepOpen;
    HeldEndMessage panel(s);
    CaseCardSession &session = transactionCardSession();
    // The end text is passed empty because the closing message depends on the tally; panel.finish
    // shows it after the walk.
    const BatchTally tally = WalkTicked(s, kWorking, QString(), [&](int, const ListRowKey &key) {
        // A ticked row without a key has no case to load, so it is counted as skipped before the
        // card is touched.
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        return EditThroughCard(
            session, ToCaseKey(key), [&](CardBuffer &card) { ShozaiBunkatu(card, mode); }, true);
    });
    // With 3 cases changed out of 5 ticked, the message names 3. The other text is for a run that
    // changed none, whether rows were skipped or failed.
    panel.finish(tally, tally.changed ? QString::number(tally.changed) + QStringLiteral("件のデータを変換しました。")
                                      : QStringLiteral("対象データはありません。"));
}

// 所在ｶﾅ取得 and 所在ｶﾅ変換 (the dispatcher checks the caller and sorts after 所在ｶﾅ取得): the reading of each ticked
// row's location, half-width on a point list, through the kana dialog's patterns. A location the dictionary has
// no reading for leaves the stored reading as it is and counts as skipped.
void KanaCommand(DataListState &s) {
    const KanaColumns columns = s.kind ? KanaColumnsOf(*s.kind) : KanaColumns{};
    // A list without a kind and a kind without a kana column both end here, so s.kind can be read
    // through below.
    if (!columns.kana)
        return;
    // Tested before the dialog, so that nobody chooses patterns for an empty selection.
    if (s.tickedRows().empty()) {
        MsgBox(QStringLiteral("対象の事例に印をつけて下さい！"), vbExclamation);
        return;
    }
    const auto patterns = convertDialogs().kana ? convertDialogs().kana() : std::nullopt;
    if (!patterns) {
        MsgBox(QStringLiteral("中止しました。"), vbInformation);
        return;
    }
    if (!ListFileExists(s))
        return;
    // Opened once for the whole run and owned here. The walk below borrows the raw pointer, so the
    // dictionary has to outlive it.
    const std::unique_ptr<ReadingDictionary> dictionary = OpenKanaReadings();
    if (!dictionary)
        return;
    CardBatchRun keepOpen;
    WalkTicked(s, kWorking, kConverted, [&](int row, const ListRowKey &key) {
        // The reading is made from the location text shown in the list, not from the stored
        // header. A point's reading is narrowed before KanaReplace, so the patterns meet
        // half-width text there and the dictionary's own form on case lists.
        QString reading = GetKanaReading(s.list().GetText(columns.location, row), dictionary.get());
        if (s.kind->point)
            reading = StrConv(reading, vbKatakana | vbNarrow);
        if (!reading.isEmpty())
            reading = KanaReplace(*patterns, reading);
        if (key.IsEmpty() || reading.isEmpty())
            return RowOutcome::Skipped;
        const RowOutcome outcome = EditOneCase(s, [&](Database &db) { return StoreKana(db, *s.kind, key, reading); });
        // The cell is set after the store has succeeded, so the list does not show a reading that
        // was not saved.
        if (outcome == RowOutcome::Changed)
            s.list().SetText(columns.kana, row, reading);
        return outcome;
    });
}

// The commands that ask at the first ticked case with a key, and tell when there is none.
bool AskAtFirstCase(DataListState &s, const QString &question) {
    // Ticks can stand on rows that have no key. If there are no others, they are taken off before
    // the message, so the user starts from a clear selection.
    if (!AnyTickedKey(s)) {
        Untick(s, s.tickedRows());
        MsgBox(kNotTicked, vbExclamation);
        return false;
    }
    return MsgBox(question, vbOKCancel | vbQuestion) == vbOK;
}

// 丁目数字に変換 / 丁目漢字に変換.
void ChomeCommand(DataListState &s, bool toDigits) {
    const QString question = toDigits ? QStringLiteral("印のついた事例の○丁目を、漢数字から算用数字へ変換します。")
                                      : QStringLiteral("印のついた事例の○丁目を、算用数字から漢数字へ変換します。");
    if (!AskAtFirstCase(s, question + kCrLf + QStringLiteral("よろしいですか？")))
        return;
    // The edit changes the stored header, not the list cell, so the list is refreshed when the run
    // reports true.
    if (RunDirectEdits(s, kConverted,
                       [&](Database &db, const ListRowKey &key) { return ConvertChome(db, *s.kind, key, toDigits); }))
        datalist::RefreshList(s);
}

void SurveyDateCommand(DataListState &s) {
    // The date is asked for once and then written to each case of the run. An empty result ends
    // the command before any case is opened.
    const auto date = convertDialogs().year ? convertDialogs().year(QStringLiteral("調査年月日"), 1) : std::nullopt;
    if (!date)
        return;
    if (RunDirectEdits(s, kConverted,
                       [&](Database &db, const ListRowKey &key) { return SetSurveyDate(db, *s.kind, key, *date); }))
        datalist::RefreshList(s);
}

void CommitteeCommand(DataListState &s) {
    const auto choice = convertDialogs().committee ? convertDialogs().committee() : std::nullopt;
    if (!choice)
        return;
    // One choice serves the whole run, but SetCommittee compares it with each case. A selection
    // that mixes prefectures is therefore sorted out case by case.
    if (RunDirectEdits(s, kConverted,
                       [&](Database &db, const ListRowKey &key) { return SetCommittee(db, *s.kind, key, *choice); }))
        datalist::RefreshList(s);
}

void PrivatePartiesCommand(DataListState &s) {
    // Tested before the question, so on other forms the command ends without a message.
    if (!CallerIs(s, {"SI_T01"}))
        return;
    if (!AskAtFirstCase(s, QStringLiteral("印のついた事例の取引当事者（売主・買主）が個人の場合、クリアします。") +
                               kCrLf + QStringLiteral("よろしいですか？")))
        return;
    if (RunDirectEdits(s, QStringLiteral("処理を終了しました。"),
                       [&](Database &db, const ListRowKey &key) { return ClearPrivateParties(db, *s.kind, key); }))
        datalist::RefreshList(s);
}

void FloorAreaRatioCommand(DataListState &s) {
    // The copy finds its rows by cityNo, text, n1 and n2, the key of a point. Cases are stored
    // under 管理１ and 管理２, so case lists are turned away.
    if (!s.kind || !s.kind->point)
        return;
    if (MsgBox(QStringLiteral("印のついている行の[指定容積率]を[基準容積率]へ複写します。") + kCrLf +
                   QStringLiteral("よろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    RunDirectEdits(s, QStringLiteral("終了しました。"),
                   [&](Database &db, const ListRowKey &key) { return CopyFloorAreaRatio(db, *s.kind, key); });
}

void ScaleCommand(DataListState &s) {
    QString title;
    // The title is for the dialog and is not the kind's name: 賃貸事例 here is 賃貸 in the slot table.
    // SetDrawingScales therefore looks its slots up by s.kind and not by this text.
    const QString form = CallerForm(s);
    if (form == u"SI_T01")
        title = QStringLiteral("取引宅地");
    else if (form == u"SI_S05")
        title = QStringLiteral("賃貸事例");
    else if (form == u"SI_Z01")
        title = QStringLiteral("造成事例");
    else
        return;
    // Store mode 2 gives 調査; any other mode falls to 公示.
    const QString kubun = folders().giJireiStoreMode == 2 ? QStringLiteral("調査") : QStringLiteral("公示");
    const auto choice = convertDialogs().scale ? convertDialogs().scale(kubun, title) : std::nullopt;
    if (!choice)
        return;
    RunDirectEdits(s, QStringLiteral("設定終了しました。"),
                   [&](Database &db, const ListRowKey &key) { return SetDrawingScales(db, *s.kind, key, *choice); });
}

} // namespace

void RegisterFieldCommands() {
    RegisterListCommand(QStringLiteral("ID_一括確定"), [](DataListState &s) { ConfirmCommand(s, 1); });
    RegisterListCommand(QStringLiteral("ID_確定一括解除"), [](DataListState &s) { ConfirmCommand(s, 0); });
    RegisterListCommand(QStringLiteral("ID_所在分割"), SplitLocationCommand);
    // Two command names share KanaCommand, which tells points from cases by the list's kind and
    // needs no argument for it.
    RegisterListCommand(QStringLiteral("ID_所在ｶﾅ変換"), KanaCommand);
    RegisterListCommand(QStringLiteral("ID_住所ｶﾅ変換"), KanaCommand);
    // The flag is the direction: true turns kanji numerals into digits, false turns digits into
    // kanji.
    RegisterListCommand(QStringLiteral("ID_所在数字変換"), [](DataListState &s) { ChomeCommand(s, true); });
    RegisterListCommand(QStringLiteral("ID_所在漢字変換"), [](DataListState &s) { ChomeCommand(s, false); });
    RegisterListCommand(QStringLiteral("ID_調査年月日一括変換"), SurveyDateCommand);
    RegisterListCommand(QStringLiteral("ID_分科会一括変換"), CommitteeCommand);
    RegisterListCommand(QStringLiteral("ID_個人取引当事者クリア"), PrivatePartiesCommand);
    RegisterListCommand(QStringLiteral("ID_容積率複写"), FloorAreaRatioCommand);
    RegisterListCommand(QStringLiteral("ID_図面縮尺一括変換"), ScaleCommand);
}

} // namespace doza::batch
