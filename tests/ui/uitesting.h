#pragma once

#include "catalogue/resourcestore.h"
#include "fakeprompts.h"
#include "ui/environment.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace kelvado::testing {

// A temporary folder with a settings folder and a photo folder, the fake prompts and the
// built-in catalogue.
struct TestEnvironment {
    TestEnvironment();

    QString settingsFile() const;
    QString photoFolder() const;

    QTemporaryDir folder;
    FakePrompts prompts;
    EmbeddedResources resources;
    Environment environment;
};

// The file's bytes, or a null array when it does not exist.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Runs action on the next window of type Window that runs modally, once it is up. Polls from a
// timer, so the action runs inside that window's modal run; the polling ends with context.
template <typename Window>
void OnNextModal(QObject* context, std::function<void(Window*)> action)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}

} // namespace kelvado::testing
