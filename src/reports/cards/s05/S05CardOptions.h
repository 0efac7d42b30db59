#pragma once
// The options of the rental case-card print dialog "Qv_SI_S05_P01" as one record, by the dialog's control names
// (what the plain rental cards read).
namespace doza {

struct S05CardOptions {
    bool SSCheck1 = false;  // 市区町村名＋所在地で印刷する
    bool SSCheck4 = false;  // 補正の内容を特記事項・備考欄に印字する
    bool SSCheck7 = false;  // 事例番号・整理番号の印刷をしない (H23)
    bool SSCheck8 = false;  // 【事例番号】を印刷する。 (H28)
    bool SSCheck14 = false; // 整理番号を印刷しない (H28)
    bool SSCheck18 = false; // 作成者の印刷をしない (H28)
    int SSOption5 = 0;      // ○ラベル印字: 0 none, 1 『焼』, 2 『再』
};

} // namespace doza
