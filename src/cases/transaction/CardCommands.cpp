#include "cases/transaction/CardCommands.h"

#include <QFileInfo>
#include <iterator>

#include "cases/TransactionCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/transaction/CorrectionPages.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kT2 = QStringLiteral("ImT_T01_2");
const QString kN2 = QStringLiteral("ImN_T01_2");
constexpr int kFirstCondition = 17;
constexpr int kLastCondition = 23;
constexpr int kGasIndex = 21;
constexpr int kDistanceIndex = 9;

// The four tables of the kind, header last so a failure part-way never leaves rows without their header.
QStringList caseTables(const CardKind &kind) {
    QStringList tables{QString::fromUtf8(kind.codesTable), QString::fromUtf8(kind.valuesTable)};
    if (kind.correctionTable)
        tables << QString::fromUtf8(kind.correctionTable);
    tables << QString::fromUtf8(kind.headerTable);
    return tables;
}

QString keyWhere() {
    return QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?");
}

QString kankyoSection() {
    return QStringLiteral("SI_T01-環境");
}

QString textKey(int index) {
    return QStringLiteral("ImT_T01_2(%1)").arg(index);
}

QString codeKey(int index) {
    return QStringLiteral("SI_T01CODE#(2-%1)").arg(index);
}

QString distanceKey() {
    return QStringLiteral("ImN_T01_2(%1)").arg(kDistanceIndex);
}

QString numberText(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

bool DeleteTransactionCase(const QString &mdbPath, const CaseKey &key) {
    if (!QFileInfo::exists(mdbPath))
        return false;
    LotTransaction tx;
    Database *db = tx.Open(mdbPath);
    if (!db)
        return false;
    for (const QString &table : caseTables(TransactionCardKind()))
        db->Execute(QStringLiteral("DELETE FROM ") + table + keyWhere(), {key.kanri1, key.kanri2});
    return tx.Commit();
}

KeyReplaceResult ReplaceTransactionCaseKey(const QString &mdbPath, const CaseKey &from, const CaseKey &to) {
    if (from == to)
        return KeyReplaceResult::SameKey;
    if (!QFileInfo::exists(mdbPath))
        return KeyReplaceResult::NoFile;
    LotTransaction tx;
    Database *db = tx.Open(mdbPath);
    if (!db)
        return KeyReplaceResult::NoFile;
    const CardKind &kind = TransactionCardKind();
    if (!CaseExists(*db, kind, from))
        return KeyReplaceResult::NoSource;
    if (CaseExists(*db, kind, to))
        return KeyReplaceResult::TargetExists;
    for (const QString &table : caseTables(kind))
        db->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 管理１ = ?, 管理２ = ?") + keyWhere(),
                    {to.kanri1, to.kanri2, from.kanri1, from.kanri2});
    return tx.Commit() ? KeyReplaceResult::Replaced : KeyReplaceResult::NoFile;
}

QString KeyReplaceMessage(KeyReplaceResult result) {
    switch (result) {
    case KeyReplaceResult::NoFile:
        return QStringLiteral("事例データベースが開けません！");
    case KeyReplaceResult::NoSource:
        return QStringLiteral("置換元の事例が存在しません！");
    case KeyReplaceResult::TargetExists:
        return QStringLiteral("置換先の管理番号は既に使われています！");
    case KeyReplaceResult::SameKey:
        return QStringLiteral("置換元と置換先の管理番号が同じです！");
    case KeyReplaceResult::Replaced:
        break;
    }
    return QString();
}

std::optional<UnitPriceTool> UnitPriceToolOf(const QString &toolId) {
    // The building menu's third item is spelt "弟１位" in its ID; both spellings are taken.
    static const char *const kRules[] = {"上３桁四捨五入", "上３桁切り捨て", "小数点第１位四捨五入",
                                         "小数点第１位切り捨て"};
    for (const bool land : {true, false}) {
        const QString prefix = land ? QStringLiteral("ID_土地単価計算") : QStringLiteral("ID_建物単価計算");
        if (!toolId.startsWith(prefix))
            continue;
        QString rest = toolId.mid(prefix.size());
        rest.replace(QStringLiteral("弟１位"), QStringLiteral("第１位"));
        for (int i = 0; i < int(std::size(kRules)); ++i)
            if (rest == QString::fromUtf8(kRules[i]))
                return UnitPriceTool{land, i + 1};
    }
    return std::nullopt;
}

QString KankyoIniPath() {
    return AddBackslash(AppPath()) + QStringLiteral("KankyoT01.ini");
}

bool ZpfKankyoRead(CardBuffer &card, const QString &iniPath) {
    if (!QFileInfo::exists(iniPath)) {
        MsgBox(QStringLiteral("保存済の環境条件規定値はありません！"), vbInformation);
        return false;
    }
    if (MsgBox(QStringLiteral("環境条件の規定値を読込ます。\r\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    const QString section = kankyoSection();
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        QString text = ReadIni(section, textKey(i), iniPath);
        QString code = ReadIni(section, codeKey(i), iniPath);
        if (i == kGasIndex) {
            text = GasSupplyText(text);
            code = GasSupplyCode(code);
        }
        card.setText(kT2, i, text);
        card.setCode(i, 2, Nz_Num(code));
    }
    card.setNumber(kN2, kDistanceIndex, Nz_Num(ReadIni(section, distanceKey(), iniPath)));
    return true;
}

bool ZpfKankyoSave(const CardBuffer &card, const QString &iniPath) {
    if (MsgBox(QStringLiteral("環境条件の規定値として保存します。\r\nよろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    const QString section = kankyoSection();
    bool written = true;
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        written &= WriteIni(section, textKey(i), iniPath, card.text(kT2, i)) != 0;
        written &= WriteIni(section, codeKey(i), iniPath, numberText(card.code(i, 2))) != 0;
    }
    written &= WriteIni(section, distanceKey(), iniPath, numberText(card.number(kN2, kDistanceIndex))) != 0;
    return written;
}

void SetTimeCorrectionPeriodOfPage(CardBuffer &card, int page) {
    TimeCorrectionPeriod &period = timeCorrectionPeriod();
    period.gdJitenGetsuritu = card.number(QStringLiteral("ImN_T01_%1").arg(page), 3);
    Get_TorihikiBi_Card(card, QStringLiteral("SI_T01"));
    // 価格年: the era's code is the year before its first year, so the sum is the Gregorian year.
    period.gdJitenToYear = card.number(QStringLiteral("ImN_T01_1"), 1) + card.code(1, 1);
    period.gdJitenToMonth = Get_KakakuTsuki();
    period.gdJitenToDay = 1;
    gszCallerName() = CorrectionPageTag(page);
}

} // namespace doza
