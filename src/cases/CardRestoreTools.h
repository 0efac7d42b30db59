#pragma once
// The restore and transfer commands of the case cards: the dialog each opens, its mode, whether the sibling
// system's layout is read during it, and whether the card's list is searched again afterwards.
#include <QString>
#include <span>

namespace doza {

struct CardDialogTool {
    const char *id;
    const char *screen;
    int mode;
    bool caseFormat;
    bool research;
};

// The restores every case card offers.
inline constexpr CardDialogTool kCardRestoreTools[] = {
    {"ID_FD復元", "SI_TXT_REST_Zip", 0, false, true},
    {"ID_旧型式FD復元", "SI_TXT_REST", 0, false, true},
    {"ID_Qv固定Zip読込", "SI_TXT_REST_Zip", 1, false, true},
    {"ID_Qv鑑定Zip読込", "SI_TXT_REST_Zip", 1, true, true},
    {"ID_RoDezavaシステムのＦＤ復元", "SI_TXT_REST_Zip", 0, true, false},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "SI_TXT_REST", 0, true, false},
};

// The transfers to and from the sibling system, beside the restores (the rental and development cards).
inline constexpr CardDialogTool kCardTransferTools[] = {
    {"ID_鑑定評価システムのデータを読込", "KAN_CRD_REST", 0, true, false},
    {"ID_鑑定評価システムへデータを転送", "KAN_CRD_COPY", 0, true, false},
};

// Whether the dialog writes the cases of the card's file (the transfer to the sibling system only reads them).
inline bool DialogRewritesCases(const QString &screen) {
    return screen != QLatin1String("KAN_CRD_COPY");
}

// The restore of `id`, else the card's own tool of `more` with that id; none for another command.
inline const CardDialogTool *FindCardDialogTool(const QString &id, std::span<const CardDialogTool> more = {}) {
    for (std::span<const CardDialogTool> table : {std::span<const CardDialogTool>(kCardRestoreTools), more})
        for (const CardDialogTool &t : table)
            if (id == QString::fromUtf8(t.id))
                return &t;
    return nullptr;
}

} // namespace doza
