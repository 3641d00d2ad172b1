// The yardstick of the start-up budget: a bare Qt window showing one Chinese
// label, with nothing of the program in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("太阳能LED路灯照明设计计算软件"));
    label.show();
    return app.exec();
}
