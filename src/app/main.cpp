#include <QApplication>
#include <exception>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "controls/MainWindow.h"
#include "platform/db/DbError.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/FolderSettings.h"
#include "storage/MasterRefresh.h"
#include "storage/StartupCheck.h"

namespace {

// The folder tree and every database in it are brought to this edition before the window opens.
bool PrepareStorage()
{
    try {
        doza::ReadFolderSettings();
        doza::CheckStorageAtStartup();
        doza::Upgrade_BunTable();
        doza::Upgrade_BunMainTable();
        return true;
    } catch (const doza::DbError &e) {
        doza::MsgBox(QStringLiteral("ｴﾗｰ番号：%1 %2").arg(e.number).arg(e.description), doza::vbExclamation);
    } catch (const std::exception &e) {
        doza::MsgBox(QStringLiteral("ｴﾗｰ番号：0 %1").arg(QString::fromLocal8Bit(e.what())), doza::vbExclamation);
    }
    return false;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(doza::kAppTitle));
    doza::InstallWidgetServices();
    // Marks this instance for the duplicate-start check of a later start.
    doza::CreateInstanceMarker();
    if (!PrepareStorage()) {
        doza::ReleaseInstanceMarker();
        return 1;
    }
    doza::MainWindow window;
    window.show();
    const int rc = app.exec();
    doza::ReleaseInstanceMarker();
    return rc;
}
