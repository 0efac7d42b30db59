#include "cases/TransactionCard.h"

#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"

namespace doza {

namespace {

std::unique_ptr<AllocationSheet> &allocationSheetSlot() {
    static std::unique_ptr<AllocationSheet> sheet;
    return sheet;
}

// The sheet when the card has one already; a sheet made later starts cleared anyway.
AllocationSheet *loadedAllocationSheet() {
    return allocationSheetSlot().get();
}

// Header 取引宅地１, control by control. ImN_T01_3(26) comes before the value rows, which win on load.
constexpr CardFieldItem kHeader[] = {
    {"ImT_T01_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_T01_1", 2, "事例番号", CardConv::Trimmed},
    {"ImT_T01_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_T01_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_T01_1", 5, "調査和暦", CardConv::Trimmed},
    {"ImT_T01_1", 6, "所在地番", CardConv::Trimmed},
    {"ImT_T01_1", 7, "住居表示", CardConv::Trimmed},
    {"ImT_T01_1", 8, "仮換地", CardConv::Trimmed},
    {"ImT_T01_1", 9, "所有者前", CardConv::Trimmed},
    {"ImT_T01_1", 10, "所有者後", CardConv::Trimmed},
    {"ImT_T01_1", 11, "土地の種別", CardConv::Trimmed},
    {"ImT_T01_1", 12, "類型", CardConv::Trimmed},
    {"ImT_T01_1", 13, "その他類型", CardConv::Trimmed},
    {"ImT_T01_1", 14, "現況地目", CardConv::Trimmed},
    {"ImT_T01_1", 15, "その他特記事項", CardConv::Trimmed},
    {"ImT_T01_1", 16, "建築和暦", CardConv::Trimmed},
    {"ImT_T01_1", 17, "構造", CardConv::Trimmed},
    {"ImT_T01_1", 18, "その他構造", CardConv::Trimmed},
    {"ImT_T01_1", 19, "用途", CardConv::Trimmed},
    {"ImT_T01_1", 20, "取引和暦", CardConv::Trimmed},
    {"ImT_T01_1", 21, "取引時点", CardConv::Trimmed},
    {"ImT_T01_1", 22, "事情の有無", CardConv::Trimmed},
    {"ImT_T01_1", 23, "事情の内容", CardConv::Trimmed},
    {"ImT_T01_1", 24, "限定価格", CardConv::Trimmed},
    {"ImT_T01_1", 25, "その他事情", CardConv::Trimmed},
    {"ImT_T01_1", 26, "契約当事者", CardConv::Trimmed},
    {"ImT_T01_1", 27, "自己取扱", CardConv::Trimmed},
    {"ImT_T01_1", 28, "その他収集源", CardConv::Trimmed},
    {"ImT_T01_1", 29, "付近標準地", CardConv::Trimmed},
    {"ImT_T01_1", 30, "付近基準地", CardConv::Trimmed},
    {"ImT_T01_1", 31, "属性買主", CardConv::Trimmed},
    {"ImT_T01_1", 32, "属性売主", CardConv::Trimmed},
    {"ImT_T01_1", 33, "付近の目標物", CardConv::Trimmed},
    {"ImT_T01_1", 34, "郵便検索", CardConv::Trimmed},
    {"ImT_T01_1", 35, "郵便番号", CardConv::Trimmed},
    {"ImT_T01_1", 36, "地番", CardConv::AsStored},
    {"ImT_T01_1", 37, "配分法の適用区分", CardConv::Trimmed},
    {"ImT_T01_1", 38, "配分法の適用その他", CardConv::Trimmed},
    {"ImT_T01_1", 39, "地代月額年額区分", CardConv::Trimmed},
    {"ImT_T01_1", 40, "借地開始時期", CardConv::Trimmed},
    {"ImT_T01_1", 41, "契約日和暦", CardConv::Trimmed},
    {"ImT_T01_1", 42, "路線価和暦１", CardConv::AsStored},
    {"ImT_T01_1", 43, "路線価和暦２", CardConv::AsStored},
    {"ImT_T01_1", 44, "路線価和暦３", CardConv::AsStored},
    {"ImT_T01_1", 45, "所在地番カナ", CardConv::AsStored},
    {"ImT_T01_1", 46, "郡市区町村名", CardConv::AsStored},
    {"ImT_T01_1", 47, "その他の地番等", CardConv::AsStored},
    {"ImT_T01_1", 48, "登記地目", CardConv::AsStored},
    {"ImT_T01_1", 49, "再構築の適否", CardConv::AsStored},
    {"ImT_T01_1", 50, "再構築の理由", CardConv::AsStored},
    {"ImT_T01_1", 51, "時点修正和暦", CardConv::AsStored},
    {"ImT_T01_1", 52, "固定資産状況類似地域番号", CardConv::AsStored},
    {"ImT_T01_1", 53, "固定資産和暦", CardConv::AsStored},
    {"ImT_T01_1", 54, "固定資産備考", CardConv::AsStored},
    {"ImT_T01_1", 55, "固定路線価番号", CardConv::AsStored},
    {"ImT_T01_1", 56, "閲覧評価員", CardConv::AsStored},
    {"ImT_T01_1", 57, "閲覧和暦", CardConv::AsStored},
    {"ImT_T01_1", 58, "閲覧ログ番号", CardConv::AsStored},
    {"ImT_T01_1", 59, "収集用事例番号１", CardConv::AsStored},
    {"ImT_T01_1", 60, "識別コード", CardConv::AsStored},
    {"ImT_T01_1", 61, "ブロック名", CardConv::AsStored},
    {"ImT_T01_1", 62, "取引価格特記事項", CardConv::AsStored},
    {"ImT_T01_1", 63, "固定路線価和暦", CardConv::AsStored},
    {"ImT_T01_2", 0, "地域の特性", CardConv::Trimmed},
    {"ImT_T01_2", 1, "街路方位", CardConv::Trimmed},
    {"ImT_T01_2", 2, "街路駅前区分", CardConv::Trimmed},
    {"ImT_T01_2", 3, "歩道の状態", CardConv::Trimmed},
    {"ImT_T01_2", 4, "舗装の状態", CardConv::Trimmed},
    {"ImT_T01_2", 5, "街路種類", CardConv::Trimmed},
    {"ImT_T01_2", 6, "道路名", CardConv::Trimmed},
    {"ImT_T01_2", 7, "系統連続性", CardConv::Trimmed},
    {"ImT_T01_2", 8, "最寄り駅線", CardConv::Trimmed},
    {"ImT_T01_2", 9, "最寄り駅", CardConv::Trimmed},
    {"ImT_T01_2", 10, "最寄り駅方位", CardConv::Trimmed},
    {"ImT_T01_2", 11, "最寄り駅近接区分", CardConv::Trimmed},
    {"ImT_T01_2", 12, "最寄りバス停", CardConv::Trimmed},
    {"ImT_T01_2", 13, "最寄りバス停方位", CardConv::Trimmed},
    {"ImT_T01_2", 14, "最寄り公共施設", CardConv::Trimmed},
    {"ImT_T01_2", 15, "最寄り商業施設", CardConv::Trimmed},
    {"ImT_T01_2", 16, "最寄りその他", CardConv::Trimmed},
    {"ImT_T01_2", 17, "日照通風等", CardConv::Trimmed},
    {"ImT_T01_2", 18, "地質地盤地勢等", CardConv::Trimmed},
    {"ImT_T01_2", 19, "隣接不動産", CardConv::Trimmed},
    {"ImT_T01_2", 20, "水道", CardConv::Trimmed},
    {"ImT_T01_2", 21, "ガス", CardConv::Trimmed},
    {"ImT_T01_2", 22, "下水道", CardConv::Trimmed},
    {"ImT_T01_2", 23, "嫌悪施設", CardConv::Trimmed},
    {"ImT_T01_2", 24, "環境その他", CardConv::Trimmed},
    {"ImT_T01_2", 25, "街路条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 26, "街路条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 27, "街路条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 28, "最寄商業中心名", CardConv::AsStored},
    {"ImT_T01_2", 29, "最寄圏域中心名", CardConv::AsStored},
    {"ImT_T01_2", 30, "最寄幹線道路名", CardConv::AsStored},
    {"ImT_T01_2", 31, "接近条件条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 32, "接近条件条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 33, "接近条件条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 34, "危険嫌悪施設有無", CardConv::AsStored},
    {"ImT_T01_2", 35, "環境条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 36, "環境条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 37, "環境条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 38, "最寄り駅の性格", CardConv::AsStored},
    {"ImT_T01_3", 0, "高低差", CardConv::Trimmed},
    {"ImT_T01_3", 1, "傾斜度", CardConv::Trimmed},
    {"ImT_T01_3", 2, "傾斜向", CardConv::Trimmed},
    {"ImT_T01_3", 3, "形状", CardConv::Trimmed},
    {"ImT_T01_3", 4, "接面状況", CardConv::Trimmed},
    {"ImT_T01_3", 5, "接面方位１", CardConv::Trimmed},
    {"ImT_T01_3", 6, "接面舗装１", CardConv::Trimmed},
    {"ImT_T01_3", 7, "接面方位２", CardConv::Trimmed},
    {"ImT_T01_3", 8, "接面舗装２", CardConv::Trimmed},
    {"ImT_T01_3", 9, "接面方位３", CardConv::Trimmed},
    {"ImT_T01_3", 10, "接面舗装３", CardConv::Trimmed},
    {"ImT_T01_3", 11, "セットバック", CardConv::Trimmed},
    {"ImT_T01_3", 12, "画地その他", CardConv::Trimmed},
    {"ImT_T01_3", 13, "区域区分", CardConv::Trimmed},
    {"ImT_T01_3", 14, "主たる用途地域", CardConv::Trimmed},
    {"ImT_T01_3", 15, "地域地区１", CardConv::Trimmed},
    {"ImT_T01_3", 16, "その他の時１", CardConv::Trimmed},
    {"ImT_T01_3", 17, "地域地区高度１", CardConv::Trimmed},
    {"ImT_T01_3", 18, "地域地区２", CardConv::Trimmed},
    {"ImT_T01_3", 19, "その他の時２", CardConv::Trimmed},
    {"ImT_T01_3", 20, "地域地区高度２", CardConv::Trimmed},
    {"ImT_T01_3", 21, "地域地区３", CardConv::Trimmed},
    {"ImT_T01_3", 22, "その他の時３", CardConv::Trimmed},
    {"ImT_T01_3", 23, "地域地区高度３", CardConv::Trimmed},
    {"ImT_T01_3", 24, "防火地域", CardConv::Trimmed},
    {"ImT_T01_3", 25, "備考", CardConv::Trimmed},
    {"ImT_T01_3", 26, "特記事項", CardConv::Trimmed},
    {"ImT_T01_3", 27, "自然公園法", CardConv::Trimmed},
    {"ImT_T01_3", 29, "その他特記事項２項目２", CardConv::AsStored},
    {"ImT_T01_3", 30, "その他特記事項２項目３", CardConv::AsStored},
    {"ImT_T01_3", 31, "接面種類１", CardConv::Trimmed},
    {"ImT_T01_3", 32, "接面種類２", CardConv::Trimmed},
    {"ImT_T01_3", 33, "接面種類３", CardConv::Trimmed},
    {"ImT_T01_3", 34, "測地系区分", CardConv::AsStored},
    {"ImT_T01_3", 35, "座標コード", CardConv::AsStored},
    {"ImT_T01_3", 36, "標準画地高低差", CardConv::AsStored},
    {"ImT_T01_3", 37, "標準画地形状", CardConv::AsStored},
    {"ImT_T01_3", 38, "標準画地方位", CardConv::AsStored},
    {"ImT_T01_3", 39, "標準画地接面状況", CardConv::AsStored},
    {"ImT_T01_3", 40, "行政条件その他１", CardConv::AsStored},
    {"ImT_T01_3", 41, "行政条件その他２", CardConv::AsStored},
    {"ImT_T01_3", 42, "行政条件その他３", CardConv::AsStored},
    {"ImT_T01_3", 43, "特記事項ａ", CardConv::AsStored},
    {"ImT_T01_3", 44, "特記事項ｂ", CardConv::AsStored},
    {"ImT_T01_3", 45, "特記事項ｃ", CardConv::AsStored},
    {"ImT_T01_3", 46, "特記事項ｄ", CardConv::AsStored},
    {"ImT_T01_3", 47, "特記事項ｅ", CardConv::AsStored},
    {"ImT_T01_3", 48, "特記事項ｆ", CardConv::AsStored},
    {"ImT_T01_3", 49, "特記事項ｇ", CardConv::AsStored},
    {"ImT_T01_3", 50, "特記事項ｈ", CardConv::AsStored},
    {"ImT_T01_3", 51, "特記事項ｉ", CardConv::AsStored},
    {"ImT_T01_3", 52, "特記事項ｊ", CardConv::AsStored},
    {"ImT_T01_3", 53, "特記事項ｋ", CardConv::AsStored},
    {"ImT_T01_3", 54, "特記事項ｌ", CardConv::AsStored},
    {"ImT_T01_3", 55, "文字予備１", CardConv::AsStored},
    {"ImT_T01_3", 56, "文字予備２", CardConv::AsStored},
    {"ImT_T01_3", 57, "文字予備３", CardConv::AsStored},
    {"ImT_T01_3", 58, "文字予備４", CardConv::AsStored},
    {"ImT_T01_3", 59, "文字予備５", CardConv::AsStored},
    {"ImT_T01_3", 60, "文字予備６", CardConv::AsStored},
    {"ImT_T01_3", 61, "文字予備７", CardConv::AsStored},
    {"ImT_T01_3", 62, "文字予備８", CardConv::AsStored},
    {"ImT_T01_3", 63, "文字予備９", CardConv::AsStored},
    {"ImT_T01_3", 64, "文字予備１０", CardConv::AsStored},
    {"ImN_T01_3", 26, "rivuvi特例容積率", CardConv::Number},
    {"ImT_T01_4", 5, "路線価和暦", CardConv::AsStored},
    {"ImT_T01_5", 5, "路線価和暦見込", CardConv::AsStored},
    {"Cmb_T01_4", 0, "用途区分", CardConv::AsStored, true},
    {"ImN_T01_4", 23, "標準的画地街路幅員", CardConv::Number, true},
    {"SSOption_T01_1", 0, "規模区分", CardConv::OptionPair, false, 1, 1, 2},
    {"SSOption_T01_1", 2, "事例区分公開", CardConv::OptionPair, false, 3, 0, 9},
    {"SSCheck_T01_3", 0, "確定フラグ", CardConv::CheckValue},
    {"SSCheck_T01_2", 0, "街路接面道路", CardConv::Check},
    {"SSOption1", 0, "事例区分", CardConv::CaseClass, false, 1},
    {"SSCheck1", 0, "公開サイン", CardConv::Check},
};

constexpr CardFieldItem kCorrection[] = {
    {"SSCheck_T01_4", 0, "建付スラッシュ", CardConv::Check},
};

constexpr CardGridTextItem kCorrectionCells[] = {
    {"vaSpread_T01_4", 1, "標準条件", CardConv::AsStored, 12},
    {"vaSpread_T01_4", 3, "標準内容", CardConv::AsStored, 12},
    {"vaSpread_T01_4", 4, "標準その他内容", CardConv::Trimmed, 12},
    {"vaSpread_T01_5", 1, "見込地標準条件", CardConv::AsStored, 12},
    {"vaSpread_T01_5", 3, "見込地標準内容", CardConv::AsStored, 12},
    {"vaSpread_T01_5", 4, "見込地標準その他内容", CardConv::Trimmed, 12},
};

// The day of the 価格年 date (value 16 of pages 4 and 5) is always 1.
constexpr CardValueRange kValues[] = {
    {1, 1, 68, "ImN_T01_1"},         {2, 0, 15, "ImN_T01_2"}, {3, 0, 42, "ImN_T01_3"},         {4, 0, 13, "ImN_T01_4"},
    {4, 14, 22, "ImN_T01_4", 16, 1}, {5, 0, 9, "ImN_T01_5"},  {5, 14, 22, "ImN_T01_5", 16, 1},
};

// Columns 2 and 5 carry numbers; 1, 3 and 4 are texts of the correction table.
constexpr unsigned kNumericCols = (1u << 2) | (1u << 5);
constexpr CardGridRange kGrids[] = {
    {4, "vaSpread_T01_4", 12, 5, kNumericCols, GridValueNumber100},
    {5, "vaSpread_T01_5", 12, 5, kNumericCols, GridValueNumber100},
};

constexpr CardCodeRange kCodes[] = {
    {1, 1, 63}, {2, 0, 38}, {3, 0, 64}, {4, 5, 5}, {5, 5, 5},
};

// Inputs 34, 35, 45, 58, 60 and 61 of page 1 keep their own input format.
constexpr CardClearRange kClear[] = {
    {"ImN_T01_1", 1, 68, CardClear::Number},
    {"ImT_T01_1", 1, 33, CardClear::Text},
    {"ImT_T01_1", 34, 35, CardClear::TextKeepFormat},
    {"ImT_T01_1", 36, 44, CardClear::Text},
    {"ImT_T01_1", 45, 45, CardClear::TextKeepFormat},
    {"ImT_T01_1", 46, 57, CardClear::Text},
    {"ImT_T01_1", 58, 58, CardClear::TextKeepFormat},
    {"ImT_T01_1", 59, 59, CardClear::Text},
    {"ImT_T01_1", 60, 61, CardClear::TextKeepFormat},
    {"ImT_T01_1", 62, 63, CardClear::Text},
    {"ImN_T01_2", 0, 15, CardClear::Number},
    {"ImT_T01_2", 0, 38, CardClear::Text},
    {"ImN_T01_3", 0, 42, CardClear::Number},
    {"ImT_T01_3", 0, 64, CardClear::Text},
    {"ImT_T01_4", 5, 5, CardClear::Text},
    {"ImN_T01_4", 0, 22, CardClear::Number},
    {"ImT_T01_5", 5, 5, CardClear::Text},
    {"ImN_T01_5", 0, 9, CardClear::Number},
    {"ImN_T01_5", 14, 22, CardClear::Number},
};

struct IdField {
    const char *array;
    int index;
    bool caseNumber; // else the viewing record
};
constexpr IdField kIdFields[] = {
    {"ImT_T01_1", 2, true},   {"ImN_T01_1", 4, true},   {"ImT_T01_1", 56, false}, {"ImT_T01_1", 57, false},
    {"ImN_T01_1", 64, false}, {"ImN_T01_1", 65, false}, {"ImN_T01_1", 66, false}, {"ImT_T01_1", 58, false},
    {"ImT_T01_1", 59, false}, {"ImN_T01_1", 47, false}, {"ImT_T01_1", 60, false},
};

} // namespace

void ClearTransactionCard(CardBuffer &card) {
    card.setText("LabelTop", 0, QString());
    card.clearCodes();
    ClearCardInputs(card, kClear);
    // 規模区分 1 (公簿) and 事例区分公開 0 (公開).
    card.setNumber("SSOption_T01_1", 0, 1);
    card.setNumber("SSOption_T01_1", 1, 0);
    card.setNumber("SSOption_T01_1", 2, 1);
    card.setNumber("SSOption_T01_1", 3, 0);
    card.setNumber("SSCheck_T01_2", 0, 0);
    ClearCardGrid(card, "vaSpread_T01_4", 12, 5);
    ClearCardGrid(card, "vaSpread_T01_5", 12, 5);
    card.setNumber("ImN_T01_4", 16, 1);
    card.setNumber("ImN_T01_4", 4, 100);
    card.setNumber("ImN_T01_5", 16, 1);
    card.setNumber("ImN_T01_5", 4, 100);
    card.setNumber("SSCheck_T01_4", 0, 0);
    card.setText("Label_KYouseki_T01_3", 0, QString());

    const int mode = folders().giJireiStoreMode;
    if (mode == 1 || mode == 2) {
        card.setNumber("SSOption1", 0, mode == 1 ? 1 : 0);
        card.setNumber("SSOption1", 1, mode == 2 ? 1 : 0);
    }
    card.setText("ImText1", 0, QString());
    card.setText("ImText1", 6, QString());
    card.setNumber("ImNumber1", 21, 0);
    card.setNumber("ImNumber1", 0, 0);
    card.setNumber("SSCheck1", 0, 0);

    card.setText("Cmb_T01_4", 0, QString());
    card.setNumber("ImN_T01_4", 23, 0);
    card.setText("ImT_T01_1", 45, QString());
    card.setNumber("ImN_T01_3", 27, 0);
    card.setNumber("ImN_T01_3", 28, 0);
    card.setNumber("SSCheck_T01_3", 0, 0);

    if (loadedAllocationSheet())
        loadedAllocationSheet()->ClearData();
    SetTransactionIdColours(card, QStringLiteral("取引宅地"));
    card.setText("lblShubetu", 0, QString());
    card.setText("lblShubetu", 1, QString());
    RefreshTransactionLabels(card);
}

void StartNewTransactionCase(CardBuffer &card) {
    for (const IdField &f : kIdFields) {
        const QString array = QString::fromUtf8(f.array);
        if (array.startsWith(QLatin1String("ImN")))
            card.setNumber(array, f.index, 0);
        else
            card.setText(array, f.index, QString());
    }
    card.setCode(56, 1, 0);
    RefreshTransactionLabels(card);
}

void SetTransactionIdColours(CardBuffer &card, const QString &kindName) {
    if (kindName != QStringLiteral("取引宅地"))
        return;
    const bool noCaseNumber = card.text("ImT_T01_1", 2).isEmpty() && card.number("ImN_T01_1", 4) == 0;
    for (const IdField &f : kIdFields) {
        QColor c(192, 192, 192);
        if (!noCaseNumber)
            c = f.caseNumber ? QColor(255, 255, 192) : QColor(219, 231, 242);
        card.setColour({QString::fromUtf8(f.array), f.index}, c);
    }
}

void RefreshTransactionLabels(CardBuffer &card) {
    card.setText("lblHyokainCD", 0, QStringLiteral("%1").arg(qint64(card.code(56, 1)), 5, 10, QLatin1Char('0')));
    card.setText("LabelNobeyuka", 0, QLocale(QLocale::English).toString(card.number("ImN_T01_1", 21), 'f', 2));
}

bool WizHendo_OpenCaseDB(const QString &kindName) {
    QString file;
    if (kindName == QStringLiteral("取引宅地"))
        file = QStringLiteral("T01.MDB");
    else if (kindName == QStringLiteral("取引林地"))
        file = QStringLiteral("T02.MDB");
    else
        return false;
    const QString path = JireiDB_Path(file);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return DB_Open(dbArrays().gaWizHendoCaseDb[1], path);
}

const CardKind &TransactionCardKind() {
    static constexpr CardKind kind{"取引宅地",       "T01.MDB",    "ImT_T01_1",  "ImN_T01_1", "取引宅地１",
                                   "取引宅地補正",   "取引宅地２", "取引宅地３", kHeader,     kCorrection,
                                   kCorrectionCells, kValues,      kGrids,       kCodes,      ClearTransactionCard};
    return kind;
}

namespace {

void SetUpSession(CaseCardSession &s) {
    allocationSheetSlot().reset();
    s.newCase = StartNewTransactionCase;
    // A sheet that cannot be read or written leaves the card's own load and save as they are.
    s.afterFound = [](CardBuffer &card, const CaseKey &key) {
        AllocationSheet &sheet = transactionAllocationSheet();
        try {
            const bool batch = workFile().gvBatchMode == 1;
            Data_Get(sheet, key, batch ? AllocationDbPathBeside(transactionCardSession().mdbPath) : AllocationDbPath());
        } catch (...) {
        }
        sheet.GET_SI_T01(card);
    };
    s.afterSave = [](CardBuffer &) {
        try {
            DATA_PUT(transactionAllocationSheet(), transactionCardSession().current);
        } catch (...) {
        }
    };
    s.finish = [](CardBuffer &card) {
        RefreshTransactionLabels(card);
        SetTransactionIdColours(card, QStringLiteral("取引宅地"));
    };
}

} // namespace

CaseCardSession &transactionCardSession() {
    return CardSessionOf(TransactionCardKind(), SetUpSession);
}

AllocationSheet &transactionAllocationSheet() {
    transactionCardSession(); // a new session starts with a new sheet
    auto &slot = allocationSheetSlot();
    if (!slot)
        slot = std::make_unique<AllocationSheet>();
    return *slot;
}

} // namespace doza
