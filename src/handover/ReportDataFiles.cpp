#include "handover/ReportDataFiles.h"

namespace doza {

namespace {

QString U(const char16_t *s) {
    return QString::fromUtf16(s);
}

// A screen of the report menu, named as its button reads.
QString openOnce(const char16_t *button) {
    return U(u"[評価書作成]-[") + U(button) + U(u"]を一度開いて戻ってください。");
}

} // namespace

std::vector<ReportDataFile> ReportDataFiles() {
    const QString registerStep = U(u"[評価書作成]-[標準宅地登録]で標準宅地を登録してください。");
    return {
        {U(u"SI_00.mdb"), U(u"価格が存在しません。"), registerStep},
        {U(u"SI_01.mdb"), U(u"表題入力が存在しません。"), U(u"[評価書作成]-[表題入力]を登録してください。")},
        {U(u"SI_04.mdb"), U(u"親子設定が存在しません。"), openOnce(u"評価宅地設定(親子）")},
        {U(u"SI_05.mdb"), U(u"取引事例比較法が存在しません。"), openOnce(u"１．取引事例比較法")},
        {U(u"SI_06.mdb"), U(u"収益事例が存在しません。"), openOnce(u"２．収益還元法")},
        {U(u"SI_07.mdb"), U(u"原価法が存在しません。"), openOnce(u"３．原価法")},
        {U(u"SI_08.mdb"), U(u"規比準価格が存在しません。"), openOnce(u"４．規（比）準価格")},
        {U(u"SI_09.mdb"), U(u"鑑定評価額が存在しません。"), openOnce(u"５．標準・鑑定評価額")},
        {U(u"SI_10.mdb"), U(u"表紙が存在しません。"), openOnce(u"表紙登録")},
        {QString(), U(u"標準宅地調書が存在しません。"), registerStep},
    };
}

QString MissingReportData::closing() const {
    QString text = U(u"出力する評価書データが不足しています。\r\n");
    if (reportScreens || !bureauTools)
        text += U(u"一度、評価書作成画面を開いてください。\r\n");
    if (bureauTools)
        text += U(u"一度、主税局ツールの画面を開いてください。\r\n");
    return text;
}

MissingReportData FindMissingReportData(const std::vector<ReportDataFile> &files,
                                        const std::function<bool(const ReportDataFile &)> &present) {
    MissingReportData found;
    for (const ReportDataFile &f : files) {
        bool there = false;
        // A check that fails counts as a missing file.
        try {
            there = present(f);
        } catch (...) {
        }
        if (there)
            continue;
        found.lines += f.missing + U(u"\r\n　→ ") + f.nextStep + U(u"\r\n");
        (f.bureauTool ? found.bureauTools : found.reportScreens) = true;
    }
    return found;
}

} // namespace doza
