// The floor of start-up: a bare Qt dialog built from the main window's own form, with its menu,
// ended after its first paint.
#include "firstpaintquit.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaintQuit quitAfterPaint;
    app.installEventFilter(&quitAfterPaint);

    QDialog dialog;
    auto* menuBar = new QMenuBar(&dialog);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Опции"));
    options->addAction(QStringLiteral("&Сгенерировать программу"));
    options->addAction(QStringLiteral("&Загрузить программу"));
    options->addAction(QStringLiteral("&Об Kelvado"));
    options->addAction(QStringLiteral("&Выход"));
    Ui::MainWindow form;
    form.setupUi(&dialog);
    dialog.layout()->setMenuBar(menuBar);

    // Modal, as the application runs its main window.
    dialog.exec();
    return quitAfterPaint.painted() ? 0 : 1;
}
