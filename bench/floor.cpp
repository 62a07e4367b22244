// The floor of the start-up bench: the least a Qt 6 Widgets program needs to
// show a window like a trainer's. One frameless window of the trainers' green
// with one label and one button, at the place and size given on the command
// line (pixels: left top width height; a trainer's by default).

#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "window_colours.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int place[4] = {249, 26, 498, 368};
    for (int i = 0; i < 4 && i + 1 < argc; ++i)
        place[i] = std::atoi(argv[i + 1]);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(place[0], place[1], place[2], place[3]);
    QPalette palette = window.palette();
    const Rgb green = window_colour::window_green;
    palette.setColor(QPalette::Window, QColor(green.red, green.green, green.blue));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QLabel label(QStringLiteral("Перевод чисел"), &window);
    label.setGeometry(80, 8, 353, 41);
    QPushButton button(QStringLiteral("Начать тест"), &window);
    button.setGeometry(144, 104, 201, 33);

    window.show();
    return QApplication::exec();
}
