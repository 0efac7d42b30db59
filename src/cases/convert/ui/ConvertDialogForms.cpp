#include "cases/convert/ui/ConvertDialogForms.h"

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/KAN_ATAICNV.h"
#include "cases/convert/ui/KAN_BUNKAKAI.h"
#include "cases/convert/ui/KAN_DLG_KANA.h"
#include "cases/convert/ui/KAN_JITENCNV.h"
#include "cases/convert/ui/KAN_SHUBETU.h"
#include "cases/convert/ui/KAN_SYUKUSYAKUCNV.h"
#include "cases/convert/ui/KAN_TATETUKE.h"
#include "cases/convert/ui/KAN_TUKIRITU.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"

namespace doza {

namespace {

template <class Form> void registerForm(const char *name) {
    RegisterFormFactory(QString::fromLatin1(name), [] { return new Form; });
}

// Loads the dialog for one opening, shows it through `disp` and reads what it collected when confirmed; the
// dialog is unloaded (and writes its memory) before the ask returns.
template <class Form, class Disp, class Read>
auto ask(Disp disp, Read read) -> std::optional<decltype(read(std::declval<Form &>()))> {
    Form form(FindMainWindow());
    if (!disp(form))
        return std::nullopt;
    return read(form);
}

} // namespace

void RegisterConvertDialogs() {
    registerForm<KAN_JITENCNV>("KAN_JITENCNV");
    registerForm<KAN_YEAR>("KAN_YEAR");
    registerForm<KAN_YEAR_KJN>("KAN_YEAR_KJN");
    registerForm<KAN_BUNKAKAI>("KAN_BUNKAKAI");
    registerForm<KAN_SYUKUSYAKUCNV>("KAN_SYUKUSYAKUCNV");
    registerForm<KAN_TATETUKE>("KAN_TATETUKE");
    registerForm<KAN_TUKIRITU>("KAN_TUKIRITU");
    registerForm<KAN_SHUBETU>("KAN_SHUBETU");
    registerForm<KAN_ATAICNV>("KAN_ATAICNV");
    registerForm<KAN_DLG_KANA>("KAN_DLG_KANA");

    ConvertDialogs &asks = convertDialogs();
    asks.timeRate = [](const QString &kubun, const QString &title) {
        return ask<KAN_JITENCNV>([&](KAN_JITENCNV &f) { return f.Disp(kubun, title); },
                                 [](KAN_JITENCNV &f) { return f.choice(); });
    };
    asks.year = [](const QString &title, int mode) {
        return ask<KAN_YEAR>([&](KAN_YEAR &f) { return f.Disp(title, mode); }, [](KAN_YEAR &f) { return f.choice(); });
    };
    asks.pointYear = [](const QString &title, int mode) {
        return ask<KAN_YEAR_KJN>([&](KAN_YEAR_KJN &f) { return f.Disp(title, mode); },
                                 [](KAN_YEAR_KJN &f) { return f.choice(); });
    };
    asks.committee = [] {
        return ask<KAN_BUNKAKAI>([](KAN_BUNKAKAI &f) { return f.Disp(); }, [](KAN_BUNKAKAI &f) { return f.choice(); });
    };
    asks.scale = [](const QString &kubun, const QString &title) {
        return ask<KAN_SYUKUSYAKUCNV>([&](KAN_SYUKUSYAKUCNV &f) { return f.Disp(kubun, title); },
                                      [](KAN_SYUKUSYAKUCNV &f) { return f.choice(); });
    };
    asks.tatetuke = [] {
        return ask<KAN_TATETUKE>([](KAN_TATETUKE &f) { return f.Disp(); },
                                 [](KAN_TATETUKE &f) { return int(f.TateOpt()); });
    };
    asks.monthlyRate = [] {
        return ask<KAN_TUKIRITU>([](KAN_TUKIRITU &f) { return f.Disp(); }, [](KAN_TUKIRITU &f) { return f.choice(); });
    };
    asks.landTypes = [](const QString &file, const QString &kind) {
        return ask<KAN_SHUBETU>([&](KAN_SHUBETU &f) { return f.Disp(file, kind); },
                                [](KAN_SHUBETU &f) { return f.choice(); });
    };
    asks.values = [](const QString &kind) {
        return ask<KAN_ATAICNV>([&](KAN_ATAICNV &f) { return f.Disp(kind); },
                                [](KAN_ATAICNV &f) { return f.choice(); });
    };
    asks.kana = [] {
        return ask<KAN_DLG_KANA>([](KAN_DLG_KANA &f) { return f.Disp(); },
                                 [](KAN_DLG_KANA &f) { return f.patterns(); });
    };
}

} // namespace doza
