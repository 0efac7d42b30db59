// The kana readings of 10,000 location texts as the kana commands take them (one dictionary per command, each
// text made full-width, its blanks removed, read and made katakana) against the same texts parsed by MeCab's C
// API alone, each morpheme's reading field gathered. Goal: within 2x.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <mecab.h>

#include "BenchCollect.h"
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/CoreServices.h"
#include "platform/text/StrConv.h"
#include "storage/MasterLookups.h"

using namespace doza;

namespace {

std::map<std::string, double> g_real, g_cpu;
QStringList g_texts;
std::vector<std::string> g_wideUtf8; // the raw side starts from the full-width texts, as the dictionary gets them

void MakeTexts() {
    const char16_t *places[] = {u"東京都千代田区丸の内",           u"大阪府大阪市北区梅田",
                                u"北海道札幌市中央区北一条西",     u"福岡県福岡市博多区博多駅前",
                                u"神奈川県横浜市西区みなとみらい", u"愛知県名古屋市中村区名駅",
                                u"京都府京都市下京区烏丸通",       u"宮城県仙台市青葉区一番町"};
    for (int i = 0; i < 10000; ++i) {
        const QString text = QString::fromUtf16(places[i % 8]) + QString::number(i % 9 + 1) + QStringLiteral("丁目") +
                             QString::number(i % 97 + 1) + QStringLiteral("番地 ") + QString::number(i % 13 + 1);
        g_texts << text;
        g_wideUtf8.push_back(ToWide(text).remove(QChar(0x3000)).toStdString());
    }
}

void BM_CommandReadings(benchmark::State &state) {
    for (auto _ : state) {
        std::unique_ptr<ReadingDictionary> dictionary = OpenKanaReadings();
        if (!dictionary)
            std::abort();
        qsizetype chars = 0;
        for (const QString &text : g_texts)
            chars += GetKanaReading(text, dictionary.get()).size();
        benchmark::DoNotOptimize(chars);
    }
}

// The eighth field of each morpheme's features, or its surface where there is none.
void BM_MecabAlone(benchmark::State &state) {
    for (auto _ : state) {
        mecab_t *mecab = mecab_new2("");
        if (!mecab)
            std::abort();
        size_t bytes = 0;
        std::string reading;
        for (const std::string &text : g_wideUtf8) {
            reading.clear();
            for (const mecab_node_t *n = mecab_sparse_tonode2(mecab, text.data(), text.size()); n; n = n->next) {
                if (n->stat == MECAB_BOS_NODE || n->stat == MECAB_EOS_NODE)
                    continue;
                const char *f = n->feature;
                int field = 0;
                while (*f && field < 7)
                    field += *f++ == ',';
                const char *end = f;
                while (*end && *end != ',')
                    ++end;
                if (field == 7 && end > f)
                    reading.append(f, size_t(end - f));
                else
                    reading.append(n->surface, n->length);
            }
            bytes += reading.size();
        }
        mecab_destroy(mecab);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_CommandReadings)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_MecabAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MakeTexts();
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("readings of 10,000 location texts / MeCab alone", g_real, g_cpu, "BM_CommandReadings",
                      "BM_MecabAlone", "<= 2");
    benchmark::Shutdown();
    return 0;
}
