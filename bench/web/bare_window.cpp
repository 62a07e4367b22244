// The yardstick of the web bench: a bare Qt window at the trainers' main
// window place, built by the same Qt for WebAssembly and the same link options.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(263, 39, 472, 368);
    window.setVisible(true);
    window.activateWindow();
    return QApplication::exec();
}
