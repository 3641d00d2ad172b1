// Development aid: renders the main window's three tabs into PNG files, as
// the running program draws them, without a display.
//   grabtabs <out-folder> [scale] [--example]
// With --example, the worked examples are typed in and both 计算 buttons
// pressed first (message boxes would block: the example raises none).
#include "ui/app/assetpaths.h"
#include "ui/app/fonts.h"
#include "ui/app/mainwindow.h"
#include "ui/app/services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char **argv)
{
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vantorel::setUpFonts();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    vantorel::DesktopServices services;
    vantorel::MainWindow window(QLocale(QLocale::Chinese, QLocale::China), vantorel::aboutFilePath(), services);
    window.show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--example"))) {
        const QList<std::pair<const char *, const char *>> fields{
            {"Text18", "7"},
            {"Text19", "1.2"},
            {"Text20", "0.5"},
            {"Text30", "25"},
            {"Text35", "8"},
            {"Text21", "15"},
            {"Text3", "12"},
            {"Text4", "4.5"},
            {"Text5", "5"},
            {"Text6", "20"},
            {"Text13", "38"},
            {"Text14", "00"},
            {"Text15", "40"},
            {"Text16", "00"},
            // Standard values as the standard windows would hand them over.
            {"Text28", "30"},
            {"Text34", "0.70"},
            {"Text32", "0.70"}};
        for (const auto &[name, value] : fields)
            window.findChild<QLineEdit *>(QLatin1String(name))->setText(QString::fromLatin1(value));
        auto *models = window.findChild<QComboBox *>(QStringLiteral("Combo7"));
        models->setCurrentIndex(20); // 24V 60W LED灯
        emit models->activated(20);
        auto *efficacies = window.findChild<QComboBox *>(QStringLiteral("Combo8"));
        efficacies->setCurrentIndex(0);
        emit efficacies->activated(0);
        auto *surfaces = window.findChild<QComboBox *>(QStringLiteral("Combo5"));
        surfaces->setCurrentIndex(0); // 沥青路面
        emit surfaces->activated(0);
        window.findChild<QComboBox *>(QStringLiteral("Combo4"))->setEditText(QStringLiteral("快速路、主干路"));
        window.findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    }
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("tab%1.png").arg(i)));
    }
    return 0;
}
