// The yardstick of the start-up benchmark: what the program shows up to its work-file list, drawn by Qt Widgets
// alone (no database, no file, no other library). The splash with its texts and meter, the main frame with its
// menu bar and toolbar (hidden at start, as the program's are), and the list in a maximised child window: its
// menus, tools, captions and buttons, the 300 rows of the catalogue the benchmark fills, the settings line and
// the status text, in the same face and sizes; the checking panel stands over it while the version check would
// wait, and goes. It draws nothing the program's start does not draw.
#include <QAbstractTableModel>
#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kRows = 300;
constexpr int kTwipsPerPixel = 15;
int twips(int t) {
    return (t + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The rows the benchmark puts into the catalogue.
class CatalogueModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return QStringLiteral("令和");
        case 1:
            return QStringLiteral("9");
        case 2:
            return QStringLiteral("令和9年度 評価替え %1").arg(index.row() + 1);
        case 3:
            return QStringLiteral("千代田区");
        default:
            return QStringLiteral("青木");
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, o, role);
        if (o == Qt::Vertical)
            return QString::number(section + 1);
        const char *captions[] = {"価格", "", "タ　イ　ト　ル", "市区町村", "担当鑑定士"};
        return QString::fromUtf8(captions[section]);
    }
};

// A cell as the list paints it: its background, then its text.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        p->save();
        p->fillRect(option.rect, Qt::white);
        p->setFont(option.font);
        p->setPen(Qt::black);
        p->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }
};

QWidget *splash() {
    auto *w = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setFixedSize(twips(5700), twips(4695));
    w->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(w);
    auto *title = new QLabel(QStringLiteral("Ｑｖ固定"), w);
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    for (const char *text : {"令和９年 基準年度", "dedivedevavezuvaz", "Ver." DOZA_VERSION_TEXT}) {
        auto *label = new QLabel(QString::fromUtf8(text), w);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    auto *meter = new QProgressBar(w);
    meter->setTextVisible(false);
    meter->setValue(0);
    layout->addWidget(meter);
    layout->addWidget(new QLabel(QStringLiteral("ただ今起動中・・・"), w));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2 - twips(500));
    }
    return w;
}

// The main frame: its bars carry the tools of the screens in front and are hidden while the list is.
QMainWindow *mainFrame() {
    auto *main = new QMainWindow;
    main->setWindowTitle(QStringLiteral("Doza2027"));
    main->setCentralWidget(new QMdiArea(main));
    main->resize(1024, 768);
    auto *bar = new QMenuBar(main);
    main->setMenuBar(bar);
    QMenu *menu = bar->addMenu(QStringLiteral("ツール"));
    QToolBar *tools = main->addToolBar(QStringLiteral("ToolBar1"));
    for (const char *caption :
         {"鑑定評価システム", "管理・事例番号置換", "印刷", "評価書より読込", "公・基準地データ管理システムデータ読込",
          "公・基準地カード文字列置換", "設定事項", "印刷所在一覧", "ｼｽﾃﾑﾃﾞｰﾀ読込", "公基準地カード印刷",
          "補正率印刷"}) {
        auto *action = new QAction(QString::fromUtf8(caption), main);
        tools->addAction(action);
        menu->addAction(action);
    }
    tools->setVisible(false);
    bar->setVisible(false);
    main->setWindowState(main->windowState() | Qt::WindowMaximized);
    return main;
}

// The list's menu bar: T a menu, S a submenu of it, < the submenu's end, - a separator, I an item.
struct MenuEntry {
    const char *caption;
    char kind;
};
const MenuEntry kMenus[] = {
    {"ファイル(&F)", 'T'},
    {"重複起動チェック", 'S'},
    {"固定資産を行う", 'I'},
    {nullptr, '<'},
    {"バックアップ", 'I'},
    {"復元", 'I'},
    {"全マスタバックアップ...", 'I'},
    {"全マスタ復元...", 'I'},
    {nullptr, '-'},
    {"ﾃﾞｰﾀ結合", 'I'},
    {nullptr, '-'},
    {"旧システム移行ツール", 'I'},
    {nullptr, '-'},
    {"ﾃﾞｰﾀﾌｫﾙﾀﾞ設定", 'I'},
    {nullptr, '-'},
    {"タイトル再構築", 'I'},
    {nullptr, '-'},
    {"画面の位置をリセット", 'I'},
    {nullptr, '-'},
    {"データベース(*.MDB)の再作成", 'I'},
    {"ファイルの修復と最適化", 'I'},
    {nullptr, '-'},
    {"終了", 'I'},
    {"編集(&E)", 'T'},
    {"開く", 'I'},
    {"タイトル検索(&F)", 'I'},
    {"ﾌｫﾙﾀﾞ表示", 'I'},
    {nullptr, '-'},
    {"ﾃﾞｰﾀ複写", 'I'},
    {"ﾃﾞｰﾀ削除", 'I'},
    {"メンテナンス(&M)", 'T'},
    {"事例マスタ", 'S'},
    {"事例コード", 'I'},
    {"事例マスタ", 'I'},
    {nullptr, '-'},
    {"事例マスタバックアップ", 'I'},
    {"事例マスタ復元", 'I'},
    {"事例マスタ文章バックアップ", 'I'},
    {"事例マスタ文章復元", 'I'},
    {nullptr, '<'},
    {"固評コード", 'S'},
    {"固評コード", 'I'},
    {nullptr, '-'},
    {"固評コードバックアップ", 'I'},
    {"固評コード復元", 'I'},
    {nullptr, '<'},
    {"固評マスタ", 'S'},
    {"固評マスタ", 'I'},
    {nullptr, '-'},
    {"固評マスタバックアップ", 'I'},
    {"固評マスタ復元", 'I'},
    {nullptr, '<'},
    {"評価書文章", 'S'},
    {"評価書文章バックアップ", 'I'},
    {"評価書文章復元", 'I'},
    {nullptr, '<'},
    {nullptr, '-'},
    {"旧CD取込ウィザード", 'I'},
    {nullptr, '-'},
    {"郵便番号編集", 'I'},
    {"基本マスタ(&K)", 'T'},
    {"比準表", 'I'},
    {"要因項目地域要因", 'I'},
    {"要因項目個性率", 'I'},
    {"地域格差比準項目", 'I'},
    {"(旧)地域格差比準項目", 'I'},
    {nullptr, '-'},
    {"基本マスタバックアップ", 'I'},
    {"基本マスタ復元", 'I'},
    {"国土交通省コード", 'T'},
    {"国土交通省　事例コード１", 'I'},
    {"国土交通省　事例コード２", 'I'},
    {nullptr, '-'},
    {"国土交通省　事例コードバックアップ", 'I'},
    {"国土交通省　事例コード復元", 'I'},
    {"ヘルプ(&H)", 'T'},
    {"マニュアル(&M)", 'I'},
    {"ﾊﾞｰｼﾞｮﾝ情報", 'I'},
    {"Qv事例ライブラリログイン情報", 'I'},
};

void buildMenus(QMenuBar *bar) {
    QMenu *top = nullptr;
    QMenu *current = nullptr;
    for (const MenuEntry &e : kMenus) {
        switch (e.kind) {
        case 'T':
            top = current = bar->addMenu(QString::fromUtf8(e.caption));
            break;
        case 'S':
            current = top->addMenu(QString::fromUtf8(e.caption));
            break;
        case '<':
            current = top;
            break;
        case '-':
            current->addSeparator();
            break;
        default:
            current->addAction(QString::fromUtf8(e.caption));
        }
    }
}

// The panel the version check puts up over the list while it asks the server.
QFrame *checkingPanel(QWidget *parent) {
    auto *panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(4);
    auto *heading = new QLabel(QStringLiteral("ただ今、インターネット接続確認中・・・"), panel);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addSpacing(8);
    for (const char *line : {"もしもこの状態が継続し、処理が終了しない場合は、",
                             "<b>Ctrl+Alt+Del</b> でタスクマネージャーを起動し、当システムのタスクを終了をして、",
                             "再度プログラムを起動してください。",
                             "再起動後、接続確認の画面が表示されますので、「いいえ」を選択すると、",
                             "システムを続行することができます。"})
        layout->addWidget(new QLabel(QString::fromUtf8(line), panel));
    panel->hide();
    return panel;
}

QWidget *workFileList(QFrame *&panel) {
    auto *list = new QWidget;
    list->setWindowTitle(QStringLiteral("ファイル選択 [DATA]"));
    auto *root = new QVBoxLayout(list);
    auto *bar = new QMenuBar(list);
    buildMenus(bar);
    root->setMenuBar(bar);
    auto *tools = new QToolBar(list);
    bool first = true;
    for (const char *caption : {"終了", "開く", "ﾌｫﾙﾀﾞ表示", "タイトル検索(&F)", "ﾃﾞｰﾀ複写", "ﾃﾞｰﾀ削除", "バックアップ",
                                "復元", "ﾃﾞｰﾀ結合", "ﾊﾞｰｼﾞｮﾝ情報", "お問い合わせ"}) {
        if (!first)
            tools->addSeparator();
        first = false;
        tools->addAction(QString::fromUtf8(caption));
    }
    root->addWidget(tools);
    root->addWidget(new QLabel(QStringLiteral("Ｑｖ固定      ファイル選択"), list));
    auto *menuRow = new QHBoxLayout;
    for (const char *caption : {"規定情報設定", "固評コード", "固評マスタ", "CD取込ｳｲｻﾞｰﾄﾞ", "事例コード", "事例マスタ"})
        menuRow->addWidget(new QPushButton(QString::fromUtf8(caption), list));
    root->addLayout(menuRow);
    auto *setRow = new QHBoxLayout;
    for (const char *text : {"規定県コード：[13]東京都", "[0]青木", "未設定"})
        setRow->addWidget(new QLabel(QString::fromUtf8(text), list));
    root->addLayout(setRow);
    root->addWidget(new QLabel(list)); // the notice line: no version file names one here

    auto *table = new QTableView(list);
    table->setModel(new CatalogueModel);
    table->setItemDelegate(new CellDelegate(table));
    table->setWordWrap(false);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(17); // 13 points
    table->verticalHeader()->setFixedWidth(32); // as wide as the list's row numbers stand
    table->verticalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFixedHeight(17);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    const int widths[] = {7, 4, 75, 24, 22};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c] * 8);
    table->setCurrentIndex(table->model()->index(0, 0));
    auto *gridRow = new QHBoxLayout;
    gridRow->addWidget(table, 1);
    gridRow->addWidget(new QLabel(QStringLiteral("※編集する行を\n【ダブルクリック】\nしてください。"), list));
    root->addLayout(gridRow, 1);

    auto *buttons = new QHBoxLayout;
    for (const char *caption : {" 　  Ｑｖメモ2027 起動", "ＱｖＭａｐのサイトを起動します。"})
        buttons->addWidget(new QPushButton(QString::fromUtf8(caption), list));
    buttons->addWidget(
        new QLabel(QStringLiteral("[ファイル]-[データフォルダ設定]にて指定したメモ価格が起動します。"), list));
    root->addLayout(buttons);
    panel = checkingPanel(list);
    root->addWidget(new QLabel(QStringLiteral("タイトル・価格時点の入力は、次画面の表題入力で入力します。"), list));
    return list;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // The program's screens draw in this Japanese gothic face when it is installed.
    if (QFontDatabase::hasFamily(QStringLiteral("IPAexGothic"))) {
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("IPAexGothic"));
        QApplication::setFont(font);
    }
    QWidget *splashWindow = splash();
    splashWindow->show();
    splashWindow->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QMainWindow *main = mainFrame();
    QFrame *panel = nullptr;
    QWidget *list = workFileList(panel);
    auto *area = static_cast<QMdiArea *>(main->centralWidget());
    QMdiSubWindow *sub = area->addSubWindow(list);
    splashWindow->close();
    sub->showMaximized();
    main->show();
    panel->adjustSize();
    panel->move((list->width() - panel->width()) / 2, (list->height() - panel->height()) / 2);
    panel->show();
    panel->raise();
    panel->repaint();
    // The version check's wait draws the frame with the panel over the list; its end takes the panel away.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    panel->hide();
    if (qEnvironmentVariableIntValue("DOZA_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
