#include "lots/RegisterLookups.h"

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// One field of the lot's register row; null when there is no file, row or key.
QVariant RegisterField(const LotKey &key, const QString &field) {
    QVariant value;
    ReadRegisterRow(RegisterDbPath(key.shikuNo), key, [&](Recordset &rs) { value = rs.Value(field); });
    return value;
}

struct DistrictCaptions {
    const char16_t *districts[3];
    const char16_t *captions[6]; // Label1(24), (25), (26), (38), (44), (45)
};

constexpr int kCaptionLabels[6] = {24, 25, 26, 38, 44, 45};

constexpr DistrictCaptions kDistrictCaptions[] = {
    {{u"併住"},
     {u"最寄バス停への距離", u"中心部への距離", u"商店・学校等接近性", u"日照・通風の状態", u"地　　勢",
      u"店舗の連担性"}},
    {{u"高住", u"普住", u"集団"},
     {u"最寄バス停への距離", u"中心部への距離", u"商店・学校等接近性", u"日照・通風の状態", u"地　　勢",
      u"配置及び利用の状態"}},
    {{u"村落", u"農住"},
     {u"最寄バス停への距離", u"幹線道路への接近性", u"商店・学校等接近性", u"日照・通風の状態", u"地　　勢",
      u"集落の規模"}},
    {{u"繁華", u"高商", u"普商"},
     {u"最寄バス停への距離", u"商業中心への距離", u"", u"営業の種別", u"商況の程度", u"背後地（購買力）"}},
    {{u"大工", u"中工", u"家内"},
     {u"幹線道路への接近性", u"都心への距離", u"", u"立地特性", u"地盤・地勢", u"事業の種別"}},
};

} // namespace

bool ReadRegisterRow(const QString &path, const LotKey &key, const std::function<void(Recordset &)> &read) {
    bool found = false;
    if (!key.IsEmpty())
        WithLotRow(path, key, [&](Database &, Recordset *row) {
            if ((found = row != nullptr))
                read(*row);
        });
    return found;
}

double GetLotScale(const LotKey &key, qint16 kind) {
    static const char *const fields[] = {"地積", "標準規模", "対象規模"};
    if (kind < 0 || kind > 2)
        return 0;
    return Nz_Num(RegisterField(key, QString::fromUtf8(fields[kind])));
}

double GetLotAreaForCalc(LotKey &key) {
    key.shikuNo = titleInfo().gdShikuNo;
    key.shiku = titleInfo().gszCityName;
    return Nz_Num(RegisterField(key, LotAreaFieldName()));
}

QString GetLotYobiMoji(const LotKey &key) {
    return Nz_Str(RegisterField(key, QStringLiteral("予備文字")));
}

void RenumberSeiriBangou(const RegisterRecord &inputs) {
    const double shikuNo = inputs.Number(0);
    if (shikuNo == 0) {
        MsgBox(QStringLiteral("市区町村コードを入力してください！"), vbExclamation);
        return;
    }
    const QString path = RegisterDbPath(shikuNo);
    if (!FileExists(path))
        return;
    double count = 0;
    try {
        LotTransaction save;
        Database *db = save.Open(path);
        if (!db)
            return; // the opener has told the user
        Recordset rs = db->OpenRecordset(QStringLiteral("SELECT 整理番号 FROM 主テーブル ORDER BY 市区町村№, 市区町村, "
                                                        "標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                                         RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rs.Edit();
            rs.SetValue(QStringLiteral("整理番号"), ++count);
            rs.Update();
        }
        rs.Close();
        save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return;
    }
    MsgBox(QStringLiteral("全部で、") + VbFormat(count, QStringLiteral("######")) +
               QStringLiteral("番まで番号を設定しました。"),
           vbInformation);
}

void SetDistrictFactorCaptions(const QString &youtoKubun, const std::function<void(int, const QString &)> &setLabel) {
    if (gtSettings().PrintStyleNo != 1)
        return;
    for (int label : {41, 42, 43, 46, 47})
        setLabel(label, QString());
    const QString district = RTrimBlanks(youtoKubun);
    for (const DistrictCaptions &row : kDistrictCaptions) {
        for (const char16_t *name : row.districts) {
            if (!name || district != QString::fromUtf16(name))
                continue;
            for (int i = 0; i < 6; ++i)
                setLabel(kCaptionLabels[i], QString::fromUtf16(row.captions[i]));
            setLabel(27, QString());
            return;
        }
    }
}

} // namespace doza
