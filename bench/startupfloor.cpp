// The floor of start-up: a bare Qt dialog with the main window's kinds of controls, ended after
// its first paint.
#include "firstpaintquit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaintQuit quitAfterPaint;
    app.installEventFilter(&quitAfterPaint);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Kelvado"));
    auto* layout = new QVBoxLayout(&dialog);

    auto* menuBar = new QMenuBar(&dialog);
    QMenu* options = menuBar->addMenu(QStringLiteral("Опции"));
    options->addAction(QStringLiteral("Сгенерировать программу"));
    options->addAction(QStringLiteral("Загрузить программу"));
    options->addAction(QStringLiteral("Об Kelvado"));
    options->addAction(QStringLiteral("Выход"));
    layout->setMenuBar(menuBar);

    auto* group = new QGroupBox(QStringLiteral("Тип программы"), &dialog);
    auto* groupLayout = new QVBoxLayout(group);
    for (const char* text : {"Грудь-руки/Спина-плечи/Ноги", "Спина-трицепс/Грудь-бицепс/Ноги",
                             "Спина-грудь/Плечи-руки.Ноги", "Случайная"})
        groupLayout->addWidget(new QRadioButton(QString::fromUtf8(text), group));
    layout->addWidget(group);
    layout->addWidget(new QCheckBox(QStringLiteral("Использовать тренажеры"), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Сгенерировать программу"), &dialog));

    // Modal, as the application runs its main window.
    dialog.exec();
    return quitAfterPaint.painted() ? 0 : 1;
}
