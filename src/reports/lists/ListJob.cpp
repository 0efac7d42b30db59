#include "reports/lists/ListJob.h"

#include <QDir>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "platform/db/DbError.h"
#include "reports/output/PrintJob.h"

namespace doza {

bool RunListJob(int mode, const std::function<bool()> &drawPages, bool askOpenPdf, const std::function<void()> &told) {
    if (!BeginPrintJob(mode)) {
        ResetPrintJob(); // a document that never started leaves no open job for the next list
        return false;
    }
    bool drawn = false;
    try {
        drawn = drawPages();
    } catch (const DbError &e) {
        ResetPrintJob();
        ShowErrorBox(e);
        return false;
    }
    if (!drawn) {
        ResetPrintJob();
        return false;
    }
    return EndPrintRun(mode, askOpenPdf, 1, told);
}

QString WorkFolderVovovIni() {
    return QDir(WorkFolderPath()).filePath(QStringLiteral("Vovov.ini"));
}

int ReadListOption(const QString &screen, const QString &key, int fallback) {
    const QString text = ReadIni(screen, key, WorkFolderVovovIni()).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

void WriteListOption(const QString &screen, const QString &key, int index) {
    WriteIni(screen, key, WorkFolderVovovIni(), QString::number(index));
}

} // namespace doza
