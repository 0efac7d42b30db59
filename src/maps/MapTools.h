#pragma once
// The tools of the map window's toolbar control: every ID its commands answer to, with caption, the menu
// of the menu bar and the tool bar that carry it, and the tools that stay pressed (toggles and the
// groups of which one tool is shown pressed).
#include <QList>
#include <QString>

namespace doza {

struct MapSession;

// Tool bars of the window, in their order. The menu bar is not one of them.
inline const QString kMapBarMain = QStringLiteral("ToolBar1");
inline const QString kMapBarZoom = QStringLiteral("ｽﾞｰﾑ");
inline const QString kMapBarTools = QStringLiteral("ﾂｰﾙ");
inline const QString kMapBarLayers = QStringLiteral("ﾚｲﾔ");
inline const QString kMapBarOptions = QStringLiteral("オプション");

enum class MapToolKind {
    Command, // runs and stays up
    Toggle,  // pressed (1) or released (0), each click flips it
    Group,   // one of a group; pressing it releases the group's others
};

struct MapTool {
    QString id;
    QString caption;
    QString menu;    // menu of the menu bar ("ファイル(&F)" ...), empty when none
    QString submenu; // region sub-menu of 都道府県(&K), else empty
    QString bar;     // tool bar, empty when none
    MapToolKind kind = MapToolKind::Command;
    QString group; // for MapToolKind::Group
};

// Every tool in menu order; the prefectures in code order.
const QList<MapTool> &MapTools();
// The menus of the menu bar, in order.
QStringList MapToolMenus();
// The tool bars in order, each with its tools' IDs in order.
QStringList MapToolBars();
QStringList MapToolBarTools(const QString &bar);
const MapTool *FindMapTool(const QString &id);
// Other tools of the same pressed group (empty for tools without one).
QStringList MapToolGroupMates(const QString &id);
// Shows the tool pressed in the session, releasing the others of its group.
void Map_PressTool(MapSession &s, const QString &id);

} // namespace doza
