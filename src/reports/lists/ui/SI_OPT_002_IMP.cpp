/*
 * Fills the inherited file list from the folder named in ImText1 and then runs modally; an empty
 * path or a folder that does not exist skips the listing, but the screen still opens.
 */
#include "reports/lists/ui/SI_OPT_002_IMP.h"

#include <QLineEdit>

#include "common/Paths.h"
#include "controls/FormHelpers.h"

namespace doza {

SI_OPT_002_IMP::SI_OPT_002_IMP(QWidget *parent) : IncomeSettingFilesDialog(true, parent) {
    setObjectName(QStringLiteral("SI_OPT_002_IMP"));
}

void SI_OPT_002_IMP::Prepare() {
    const QString folder = ImText1->text();
    if (!folder.isEmpty() && FolderExists(folder))
        ListSettingFiles(folder);
}

void SI_OPT_002_IMP::Disp() {
    Prepare();
    CenterFormOnScreen(this);
    exec();
}

void RegisterSI_OPT_002_IMP() {
    RegisterFormFactory(QStringLiteral("SI_OPT_002_IMP"), [] { return new SI_OPT_002_IMP; });
}

} // namespace doza
