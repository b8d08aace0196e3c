#include <QApplication>
#include <QLabel>

#include <hidapi.h>

int main(int argc, char *argv[])
{
    hid_init();
    QApplication app(argc, argv);
    QLabel label(QObject::tr("Corvane Basic"));
    label.show();
    const int code = app.exec();
    hid_exit();
    return code;
}
