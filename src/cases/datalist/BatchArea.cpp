// 地積・取引単価一括変更（その１）/（その２）: the registered and surveyed areas and the land unit price of the
// ticked transaction cases rounded through the transaction card; the totals stay as they are.
#include <cmath>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListOps.h"
#include "cases/datalist/ListSheets.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::batch {

// Exactly 10000 takes the second branch and stays 10000. An area of 123.9 becomes 123, then 12.3,
// then 13 tens, which gives 130; 120.9 becomes 120 and stays 120.
double AreaRounded1(double area) {
    if (area > 10000)
        return RoundValue(area, 3, 0);
    // The ones digit goes up to the next ten when it is 1 or more; decimals below it do not count.
    const double whole = std::floor(area);
    return 10 * std::ceil(whole / 10);
}

double UnitPriceRounded1(double price) {
    return RoundValue(price, 3, 0);
}

// Dividing by 10 moves the ones digit behind the decimal point, so the rounding decides on that
// digit: 123.4 is rounded as 12.34 and scaled back to 120.
double AreaRounded2(double area) {
    return RoundValue(area / 10, 1, 0) * 10;
}

// The unit depends on the price before rounding, and 100000 itself already belongs to the upper
// branch. Below it 12345 is rounded as 123.45 and gives 12300; above it 123456 is rounded as
// 123.456 and gives 123000.
double UnitPriceRounded2(double price) {
    if (price < 100000)
        return RoundValue(price / 100, 1, 0) * 100;
    return RoundValue(price / 1000, 1, 0) * 1000;
}

namespace {

// The lines shown in the question are plain text beside the functions, so a change to a rounding
// needs its lines changed by hand too. A nullptr marks an unused second line, which Confirmation
// leaves out.
struct AreaRule {
    const char16_t *title;
    double (*area)(double);
    double (*price)(double);
    const char16_t *areaLines[2];
    const char16_t *priceLines[2];
};

const AreaRule kRule1{u"地積・取引単価一括変更（その１）",
                      AreaRounded1,
                      UnitPriceRounded1,
                      {u"【地積】は、1の位を切り上げる。", u"　　　　　　1万㎡以上は、上３桁とする。"},
                      {u"【取引単価】は、上３桁四捨五入とする。", nullptr}};
const AreaRule kRule2{u"地積・取引単価一括変更（その２）",
                      AreaRounded2,
                      UnitPriceRounded2,
                      {u"【地積】は、1の位を四捨五入する。", nullptr},
                      {u"【取引単価】は、10万円未満の場合、十の位を四捨五入する。",
                       u"　　　　　　　　10万円以上の場合、百の位を四捨五入する。"}};

QString Confirmation(const AreaRule &rule) {
    QStringList lines{QStringLiteral("選択された取引事例の"),
                      QStringLiteral("地積と取引単価の端数を以下のように処理します。"), QString()};
    for (const char16_t *l : rule.areaLines)
        if (l)
            lines << QString::fromUtf16(l);
    lines << QString();
    for (const char16_t *l : rule.priceLines)
        if (l)
            lines << QString::fromUtf16(l);
    lines << QString() << QStringLiteral("【総額】は、変更しません。") << QString()
          << QStringLiteral("処理実行後、設定事項－取引事例カード－取引単価の計算設定は")
          << QStringLiteral("「●手入力する」のままに設定してください。") << QString()
          << QStringLiteral("この処理を行うと、元に戻すことはできません。") << QString()
          << QStringLiteral("よろしいですか？");
    return lines.join(kCrLf);
}

// Changes the loaded card only; the file follows with the save in EditThroughCard. An item of 0 is
// not set at all.
void RoundItem(CardBuffer &card, int index, double (*rule)(double)) {
    const QString array = QStringLiteral("ImN_T01_1");
    const double v = card.number(array, index);
    if (v != 0)
        card.setNumber(array, index, rule(v));
}

void AreaCommand(DataListState &s, const AreaRule &rule) {
    const QString title = QString::fromUtf16(rule.title);
    if (s.tickedRows().empty()) {
        MsgBox(QStringLiteral("『印』にﾁｪｯｸされていません。") + kCrLf +
                   QStringLiteral("対象の事例をﾁｪｯｸして当処理を行ってください。") + kCrLf,
               vbExclamation, title);
        return;
    }
    if (gtSettings().UnitPriceCalc != 0) {
        const QStringList lines{QStringLiteral("この処理を行うには、メインメニューの"),
                                QString(),
                                QStringLiteral("【設定事項】で、"),
                                QString(),
                                QStringLiteral("[取引事例カード]－[取引単価の計算]の設定を、"),
                                QString(),
                                QStringLiteral("「●手入力する」に設定しないと、処理出来ません。")};
        MsgBox(lines.join(kCrLf) + kCrLf + kCrLf + kCrLf, vbExclamation, title);
        return;
    }
    // Any answer but Yes ends here with the ticks intact, and No is the default button because the
    // change cannot be undone.
    if (MsgBox(Confirmation(rule), vbYesNo | vbQuestion | vbDefaultButton2, title) != vbYes)
        return;
    // Rows without a key keep their tick (the walk clears the ticks of every row it visits).
    std::vector<int> keyless;
    for (int row : s.tickedRows())
        if (s.rowKey(row).IsEmpty())
            keyless.push_back(row);
    // For a list opened from another card, or from none, each row is skipped, so changed stays 0
    // and no completion message appears.
    const bool fromCard = CallerForm(s) == u"SI_T01";
    CardBatchRun keepOpen;
    // Must exist before the walk starts, since it holds back the walk's own end message until the
    // tally is known.
    HeldEndMessage panel(s);
    const BatchTally tally = WalkTicked(s, kWorking, QString(), [&](int, const ListRowKey &key) {
        if (key.IsEmpty() || !fromCard)
            return RowOutcome::Skipped;
        return EditThroughCard(transactionCardSession(), ToCaseKey(key), [&](CardBuffer &card) {
            // The three items share one load and one save, so a case counts once in the tally and
            // a failed save fails it as a whole.
            RoundItem(card, 8, rule.area);
            RoundItem(card, 9, rule.area);
            RoundItem(card, 12, rule.price);
        });
    });
    // Uses the rows collected before the walk, because tickedRows() no longer holds the visited
    // ones.
    for (int row : keyless)
        datalist::SetTick(s.list(), row, true);
    // The end message carries the command's title, so the panel only tells of a stop.
    if (tally.stopped)
        panel.finish(tally, QString());
    else
        panel.close();
    // Without a changed case the search is not repeated. Failures still get a message box, while
    // rows that were merely skipped get none.
    if (tally.changed == 0) {
        if (tally.failed)
            MsgBox(WithTallyLine(QString(), tally), vbExclamation, title);
        return;
    }
    datalist::KanriBangou_Kensaku(s, s.keyBox, s.list(), false, 0);
    // After a stop the panel has already shown the tally, so the completion message is left out.
    if (!tally.stopped)
        MsgBox(WithTallyLine(QStringLiteral("地積・取引単価の更新が完了しました。"), tally), vbInformation, title);
}

} // namespace

void RegisterAreaCommands() {
    RegisterListCommand(QStringLiteral("ID_地積・取引単価一括変更（その１）"),
                        [](DataListState &s) { AreaCommand(s, kRule1); });
    RegisterListCommand(QStringLiteral("ID_地積・取引単価一括変更（その２）"),
                        [](DataListState &s) { AreaCommand(s, kRule2); });
}

} // namespace doza::batch
