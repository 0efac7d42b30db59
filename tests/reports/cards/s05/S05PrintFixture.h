/*
 * Prepares what a rental card run needs and offers ready input for it. SetUp adds the case
 * database to the base fixture's work folder, completeCase and allItems supply a filled card and
 * matching options, and drawCall binds the two for a test that calls a drawer directly. Tests of
 * the whole run hand the card to an S05CardPrinter instead.
 */
#pragma once
// The card print fixture with the rental case database of the work folder and a rental case that fills every
// item the ○ card and the position-map pages print.
#include "cases/RentalCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s05/S05CardPrinter.h"
#include "storage/RentalCaseDb.h"

namespace doza::test {

class S05PrintFixture : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        Database db;
        // The base SetUp has to come first, since the path lies in the work folder. Runs look for
        // this file: without it PRN_MAIN2 draws nothing.
        Create_ChintaiDB(U("SI_S05"), 0, JireiDB_Path(U("S05.MDB"), 3), db);
        db.Close();
    }

    static CardBuffer completeCase(const CaseKey &key = {U("賃貸"), 12}) {
        CardBuffer c = card(rentalCardSession(), key);
        // These helpers write into c by reference; the prefix names the control array and i the
        // element. Expected texts in several tests rest on the values below, for instance 7 in
        // n1(4) as the case number, so a change here shows up there.
        const auto t1 = [&](int i, const char *v) { c.setText(U("ImT_S05_1"), i, U(v)); };
        const auto t2 = [&](int i, const char *v) { c.setText(U("ImT_S05_2"), i, U(v)); };
        const auto n1 = [&](int i, double v) { c.setNumber(U("ImN_S05_1"), i, v); };
        const auto n2 = [&](int i, double v) { c.setNumber(U("ImN_S05_2"), i, v); };
        t1(2, "Ｒ"), t1(3, "鑑定太郎"), t1(5, "令和"), t1(8, "中央町一丁目１番２"), t1(9, "中央町1-2-3");
        t1(10, "中央ビル"), t1(12, "商業地（普通）"), t1(13, "地上"), t1(14, "地下"), t1(15, "南"), t1(16, "2LDK");
        t1(17, "令和"), t1(18, "事務所"), t1(19, "診療所"), t1(20, "一棟貸し"), t1(21, "倉庫併用"),
            t1(22, "スケルトン");
        t1(23, "一部改装"), t1(27, "防犯カメラ"), t1(28, "有"), t1(29, "親族間"), t1(30, "含む"), t1(31, "別途");
        t1(32, "高い"), t1(33, "定期借家"), t1(34, "有"), t1(35, "無"), t1(36, "有");
        t2(0, "事務所ビル"), t2(1, "中位"), t2(2, "ＳＲＣ"), t2(3, "一部Ｓ造"), t2(4, "平成"), t2(8, "中央線");
        t2(9, "中央"), t2(10, "北"), t2(11, "中央橋"), t2(12, "東"), t2(13, "良好"), t2(14, "店舗事務所");
        t2(15, "非線引都市計画区域"), t2(16, "近商"), t2(19, "角地"), t2(20, "備考の文");
        n1(2, 13), n1(3, 101), n1(4, 7), n1(5, 6), n1(6, 4), n1(7, 1), n1(8, 1), n1(9, 2), n1(10, 85.5);
        n1(11, 5), n1(12, 3), n1(13, 20), n1(14, 2), n1(15, 4.5), n1(16, 10), n1(17, 250000), n1(18, 2924);
        n1(19, 260000), n1(20, 3041), n1(21, 1500000), n1(22, 17543), n1(23, 500000), n1(24, 5848), n1(25, -5);
        n1(28, 350), n1(29, 30000), n1(30, 15000);
        n2(0, 8), n2(1, 1), n2(2, 1234.56), n2(3, 10), n2(4, 7), n2(9, 450), n2(10, 1200), n2(11, 80), n2(13, 400);
        n2(23, 2500), n2(24, 10000);
        c.setNumber(U("SSOption_S05_1"), 2, 0);
        c.setNumber(U("SSOption_S05_1"), 4, 1);
        // Stored as finished text with the comma already in it; the correction summary prints both
        // as they are.
        c.setText(U("Label2_S05_3"), 0, U("3,100"));
        c.setText(U("Label2_S05_3"), 1, U("2,980"));
        return c;
    }

    // Every option that makes a drawer print an item.
    static S05CardOptions allItems() {
        // The card, map and paper choices keep their defaults, so a test sets only those it
        // varies.
        S05CardOptions o;
        o.SSCheck8 = o.SSCheck11 = o.SSCheck20 = o.SSCheck1 = true;
        // Choice 2 prints 再 in 焼区分ラベル.
        o.SSOption5 = 2;
        o.Cbo0 = U("地理院タイル");
        o.Cbo1 = U("(C)OpenStreetMap contributors");
        return o;
    }

    static S05DrawCall drawCall(const S05CardOptions &o, const CardBuffer &c) {
        // The call holds only the addresses of the options and the card, so both must outlive the
        // drawing.
        S05DrawCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        return call;
    }
};

} // namespace doza::test
