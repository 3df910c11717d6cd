#pragma once
// Answers the next modal window a test opens: `act` runs on it once it is up, from the event
// loop that the modal exec() runs.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvane::test {

// Polls every few milliseconds until a modal window of type T (other than `except`) is up.
template <typename T>
void WhenModal(std::function<void(T*)> act, QWidget* except = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, except] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal || modal == except || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

}  // namespace corvane::test
