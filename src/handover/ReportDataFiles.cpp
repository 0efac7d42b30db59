/*
 * Supplies the fixed list of databases with their absence lines, and runs a caller's presence
 * check over such a list, collecting the line of each entry that is not there. The check is passed
 * in, so nothing here touches the disk.
 */
#include "handover/ReportDataFiles.h"

namespace doza {

namespace {

QString U(const char16_t *s) {
    return QString::fromUtf16(s);
}

} // namespace

std::vector<ReportDataFile> ReportDataFiles() {
    return {
        {U(u"SI_00.mdb"), U(u"価格が存在しません。")},     {U(u"SI_01.mdb"), U(u"表題入力が存在しません。")},
        {U(u"SI_04.mdb"), U(u"親子設定が存在しません。")}, {U(u"SI_05.mdb"), U(u"取引事例比較法が存在しません。")},
        {U(u"SI_06.mdb"), U(u"収益事例が存在しません。")}, {U(u"SI_07.mdb"), U(u"原価法が存在しません。")},
        {U(u"SI_08.mdb"), U(u"規比準価格が存在しません。")}, {U(u"SI_09.mdb"), U(u"鑑定評価額が存在しません。")},
        {U(u"SI_10.mdb"), U(u"表紙が存在しません。")},     {QString(), U(u"標準宅地調書が存在しません。")},
    };
}

QString MissingReportData::closing() {
    return U(u"出力する評価書データが不足しています。\r\n一度、評価書作成画面を開いてください。\r\n");
}

// Lines come out in the order of `files`, each ended by CR LF, so closing() can follow them
// directly. An empty list gives no lines, and any() is then false.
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
        if (!there)
            found.lines += f.missing + U(u"\r\n");
    }
    return found;
}

} // namespace doza
