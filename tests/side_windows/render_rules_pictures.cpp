// Writes the rules pictures of the three trainers as PNG files, so that they
// can be looked at: render_rules_pictures FOLDER
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "picture_painter.h"
#include "rules_pictures.h"

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const RulesPicture* pictures[] = {&radix_quiz_1_rules_picture(), &radix_quiz_2_rules_picture(),
                                      &radix_quiz_3_rules_picture()};
    int number = 1;
    for (const RulesPicture* picture : pictures) {
        const QString path = folder.filePath(QStringLiteral("radix-quiz-%1-rules.png").arg(number++));
        if (!paint_rules_picture(*picture).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
