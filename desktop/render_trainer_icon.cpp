// Writes the trainers' icon to a PNG file, drawn by the same code and with
// the same fonts as the icon the programs show on their windows, so that the
// menu entry and the running program look alike.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTextStream>

#include "trainer_application.h"
#include "trainer_icon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_trainer_icon FILE.png\n";
        return 2;
    }
    QApplication application(argc, argv);
    prepare_trainer_application(application);
    const QImage image = trainer_icon().pixmap(QSize(48, 48), 1.0).toImage();
    if (image.size() != QSize(48, 48) || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "render_trainer_icon: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
